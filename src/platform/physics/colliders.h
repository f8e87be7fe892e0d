#pragma once

#include "platform/core/component.h"

namespace render {
class Mesh;
}

namespace physics {

class Body;
struct MeshShape;
struct Proxy;
struct Shape;

/// A volume that stops bodies or, as a trigger, only reports them. It joins the nearest body on or above its object;
/// without one it is static. Sizes are in the object's own space. The public fields may be written at any time.
class Collider : public Component {
public:
    bool isTrigger = false;
    float friction = 0.6f;  ///< Two colliders rub by the root of the product of theirs.
    float bounciness = 0;   ///< 0..1; of two colliders the larger counts.

    /// The body that it is part of; absent for a static collider.
    Ref<Body> body() const;
    /// The box around it in the world.
    Bounds bounds() const;
    bool hasTag(std::string_view tag) const { return object().hasTag(tag); }

    Vec3 localCenter() const { return center; }
    void setCenter(Vec3 newCenter) { change(center, newCenter); }

protected:
    /// Sets a field that its shape depends on.
    template <class T>
    void change(T& field, T value) {
        field = std::move(value);
        reshape();
    }

    Vec3 center;

private:
    friend struct Proxy;

    /// Its volume about the origin, for an object of that world scale.
    virtual Shape shapeAt(Vec3 scale) const = 0;

    void reshape();
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onFieldWritten() override { reshape(); }
    void onPoseChanged() override;
    void onParentChanged() override;

    Proxy* proxy_ = nullptr;  ///< While it is running.

    DESCRIBED(Collider);
};

/// A box along its object's axes.
class BoxCollider final : public Collider {
public:
    Vec3 localSize() const { return size; }
    void setSize(Vec3 newSize) { change(size, newSize); }

private:
    Shape shapeAt(Vec3 scale) const override;

    Vec3 size{1};

    DESCRIBED(BoxCollider);
};

/// A ball.
class SphereCollider final : public Collider {
public:
    float localRadius() const { return radius; }
    void setRadius(float newRadius) { change(radius, newRadius); }

private:
    Shape shapeAt(Vec3 scale) const override;

    float radius = 0.5f;

    DESCRIBED(SphereCollider);
};

enum class Axis { X, Y, Z };

/// On a body that cannot tip over, a capsule steps up kerbs as high as most of its radius.
class CapsuleCollider final : public Collider {
public:
    float localRadius() const { return radius; }
    float localHeight() const { return height; }
    void setRadius(float newRadius) { change(radius, newRadius); }
    void setHeight(float newHeight) { change(height, newHeight); }
    void setAxis(Axis newAxis) { change(axis, newAxis); }

private:
    Shape shapeAt(Vec3 scale) const override;

    float radius = 0.5f;
    float height = 2;  ///< From tip to tip.
    Axis axis = Axis::Y;

    DESCRIBED(CapsuleCollider);
};

/// The triangles of a mesh or, when `convex`, the hull around them. Only a hull has an inside, and a body that falls
/// or is pushed needs one.
class MeshCollider final : public Collider {
public:
    void setMesh(Shared<render::Mesh> newMesh) { change(mesh, std::move(newMesh)); }
    void setConvex(bool isConvex) { change(convex, isConvex); }

private:
    void onLoaded() override;
    Shape shapeAt(Vec3 scale) const override;

    Shared<render::Mesh> mesh;
    bool convex = false;
    mutable std::shared_ptr<const MeshShape> shape_;  ///< Shared by all of the same mesh and scale.

    DESCRIBED(MeshCollider);
};

}  // namespace physics
