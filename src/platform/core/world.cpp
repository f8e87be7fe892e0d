// The making, waking and destroying of objects. Scene changes are in scenes.cpp.

#include "platform/core/world.h"

#include <algorithm>
#include <map>

#include "platform/core/clock.h"

namespace {

World* currentWorld = nullptr;

/// How to make one system, and where `systemOf` looks for it.
struct SystemEntry {
    std::unique_ptr<System> (*create)();
    System** instance;
};

// Registrations run before `main` from several source files, so the map is made on first use. Its
// ordering by name sets the order in which systems are made.
std::multimap<std::string_view, SystemEntry>& systemEntries() {
    static std::multimap<std::string_view, SystemEntry> entries;
    return entries;
}

// Lists an object's own components before those of its children.
void collectComponents(const Object& object, std::vector<Component*>& found) {
    found.insert(found.end(), object.componentList().begin(), object.componentList().end());
    for (const Object* child : object.childList()) collectComponents(*child, found);
}

}  // namespace

detail::SystemRegistration::SystemRegistration(const char* name, std::unique_ptr<System> (*create)(),
                                               System** instance) {
    systemEntries().emplace(name, SystemEntry{create, instance});
}

World::World() {
    if (currentWorld) raiseError("there is already an app");
    currentWorld = this;
    // `currentWorld` is already set here, so a system's constructor can reach the world. Each
    // instance pointer is filled as soon as its system is made.
    for (const auto& [name, entry] : systemEntries()) *entry.instance = systems_.emplace_back(entry.create()).get();
}

World::~World() {
    for (const Ref<Component>& component : scenes::findAll<Component>()) {
        // An earlier quit call may have destroyed this component, hence the check.
        if (component) component->guarded("quit", [&] { component->onAppQuit(); });
    }
    unload(true);
    // Entities are freed while the systems still exist, since destructors may use them. The
    // systems then go in reverse order of their making.
    freeDestroyed();
    while (!systems_.empty()) systems_.pop_back();
    for (const auto& [name, entry] : systemEntries()) *entry.instance = nullptr;
    currentWorld = nullptr;
}

World& World::current() {
    if (!currentWorld) raiseError("there is no app");
    return *currentWorld;
}

// Only links the object into its list; active flags and component calls are left to other methods.
Object& World::makeObject(Object* parent) {
    auto* object = new Object();
    object->parent_ = parent;
    siblingsOf(*object).push_back(object);
    return *object;
}

void World::finishLoading(Component& component) { component.onLoaded(); }

// Picks the list from `parent_` and `inScene_`, so both must still describe where the object is
// linked when it is to be removed.
std::vector<Object*>& World::siblingsOf(const Object& object) {
    if (object.parent_) return object.parent_->children_;
    return object.inScene_ ? roots_ : outside_;
}

void World::relink(Object& object, Object* parent) {
    // Read before the link changes, because being kept is a property of the old root.
    const bool wasKept = object.root()->kept_ && !object.isTemplate();
    std::erase(siblingsOf(object), &object);
    object.parent_ = parent;
    // Only a top object carries this flag. During an unload, an object without a parent stays out
    // of the scene unless it was kept.
    object.inScene_ = !parent && (!unloading_ || wasKept);
    object.kept_ = !parent && wasKept;
    siblingsOf(object).push_back(&object);
    object.markPoseStale();
}

void World::notifyParentChanged(Object& object) {
    if (object.watched_) {
        for (Component* component : object.components_) component->onParentChanged();
    }
    for (Object* child : object.children_) notifyParentChanged(*child);
}

// Moves the whole group and updates its flags before `announce`, so that create and enable calls
// find every object in place.
void World::enter(std::span<Object* const> objects, Object* parent) {
    std::vector<Component*> changed;
    for (Object* object : objects) {
        relink(*object, parent);
        if (parent) notifyParentChanged(*object);
        updateActiveFlags(*object, changed);
    }
    announce(changed);
}

void World::updateActiveFlags(Object& object, std::vector<Component*>& changed) {
    const bool active = object.shown_ && !object.dying_ && (object.parent_ ? object.parent_->active_ : object.inScene_);
    // A child's flag depends on its own state and this one, so when this one is unchanged nothing
    // below needs a visit.
    if (active == object.active_) return;
    object.active_ = active;
    changed.insert(changed.end(), object.components_.begin(), object.components_.end());
    for (Object* child : object.children_) updateActiveFlags(*child, changed);
}

void World::refreshActivity(Object& object) {
    std::vector<Component*> changed;
    updateActiveFlags(object, changed);
    announce(changed);
}

// Any of these calls may change anything, so each component's state is looked at afresh when its turn comes.
void World::announce(const std::vector<Component*>& changed) {
    for (Component* component : changed) {
        if (!component->object_->active_) scheduler_.stopRoutines(*component);
    }
    for (Component* component : changed) create(*component);
    for (Component* component : changed) refreshRunning(*component);
}

