/*
 * Duplicates an object with everything below it, in separate passes. The first pass builds all new
 * objects and components and records which stands for which original. Only then are the component
 * fields copied, so a reference can be redirected even to something that was built later than its
 * holder. The spawn functions put the finished copy into the scene as their last step.
 */
#include <unordered_map>

#include "platform/core/world.h"

/// Knows which new entity stands for which original while a subtree is copied.
class Copier {
public:
    std::unordered_map<const Entity*, Entity*> counterparts;
    std::vector<std::pair<const Component*, Component*>> components;
};

namespace {

Object& copyTree(const Object& source, Object* parent, Copier& copier) {
    Object& copy = World::current().makeObject(parent);
    copy.setName(source.name());
    copy.setTag(source.tag());
    copy.setLayer(source.layer());
    copy.setStatic(source.isStatic());
    copy.setShown(source.shown());
    copy.setLocalPosition(source.localPosition());
    copy.setLocalRotation(source.localRotation());
    copy.setLocalScale(source.localScale());
    copier.counterparts[&source] = &copy;

    for (const Component* original : source.componentList()) {
        Component& component = World::attach(copy, original->componentType());
        component.setEnabled(original->enabled());
        copier.counterparts[original] = &component;
        copier.components.emplace_back(original, &component);
    }
    for (const Object* child : source.childList()) copyTree(*child, &copy, copier);
    return copy;
}

Ref<Object> enterScene(Object& copy, const Ref<Object>& parent) {
    const Ref<Object> result = copy;
    World::current().enter(std::array{&copy}, parent.get());
    return result;
}

}  // namespace

// An entity outside the copied subtree has no entry and comes back unchanged, and so does null. A
// copied component thus still refers to the same outside object as its original.
Entity* detail::counterpart(Copier& copier, Entity* original) {
    const auto found = copier.counterparts.find(original);
    return found == copier.counterparts.end() ? original : found->second;
}

Object& World::copy(const Object& source) {
    Copier copier;
    Object& result = copyTree(source, nullptr, copier);
    result.setName(source.name() + "(Clone)");
    for (const auto& [original, component] : copier.components) {
        detail::copyRecord(original->componentType(), component, original, copier);
    }
    // This is a loop of its own so that every component of the copy has its fields before any of
    // them finishes loading.
    for (const auto& pair : copier.components) pair.second->guarded("copy", [&] { finishLoading(*pair.second); });
    return result;
}

Ref<Object> spawn(const Ref<Object>& source, Ref<Object> parent) { return enterScene(World::copy(*source), parent); }

Ref<Object> spawn(const Ref<Object>& source, Vec3 position, Quat rotation, Ref<Object> parent) {
    Object& copy = World::copy(*source);
    // The copy has no parent yet, so the wanted world pose is turned into values local to the
    // parent it is about to get. If the parent is turned by 90 degrees and the wanted rotation is
    // the same 90 degrees, the local rotation is none.
    copy.setLocalPosition(parent ? parent->pointToLocal(position) : position);
    copy.setLocalRotation(parent ? math::inverse(parent->rotation()) * rotation : rotation);
    return enterScene(copy, parent);
}
