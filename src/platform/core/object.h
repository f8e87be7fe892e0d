#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/cast.h"
#include "platform/core/describe.h"
#include "platform/math/rotation.h"

class Component;

/// Whether a search also looks at hidden objects.
enum class Hidden { Skip, Include };
/// What an object keeps when it gets a new parent.
enum class Keep { WorldPose, LocalPose };

/// A thing in the scene: a name, a tag, a layer, a transform, ordered children and components.
class Object final : public Entity {
public:
    ~Object() override;

    /// Makes an empty, shown object in the current scene.
    static Ref<Object> create(std::string name, Ref<Object> parent = {});

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    /// The names from the root down, joined by "/".
    std::string path() const;
    /// Whether "Name" or "Parent/Name" is the end of its path.
    bool pathEndsWith(std::string_view end) const;
    const std::string& tag() const { return tag_; }
    bool hasTag(std::string_view tag) const { return tag_ == tag; }
    void setTag(std::string tag);
    /// Every object that carries a tag other than "Untagged", hidden or not, in the scene or not, in no set order.
    /// A search by tag looks here rather than through the whole scene.
    static const std::vector<Object*>& allTagged(std::string_view tag);
    static constexpr std::string_view kUntagged = "Untagged";
    int layer() const { return layer_; }
    /// Changes this object only, not its children.
    void setLayer(int layer);
    /// A promise that it never moves, so that nothing need ride along with it. Content passes it on to the children.
    bool isStatic() const { return static_; }
    void setStatic(bool isStatic) { static_ = isStatic; }

    /// Its own switch.
    bool shown() const { return shown_; }
    /// Shown, under shown parents, and in the scene.
    bool active() const { return active_; }
    /// Runs the create, enable or disable calls of the whole subtree before it returns.
    void setShown(bool shown);
    /// Whether it lies outside the scene, as something to copy.
    bool isTemplate() const;

    // The tree. Lookups here work on hidden objects too.

    Ref<Object> parent() const { return parent_; }
    Ref<Object> root() const;
    void setParent(Ref<Object> parent, Keep keep = Keep::WorldPose);
    int childCount() const { return static_cast<int>(children_.size()); }
    /// An index out of range ends the current call.
    Ref<Object> child(int index) const;
    /// A direct child by name, or a deeper one by "Name/Name"; absent when there is none.
    Ref<Object> findChild(std::string_view path) const;
    /// The first object of that name anywhere below, depth first; absent when there is none.
    Ref<Object> findDescendant(std::string_view name) const;
    /// A copy of the list, which stays safe while the tree changes.
    List<Ref<Object>> children() const;
    /// The list itself, for loops that change nothing.
    const std::vector<Object*>& childList() const { return children_; }
    int siblingIndex() const;
    void setSiblingIndex(int index);
    /// Also true of the object itself.
    bool isUnder(const Object& ancestor) const;

    // Components, by class, base class or interface.

    template <class T>
    Ref<T> get() const {
        return cachedCast<T>(findComponent(&isA<T>));
    }
    template <class T>
    List<Ref<T>> getAll() const {
        return refs<T>(collect(&isA<T>, false, Hidden::Include));
    }
    /// On this object, else on the nearest one above it.
    template <class T>
    Ref<T> getInParents() const {
        return cachedCast<T>(findAbove(&isA<T>));
    }
    /// On this object, else the first below it. `Hidden::Skip` leaves out children that are not shown.
    template <class T>
    Ref<T> getInChildren(Hidden hidden = Hidden::Skip) const {
        return cachedCast<T>(findBelow(&isA<T>, hidden));
    }
    template <class T>
    List<Ref<T>> getAllInChildren(Hidden hidden = Hidden::Skip) const {
        return refs<T>(collect(&isA<T>, true, hidden));
    }
    /// Adds a component; on an active object its create and enable calls run before this returns.
    template <class T>
    Ref<T> add() {
        static_cast<void>(&detail::kAddedByCode<T>);
        return static_cast<T*>(&addComponent(T::describedType()));
    }
    /// Like `add`, but lets `prepare` set the component's fields first.
    template <class T, class Prepare>
    Ref<T> add(Prepare prepare) {
        static_cast<void>(&detail::kAddedByCode<T>);
        T& component = static_cast<T&>(attach(T::describedType()));
        prepare(component);
        wake(component);
        return component;
    }
    Component& addComponent(const TypeInfo& type);
    /// The list itself, for loops that change nothing.
    const std::vector<Component*>& componentList() const { return components_; }
    /// Changes whenever a component joins the list or leaves it, and is never the same for two different lists.
    std::uint64_t componentsRevision() const { return componentsRevision_; }

    /// Calls `action` on every component here that is a `T`, disabled ones too. An error ends only that one call
    /// and is logged as a fault of `what`.
    template <class T, class Action>
    void each(const char* what, Action action) {
        visit(what, &action, [](void* context, Component& component) {
            if (T* match = cachedCast<T>(&component)) (*static_cast<Action*>(context))(*match);
        });
    }
    /// Calls an operation by name on every component here that has it. Returns whether any has.
    bool send(std::string_view operation, const Value& argument = {});

    // The transform. Unless a name says "local", it is in world space.