void World::create(Component& component) {
    // Creation waits until the object is first active and happens once, even if the component
    // itself is disabled.
    if (component.created_ || component.dying_ || !component.object_->active_) return;
    component.created_ = true;
    component.guarded("create", [&] { component.onCreate(); });
}

void World::wake(Component& component) {
    create(component);
    refreshRunning(component);
}

void World::refreshRunning(Component& component) {
    const bool running = component.created_ && component.enabled_ && !component.dying_ && component.object_->active_;
    if (running == component.running_) return;
    // Stored before the calls below, so a handler that changes the state again is compared with
    // the new value and does not repeat this one.
    component.running_ = running;
    if (running) {
        scheduler_.noteRunning(component);
        component.guarded("enable", [&] { component.onEnable(); });
    } else {
        component.guarded("disable", [&] { component.onDisable(); });
    }
}

void World::destroyLater(const Ref<Entity>& target, float delay) {
    // The tolerance is taken off so that rounding cannot put the destruction off by a frame.
    doomed_.push_back({target, Clock::current().now + delay - Clock::kTolerance});
}

void World::destroyWhatIsDue() {
    const double now = Clock::current().now;
    // The list may grow meanwhile, and what is added may be due too.
    for (std::size_t next = 0; next < doomed_.size();) {
        // Copied, as destroying may append to the list and move it.
        const Doomed doomed = doomed_[next++];
        if (doomed.target && doomed.due <= now) destroyNow(*doomed.target);
    }
    // Also drops targets that were destroyed by other means; those not yet due remain.
    std::erase_if(doomed_, [](const Doomed& doomed) { return !doomed.target; });
}

void World::destroyNow(Entity& target) {
    if (auto* component = dynamic_cast<Component*>(&target)) {
        destroyComponent(*component);
    } else {
        destroyObjects({static_cast<Object*>(&target)});
    }
}

void World::destroyComponent(Component& component) {
    if (component.dying_) return;
    // Being marked as dying makes `refreshRunning` call `onDisable` before `onDestroy` follows,
    // and turns a nested request for the same component away.
    component.dying_ = true;
    refreshRunning(component);
    if (component.created_) component.guarded("destroy", [&] { component.onDestroy(); });
    // A handler may have destroyed the whole object, which buries this component too. Burying it
    // twice would put it into `destroyed_` twice.
    if (!component.exists()) return;
    std::erase(component.object_->components_, &component);
    component.object_->noteComponentsChanged();
    bury(component);
}

void World::destroyObjects(const std::vector<Object*>& objects) {
    std::vector<Object*> going;
    std::vector<Component*> components;
    for (Object* object : objects) {
        // Skips duplicates and objects whose destruction is already under way.
        if (std::exchange(object->dying_, true)) continue;
        going.push_back(object);
        updateActiveFlags(*object, components);
    }
    // The whole group is disabled before any of it receives `onDestroy`.
    announce(components);

    components.clear();
    // Collected anew after the disable calls, which may have changed the tree. This also takes in
    // components of hidden objects, which the list above leaves out.
    for (const Object* object : going) collectComponents(*object, components);
    for (Component* component : components) {
        // A component that was never created gets no destroy call.
        const bool due = !std::exchange(component->dying_, true) && component->created_;
        if (due) component->guarded("destroy", [&] { component->onDestroy(); });
    }

    for (Object* object : going) {
        // A destroy call may already have buried this object along with a parent.
        if (!object->exists()) continue;
        std::erase(siblingsOf(*object), object);
        bury(*object);
    }
}

// Empties the lists before going down, so no retired object still links to its children. The
// memory stays in `destroyed_` until `freeDestroyed`, because callers further up may still hold
// pointers.
void World::bury(Object& object) {
    object.dying_ = true;
    for (Component* component : std::exchange(object.components_, {})) bury(*component);
    object.noteComponentsChanged();
    for (Object* child : std::exchange(object.children_, {})) bury(*child);
    object.retire();
    destroyed_.emplace_back(&object);
}

void World::bury(Component& component) {
    component.dying_ = true;
    // Calls and routines hold plain pointers to their owner, so they must end before it is freed.
    scheduler_.cancelCalls(component, [](Operation /*any*/) { return true; });
    scheduler_.stopRoutines(component);
    component.retire();
    destroyed_.emplace_back(&component);
}

void World::freeDestroyed() {
    // Drops ended calls and routines, with whatever their actions hold, before any component is
    // freed.
    scheduler_.sweep();
    // Components go first, as their destructors may still look at their objects.
    for (std::unique_ptr<Entity>& entity : destroyed_) {
        if (dynamic_cast<Component*>(entity.get())) entity.reset();
    }
    // Frees the objects, which are all that is left in the list.
    destroyed_.clear();
}

void World::notifyPause(bool paused) {
    for (const auto& system : systems_) system->onAppPause(paused);
    // Systems hear first. The references notice components that an earlier pause call destroyed.
    for (const Ref<Component>& component : scenes::findAll<Component>()) {
        if (component) component->guarded("app pause", [&] { component->onAppPause(paused); });
    }
}
