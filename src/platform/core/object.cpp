// An object's place in the tree and its components. Its transform is in transform.cpp.

#include "platform/core/object.h"

#include <algorithm>
#include <array>
#include <unordered_map>

#include "platform/core/world.h"

namespace {

// Together with `std::equal_to<>`, `is_transparent` lets the index be searched by a
// `std::string_view` without building a string.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};
using TagIndex = std::unordered_map<std::string, std::vector<Object*>, TextHash, std::equal_to<>>;

/// The tagged objects by tag. It is never freed, so that it outlives every object, whatever the order of exit.
TagIndex& tagIndex() {
    static auto* index = new TagIndex();
    return *index;
}

// The map entry stays even when its list becomes empty, so a reference handed out by `allTagged`
// remains valid.
void unlist(Object& object, std::string_view tag) {
    if (tag == Object::kUntagged) return;
    const auto entry = tagIndex().find(tag);
    if (entry != tagIndex().end()) std::erase(entry->second, &object);
}

}  // namespace

// Without this the index would keep a pointer to a freed object.
Object::~Object() { unlist(*this, tag_); }

// Gives the live list, which changes whenever an object is tagged, retagged or destroyed; copy it
// before doing so in a walk. Objects are listed from the moment they are tagged, whether or not
// they are in the scene.
const std::vector<Object*>& Object::allTagged(std::string_view tag) {
    static const std::vector<Object*> none;
    const auto entry = tagIndex().find(tag);
    return entry == tagIndex().end() ? none : entry->second;
}

Ref<Object> Object::create(std::string name, Ref<Object> parent) {
    World& world = World::current();
    // The object is made without a parent and named first, so it already has its name when it
    // enters the scene.
    Object& object = world.makeObject(nullptr);
    object.name_ = std::move(name);
    world.enter(std::array{&object}, parent.get());
    return object;
}

std::string Object::path() const { return parent_ ? parent_->path() + "/" + name_ : name_; }

// Compares whole names from the end upwards. For "Door/Knob", Knob removes its own name and the
// slash, and its parent is asked about "Door". "oor/Knob" fails there, because "oor" does not end
// with "Door".
bool Object::pathEndsWith(std::string_view end) const {
    if (!end.ends_with(name_)) return false;
    end.remove_suffix(name_.size());
    return end.empty() || (end.back() == '/' && parent_ && parent_->pathEndsWith(end.substr(0, end.size() - 1)));
}

void Object::setTag(std::string tag) {
    if (tag == tag_) return;
    // This must come before `tag_` is replaced, as the old tag tells which list holds the object.
    unlist(*this, tag_);
    tag_ = std::move(tag);
    if (tag_ != kUntagged) tagIndex()[tag_].push_back(this);
}

void Object::setLayer(int layer) {
    if (layer < 0 || layer >= layers::kCount) raiseOutOfRange(layer, layers::kCount);
    // The new layer is stored in any case; components hear of it only if it differs and the object
    // is watched.
    if (std::exchange(layer_, layer) == layer || !watched_) return;
    for (Component* component : components_) component->onLayerChanged();
}

void Object::setShown(bool shown) {
    if (std::exchange(shown_, shown) != shown) World::current().refreshActivity(*this);
}

// Only the root's `inScene_` counts, so a whole tree is either a template or not.
bool Object::isTemplate() const { return parent_ ? parent_->isTemplate() : !inScene_; }

Ref<Object> Object::root() const { return parent_ ? parent_->root() : const_cast<Object*>(this); }

// A null parent makes the object a root. Nothing happens if the parent is unchanged or the object
// is dying.
void Object::setParent(Ref<Object> parent, Keep keep) {
    if (parent.get() == parent_ || dying_) return;
    // `isUnder` also holds for the object itself, so this rejects the object as its own parent
    // too. It comes before any change to the tree.
    if (parent && parent->isUnder(*this)) raiseError(fmt::format("\"{}\" cannot become its own descendant", path()));

    // The world pose depends on the parent, so it is read before relinking. It is restored before
    // the notice goes out, so that receivers find the final pose.
    const WorldPose before = world();
    World::current().relink(*this, parent.get());
    if (keep == Keep::WorldPose) restoreWorldPose(before);
    World::notifyParentChanged(*this);
    World::current().refreshActivity(*this);
}

Ref<Object> Object::child(int index) const {
    if (index < 0 || index >= childCount()) raiseError(fmt::format("\"{}\" has no child {}", path(), index));
    return children_[index];
}

// Follows one name per step: "Door/Knob" finds the child Door, then asks it for "Knob". Only the
// first child of a given name is followed, even if a later one of that name has the rest of the
// path.
Ref<Object> Object::findChild(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const auto found = std::ranges::find(children_, path.substr(0, slash), &Object::name_);
    if (found == children_.end()) return nullptr;
    return slash == std::string_view::npos ? *found : (*found)->findChild(path.substr(slash + 1));
}

// Searches depth first, so a match deep below the first child wins over the second child itself.
Ref<Object> Object::findDescendant(std::string_view name) const {
    for (Object* next : children_) {
        if (next->name_ == name) return next;
        if (const Ref<Object> found = next->findDescendant(name)) return found;
    }
    return nullptr;
}

List<Ref<Object>> Object::children() const { return {children_.begin(), children_.end()}; }

