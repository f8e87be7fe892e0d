#pragma once

#include <functional>
#include <span>

#include "platform/physics/colliders.h"

// Queries see every transform write at once. Directions need not be of length 1; a zero one misses.
namespace physics {

enum class Triggers { Hit, Skip };

inline constexpr LayerMask kDefaultLayers = ~LayerMask::only(layers::kIgnoreRay);

/// Which colliders a query sees. A mask alone will do: `raycast(from, down, 2, groundLayers)`.
struct Filter {
    Filter(LayerMask seenLayers = kDefaultLayers, Triggers triggerRule = Triggers::Hit, const Object* skipped = nullptr)
        : mask(seenLayers), triggers(triggerRule), ignored(skipped) {}

    LayerMask mask;
    Triggers triggers;
    const Object* ignored;  ///< The colliders on and below this object are skipped.
};

/// What a cast met. A miss reads as false and holds zeros.
struct Hit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float distance = 0;  ///< How far the ray or shape travelled.

    explicit operator bool() const { return static_cast<bool>(collider); }
    /// The collider's own object; absent for a miss.
    Ref<Object> object() const { return collider ? &collider->object() : nullptr; }
};

// Casts give the nearest hit and skip colliders that contain their start.

Hit raycast(Vec3 origin, Vec3 direction, float distance = math::kInfinity, const Filter& filter = {});
Hit linecast(Vec3 from, Vec3 to, const Filter& filter = {});
Hit sphereCast(Vec3 center, float radius, Vec3 direction, float distance = math::kInfinity, const Filter& filter = {});
/// `first` and `second` are the centres of the capsule's two ends.
Hit capsuleCast(Vec3 first, Vec3 second, float radius, Vec3 direction, float distance = math::kInfinity,
                const Filter& filter = {});

/// One hit for each collider, the nearest first.
List<Hit> raycastAll(Vec3 origin, Vec3 direction, float distance = math::kInfinity, const Filter& filter = {});
/// Also gives the colliders that the sphere overlaps at its start, with distance 0 and the centre as their point.
List<Hit> sphereCastAll(Vec3 center, float radius, Vec3 direction, float distance = math::kInfinity,
                        const Filter& filter = {});

// Overlap tests give the colliders in the order in which they were last shown.

List<Ref<Collider>> overlapSphere(Vec3 center, float radius, const Filter& filter = {});
List<Ref<Collider>> overlapBox(Vec3 center, Vec3 halfSize, Quat rotation = {}, const Filter& filter = {});
List<Ref<Collider>> overlapCapsule(Vec3 first, Vec3 second, float radius, const Filter& filter = {});

/// Gives the world triangles (three corners each, cross(b - a, c - a) pointing out) of every solid collider without a
/// body near `region`, in a stable order. `convex` tells a filled volume from a bare surface.
void forEachStaticShape(const Bounds& region, LayerMask mask,
                        const std::function<void(std::span<const Vec3> corners, bool convex)>& visit);

}  // namespace physics