    Vec3 position() const { return world().matrix[3]; }
    Quat rotation() const { return world().rotation; }
    Vec3 eulerAngles() const { return math::eulerAngles(rotation()); }
    /// The product of the local scales from the root down.
    Vec3 worldScale() const { return world().scale; }
    const Mat4& worldMatrix() const { return world().matrix; }
    Vec3 forward() const { return rotation() * math::kForward; }
    Vec3 right() const { return rotation() * math::kRight; }
    Vec3 up() const { return rotation() * math::kUp; }
    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localEulerAngles() const { return math::eulerAngles(localRotation_); }
    Vec3 localScale() const { return localScale_; }
    /// Numbers that grow with each change of the local pose, and of the local scale alone, for caches.
    std::uint32_t localPoseChanges() const { return localPoseChanges_; }
    std::uint32_t localScaleChanges() const { return localScaleChanges_; }

    void setPosition(Vec3 position);
    void setRotation(Quat rotation);
    void setEulerAngles(Vec3 angles) { setRotation(math::euler(angles)); }
    void setPose(Vec3 position, Quat rotation);
    /// Takes another object's position and rotation.
    void setPoseOf(const Object& other) { setPose(other.position(), other.rotation()); }
    void setLocalPosition(Vec3 position);
    void setLocalRotation(Quat rotation);
    void setLocalEulerAngles(Vec3 angles) { setLocalRotation(math::euler(angles)); }
    void setLocalScale(Vec3 scale);

    /// Moves along the world's axes.
    void moveBy(Vec3 offset) { setPosition(position() + offset); }
    /// Moves along its own axes, ignoring scale.
    void translate(Vec3 offset) { moveBy(rotation() * offset); }
    /// Turns about its own axes by (pitch, yaw, roll).
    void rotate(Vec3 angles) { setLocalRotation(localRotation_ * math::euler(angles)); }
    /// Turns about a world axis through a world point.
    void rotateAround(Vec3 point, Vec3 axis, float degrees);
    /// Looking at its own position changes nothing.
    void lookAt(Vec3 point, Vec3 up = math::kUp);

    /// Points include position and scale; directions only rotation.
    Vec3 pointToWorld(Vec3 local) const { return worldMatrix() * Vec4(local, 1); }
    Vec3 pointToLocal(Vec3 point) const;
    Vec3 directionToWorld(Vec3 local) const { return rotation() * local; }
    Vec3 directionToLocal(Vec3 direction) const { return math::inverse(rotation()) * direction; }

    /// A number that differs whenever the world pose may have changed, for caches.
    std::uint32_t poseVersion() const { return world().version; }

    using Filter = bool (*)(Component*);
    template <class T>
    static bool isA(Component* component) {
        return cachedCast<T>(component) != nullptr;
    }
    template <class T>
    static List<Ref<T>> refs(const std::vector<Component*>& components) {
        List<Ref<T>> result;
        for (Component* component : components) result.push_back(cachedCast<T>(component));
        return result;
    }

private:
    void noteComponentsChanged();

    friend class Component;
    friend class World;

    /// The cached result of all transforms from the root down.
    struct WorldPose {
        Mat4 matrix{1};
        Quat rotation;
        Vec3 scale{1};
        std::uint32_t version = 0;
    };

    Object() = default;

    const WorldPose& world() const {
        if (poseStale_) refreshPose();
        return world_;
    }
    void refreshPose() const;
    void markPoseStale();
    void restoreWorldPose(const WorldPose& pose);

    Component* findComponent(Filter filter) const;
    Component* findAbove(Filter filter) const;
    Component* findBelow(Filter filter, Hidden hidden) const;
    std::vector<Component*> collect(Filter filter, bool withChildren, Hidden hidden) const;
    void collectInto(std::vector<Component*>& found, Filter filter, bool withChildren, Hidden hidden) const;
    void visit(const char* what, void* context, void (*action)(void*, Component&));
    Component& attach(const TypeInfo& type);
    static void wake(Component& component);

    std::string name_;
    std::string tag_{kUntagged};
    int layer_ = 0;
    bool static_ = false;
    bool shown_ = true;
    bool active_ = false;
    bool inScene_ = false;  ///< Of a root: false for a template, and while the object is being built.
    bool kept_ = false;     ///< Of a root: it outlives scene loads.
    bool dying_ = false;    ///< Its destruction is under way.
    bool watched_ = false;  ///< One of its components wants to hear of pose changes.
    mutable bool poseStale_ = true;

    Object* parent_ = nullptr;
    std::vector<Object*> children_;       ///< Owned.
    std::vector<Component*> components_;  ///< Owned.
    std::uint64_t componentsRevision_ = 0;

    Vec3 localPosition_;
    Quat localRotation_;
    Vec3 localScale_{1};
    std::uint32_t localPoseChanges_ = 0;
    std::uint32_t localScaleChanges_ = 0;
    mutable WorldPose world_;
};

// These do nothing for an absent object.

void show(const Ref<Object>& object);
void hide(const Ref<Object>& object);
void setShown(const Ref<Object>& object, bool shown);
/// Hides and shows again, which starts its animations and timers afresh.
void restart(const Ref<Object>& object);
void showAll(const List<Ref<Object>>& objects);
void hideAll(const List<Ref<Object>>& objects);
/// Shows the object at `index` and hides the others; an index out of range hides them all.
void showOnly(const List<Ref<Object>>& objects, int index);

/// Destroys an object with its children, or one component, at the end of the frame in which `delay` has passed.
void destroy(const Ref<Entity>& target, float delay = 0);
void destroyNow(const Ref<Entity>& target);

/// Makes a deep copy in the scene, named source + "(Clone)", and runs its create and enable calls.
/// Without a pose it keeps the source's local one.
Ref<Object> spawn(const Ref<Object>& source, Ref<Object> parent = {});
Ref<Object> spawn(const Ref<Object>& source, Vec3 position, Quat rotation, Ref<Object> parent = {});