int Object::siblingIndex() const {
    const std::vector<Object*>& siblings = World::current().siblingsOf(*this);
    return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

// The index counts positions after the object has been taken out. Among A, B and C, moving A to 2
// gives B, C, A; an index of 9 is clamped to 2 with the same result. An object missing from its
// sibling list is left alone.
void Object::setSiblingIndex(int index) {
    std::vector<Object*>& siblings = World::current().siblingsOf(*this);
    if (std::erase(siblings, this) == 0) return;
    siblings.insert(siblings.begin() + math::clamp(index, 0, static_cast<int>(siblings.size())), this);
    World::notifyParentChanged(*this);
}

bool Object::isUnder(const Object& ancestor) const {
    return this == &ancestor || (parent_ && parent_->isUnder(ancestor));
}

Component* Object::findComponent(Filter filter) const {
    const auto found = std::ranges::find_if(components_, filter);
    return found == components_.end() ? nullptr : *found;
}

Component* Object::findAbove(Filter filter) const {
    Component* found = findComponent(filter);
    return found || !parent_ ? found : parent_->findAbove(filter);
}

// The starting object is searched even if it is hidden itself. With `Hidden::Skip`, a hidden child
// is left out together with everything below it.
Component* Object::findBelow(Filter filter, Hidden hidden) const {
    if (Component* found = findComponent(filter)) return found;
    for (const Object* next : children_) {
        if (!next->shown_ && hidden == Hidden::Skip) continue;
        if (Component* found = next->findBelow(filter, hidden)) return found;
    }
    return nullptr;
}

std::vector<Component*> Object::collect(Filter filter, bool withChildren, Hidden hidden) const {
    std::vector<Component*> found;
    collectInto(found, filter, withChildren, hidden);
    return found;
}

void Object::collectInto(std::vector<Component*>& found, Filter filter, bool withChildren, Hidden hidden) const {
    std::ranges::copy_if(components_, std::back_inserter(found), filter);
    if (!withChildren) return;
    for (const Object* next : children_) {
        if (next->shown_ || hidden == Hidden::Include) next->collectInto(found, filter, true, hidden);
    }
}

void Object::visit(const char* what, void* context, void (*action)(void*, Component&)) {
    // Walks a copy of the list, as an action may add or remove components. `exists` then passes
    // over those that an earlier action destroyed.
    for (Component* component : std::vector(components_)) {
        if (component->exists()) component->guarded(what, [&] { action(context, *component); });
    }
}

bool Object::send(std::string_view operation, const Value& argument) {
    bool received = false;
    for (Component* component : std::vector(components_)) {
        const OperationInfo* info = component->componentType().operation(operation);
        if (!info || info->arity > 1 || !component->exists()) continue;
        // Set before the call, so the result tells that a component has a fitting operation, not
        // that the call succeeded. An operation without arguments fits too and ignores the value.
        received = true;
        component->guarded(info->name, [&] { info->invoke(info->member, *component, &argument); });
    }
    return received;
}

// Only creates and links the component. Loading and waking are left to the caller, which
// `addComponent` does at once through `wake`.
Component& Object::attach(const TypeInfo& type) {
    if (!exists()) raiseAbsent();
    if (type.category != TypeInfo::Category::Component || !type.create) {
        raiseError(fmt::format("{} is not a component that can be added", type.name));
    }
    // The category check above makes this cast valid: a component's `create` returns a `Component`
    // pointer as `void*`, while an asset's returns an `Asset` pointer.
    auto* component = static_cast<Component*>(type.create());
    component->object_ = this;
    components_.push_back(component);
    noteComponentsChanged();
    return *component;
}

void Object::noteComponentsChanged() {
    // Counted across all objects, so that an object made where a destroyed one lay starts from a revision of its own.
    static std::uint64_t lastRevision = 0;
    componentsRevision_ = ++lastRevision;
}

Component& Object::addComponent(const TypeInfo& type) {
    Component& component = attach(type);
    wake(component);
    return component;
}

void Object::wake(Component& component) {
    // Loading has to be finished before the component wakes.
    World::finishLoading(component);
    World::current().wake(component);
}

void setShown(const Ref<Object>& object, bool shown) {
    if (object) object->setShown(shown);
}

void show(const Ref<Object>& object) { setShown(object, true); }

void hide(const Ref<Object>& object) { setShown(object, false); }

// An object that was already hidden is simply shown.
void restart(const Ref<Object>& object) {
    hide(object);
    show(object);
}

void showAll(const List<Ref<Object>>& objects) {
    // The copy keeps the walk steady if the list passed in changes while objects are being shown.
    for (const Ref<Object>& object : List<Ref<Object>>(objects)) show(object);
}

void hideAll(const List<Ref<Object>>& objects) {
    for (const Ref<Object>& object : List<Ref<Object>>(objects)) hide(object);
}

// Hides the others before showing the chosen one, which is not hidden in between if it was already
// shown. An index that the list does not have hides all of them.
void showOnly(const List<Ref<Object>>& objects, int index) {
    for (int i = 0; i < objects.count(); ++i) {
        if (i != index) hide(objects[i]);
    }
    if (objects.has(index)) show(objects[index]);
}

// An absent target is ignored, here and in `destroyNow`.
void destroy(const Ref<Entity>& target, float delay) {
    if (target) World::current().destroyLater(target, delay);
}

void destroyNow(const Ref<Entity>& target) {
    if (target) World::current().destroyNow(*target);
}
