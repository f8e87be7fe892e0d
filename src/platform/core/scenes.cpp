#include "platform/core/scenes.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>

#include "platform/core/clock.h"
#include "platform/core/world.h"

namespace {

/// Hands the pages that the departed scene freed back to the system; the general heap would keep them otherwise, and
/// the peak of the whole run would be the sum of what each scene left lying about.
void returnFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

/// Visits the active objects depth first, until `visit` returns true. Returns the object at which it stopped.
template <class Visit>
Object* searchActive(const std::vector<Object*>& objects, const Visit& visit) {
    for (Object* object : objects) {
        if (!object->active()) continue;
        if (visit(*object)) return object;
        if (Object* found = searchActive(object->childList(), visit)) return found;
    }
    return nullptr;
}

template <class Test>
List<Ref<Object>> allActive(const Test& test) {
    List<Ref<Object>> found;
    searchActive(scenes::roots(), [&](Object& object) {
        if (test(object)) found.emplace_back(object);
        return false;
    });
    return found;
}

/// Its place in the tree: the places among their siblings of its root and of each object down to it.
std::vector<int> treePlace(const Object& object) {
    std::vector<int> place;
    for (const Object* step = &object; step; step = step->parent().get()) place.push_back(step->siblingIndex());
    std::ranges::reverse(place);
    return place;
}

/// The active ones of `objects`, in the order of a depth-first walk of the scene.
std::vector<Object*> activeInTreeOrder(const std::vector<Object*>& objects) {
    std::vector<std::pair<std::vector<int>, Object*>> placed;
    for (Object* object : objects) {
        if (object->active()) placed.emplace_back(objects.size() > 1 ? treePlace(*object) : std::vector<int>{}, object);
    }
    std::ranges::sort(placed, std::less<>{}, [](const auto& entry) -> const std::vector<int>& { return entry.first; });
    std::vector<Object*> ordered;
    ordered.reserve(placed.size());
    for (const auto& entry : placed) ordered.push_back(entry.second);
    return ordered;
}

int indexOf(std::string_view name) {
    const std::vector<std::string> names = World::current().source().names();
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) raiseError(fmt::format("unknown scene \"{}\"", name));
    return static_cast<int>(found - names.begin());
}

int checked(int index) {
    if (index < 0 || index >= scenes::count()) raiseError(fmt::format("there is no scene {}", index));
    return index;
}

}  // namespace

SceneSource& World::source() const {
    if (!source_) raiseError("no content is open");
    return *source_;
}

Shared<scenes::BackgroundLoad> World::requestInBackground(int index) {
    backgroundScene_ = index;
    backgroundLoad_ = Shared<scenes::BackgroundLoad>::make();
    return backgroundLoad_;
}

// A scene is built within one frame, so the load is ready one frame after it was asked for.
void World::advanceBackgroundLoad() {
    constexpr float kReady = 0.9f;
    if (!backgroundLoad_) return;
    if (backgroundLoad_->progress == kReady && backgroundLoad_->mayActivate) {
        *backgroundLoad_ = {.progress = 1, .done = true};
        requestedScene_ = backgroundScene_;
    } else {
        backgroundLoad_->progress = kReady;
    }
}

void World::loadRequestedScene() {
    advanceBackgroundLoad();
    if (!requestedScene_) return;
    const int index = *requestedScene_;
    unload(false);
    freeDestroyed();
    requestedScene_.reset();
    backgroundLoad_ = nullptr;
    for (const auto& system : systems_) system->onSceneChange();
    returnFreedMemory();

    sceneIndex_ = index;
    sceneName_ = source().names()[index];
    Clock::current().sceneLoadedAt = Clock::current().now;
    try {
        enter(source().buildScene(index), nullptr);
        lastBuilt_ = index;
    } catch (const Error& error) {
        logging::fault("{}", error.what());
        for (const auto& system : systems_) system->onSceneFault(error.what(), lastBuilt_);
    }
}

void World::reportUnknownScene(const std::string& message) {
    // The scene that asked still runs; the way back starts the game's scenes from the first.
    for (const auto& system : systems_) system->onSceneFault(message, sceneIndex_ > 0 ? 0 : -1);
}

void World::unload(bool keptToo) {
    if (std::exchange(keptSomething_, false)) {
        for (Object* object : outside_) object->kept_ = true;
    }
    const auto leaving = [&] {
        std::vector<Object*> objects = roots_;
        objects.insert(objects.end(), outside_.begin(), outside_.end());
        if (keptToo) return objects;
        std::erase_if(objects, [](const Object* object) { return object->kept_; });
        std::erase_if(held_, [](const auto& hold) { return hold.expired(); });
        for (const auto& hold : held_) std::erase(objects, hold.lock()->get());
        return objects;
    };
    unloading_ = true;
    // What the departing components spawn never becomes active, and goes in the next round.
    for (std::vector<Object*> objects = leaving(); !objects.empty(); objects = leaving()) destroyObjects(objects);
    unloading_ = false;
}

std::shared_ptr<void> World::hold(const Ref<Object>& object) {
    auto hold = std::make_shared<Ref<Object>>(object);
    held_.push_back(hold);
    return hold;
}

void World::keep(Object& object) {
    Object& root = *object.root();
    if (root.kept_ || root.dying_) return;
    root.kept_ = true;
    // Only what the scene itself brought can refer to the scene's templates.
    if (!root.name().ends_with("(Clone)")) keptSomething_ = true;
}

namespace scenes {

void load(std::string_view name) {
    try {
        load(indexOf(name));
    } catch (const Error& error) {
        World::current().reportUnknownScene(error.what());
        throw;
    }
}
void load(int index) { World::current().requestScene(checked(index)); }
void reload() { load(currentIndex()); }
const std::string& currentName() { return World::current().sceneName(); }
int currentIndex() { return World::current().sceneIndex(); }
int count() { return static_cast<int>(World::current().source().names().size()); }

Shared<BackgroundLoad> loadInBackground(std::string_view name) { return loadInBackground(indexOf(name)); }
Shared<BackgroundLoad> loadInBackground(int index) { return World::current().requestInBackground(checked(index)); }

void keep(const Ref<Object>& object) { World::current().keep(*object); }
bool unloading() { return World::current().unloading(); }
Ref<Object> loadTemplate(std::string_view name) { return World::current().source().namedTemplate(name); }
const std::vector<Object*>& roots() { return World::current().roots(); }

Ref<Object> find(std::string_view path) {
    return searchActive(roots(), [&](const Object& object) { return object.pathEndsWith(path); });
}

Ref<Object> findWithTag(std::string_view tag) {
    if (tag == Object::kUntagged) {
        return searchActive(roots(), [&](const Object& object) { return object.hasTag(tag); });
    }
    const std::vector<Object*> found = activeInTreeOrder(Object::allTagged(tag));
    return found.empty() ? nullptr : found.front();
}

List<Ref<Object>> findAllWithTag(std::string_view tag) {
    if (tag == Object::kUntagged) return allActive([&](const Object& object) { return object.hasTag(tag); });
    List<Ref<Object>> found;
    for (Object* object : activeInTreeOrder(Object::allTagged(tag))) found.emplace_back(*object);
    return found;
}

List<Ref<Object>> activeObjects() {
    return allActive([](const Object& /*any*/) { return true; });
}

std::vector<Component*> findComponents(Object::Filter filter, bool firstOnly) {
    std::vector<Component*> found;
    searchActive(roots(), [&](const Object& object) {
        std::ranges::copy_if(object.componentList(), std::back_inserter(found), filter);
        return firstOnly && !found.empty();
    });
    return found;
}

}  // namespace scenes
