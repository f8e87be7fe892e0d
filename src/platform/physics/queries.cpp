/*
 * Answers casts and overlap tests against the proxies of the current space. Public calls turn
 * their arguments into a `Shape`, and a sphere is a capsule with both ends in one place. Casts go
 * through `cast`, which hands its hits to `nearestHit` or `allHits`; overlap tests and the walk
 * over static shapes go through `proxiesNear`. Both paths apply the same filter through `sees`.
 */
#include "platform/physics/queries.h"

#include <algorithm>

#include "platform/physics/geometry/casts.h"
#include "platform/physics/geometry/convert.h"
#include "platform/physics/simulation/simulation.h"

namespace physics {
namespace {

// Callers may pass an infinite distance, which is the default; the clamp to this keeps the path
// finite.
constexpr float kLongestCast = 5000;

/// What a cast does about colliders that its shape overlaps at the start.
enum class AtStart { Skip, Report };

bool sees(const Filter& filter, const Proxy& proxy) {
    return filter.mask.has(proxy.layer()) && (filter.triggers == Triggers::Hit || !proxy.collider->isTrigger) &&
           !(filter.ignored && proxy.collider->object().isUnder(*filter.ignored));
}

Shape capsule(Vec3 first, Vec3 second, float radius) { return Shape::round(toBullet(first), toBullet(second), radius); }
Shape sphere(Vec3 center, float radius) { return capsule(center, center, radius); }

/// Visits a hit for each collider that a round shape meets on its way. One without a radius is a ray. A filter that
/// sees no layer meets nothing, and costs nothing.
template <class Visit>
void cast(const Shape& shape, Vec3 direction, float distance, const Filter& filter, AtStart atStart, Visit visit) {
    const Vec3 way = math::normalized(direction);
    const float length = math::clamp(distance, 0, kLongestCast);
    const Segment path{shape.pose.getOrigin(), toBullet(way * length)};
    // Without motion a cast can only report what it overlaps at the start, so it goes on only for
    // `AtStart::Report`.
    if (filter.mask == LayerMask{} || (path.motion.isZero() && atStart == AtStart::Skip)) return;
    // A round shape's pose is never turned here, so its local extents hold in world space too.
    currentSpace().forEachAlong(path, shape.localBox().Extents(), [&](const Proxy& proxy) {
        if (!sees(filter, proxy)) return;
        // Tested before the cast, so that a collider overlapped at the start gives one hit at
        // distance 0 and is not cast against as well.
        if (atStart == AtStart::Report && overlaps(shape, proxy.shape)) {
            visit(Hit{proxy.collider, fromBullet(path.origin), -way, 0});
            return;
        }
        const auto impact = shape.radius > 0 ? castShape(shape, path.motion, proxy.shape) : castRay(path, proxy.shape);
        if (!impact) return;
        // The fraction is of the clamped path: 0.25 of a cast over 8 gives a distance of 2.
        visit(Hit{proxy.collider, fromBullet(impact->point), fromBullet(impact->normal), impact->fraction * length});
    });
}

Hit nearestHit(const Shape& shape, Vec3 direction, float distance, const Filter& filter) {
    Hit nearest;
    cast(shape, direction, distance, filter, AtStart::Skip, [&](const Hit& hit) {
        // An empty `nearest` reads as false, so the first hit is taken whatever its distance. On a
        // tie the earlier one stays.
        if (!nearest || hit.distance < nearest.distance) nearest = hit;
    });
    return nearest;
}

List<Hit> allHits(const Shape& shape, Vec3 direction, float distance, const Filter& filter, AtStart atStart) {
    List<Hit> hits;
    cast(shape, direction, distance, filter, atStart, [&](const Hit& hit) { hits.push_back(hit); });
    // Being stable, the sort keeps hits at equal distance, such as several at 0, in the order in
    // which they were visited.
    std::ranges::stable_sort(hits, {}, &Hit::distance);
    return hits;
}

/// The proxies near `box` that pass the filter, in the order in which they were shown.
std::vector<const Proxy*> proxiesNear(const Aabb& box, const Filter& filter) {
    std::vector<const Proxy*> found;
    if (filter.mask == LayerMask{}) return found;
    currentSpace().forEachIn(box, [&](const Proxy& proxy) {
        // Compares the proxy's own box, so a proxy that the space offers but whose box misses is
        // dropped. This is still a coarse test; `overlapping` goes on to compare the shapes
        // themselves.
        if (sees(filter, proxy) && Intersect(proxy.box, box)) found.push_back(&proxy);
    });
    // Makes the order independent of how the space walks its proxies.
    std::ranges::sort(found, {}, &Proxy::id);
    return found;
}

List<Ref<Collider>> overlapping(const Shape& shape, const Filter& filter) {
    List<Ref<Collider>> colliders;
    for (const Proxy* proxy : proxiesNear(shape.worldBox(), filter)) {
        if (overlaps(shape, proxy->shape)) colliders.emplace_back(proxy->collider);
    }
    return colliders;
}

}  // namespace

Hit raycast(Vec3 origin, Vec3 direction, float distance, const Filter& filter) {
    return nearestHit(sphere(origin, 0), direction, distance, filter);
}

Hit linecast(Vec3 from, Vec3 to, const Filter& filter) {
    // The direction may have any length, since `cast` normalizes it and takes the length from the
    // distance. Equal ends give no motion and so a miss.
    return raycast(from, to - from, math::distance(from, to), filter);
}

Hit sphereCast(Vec3 center, float radius, Vec3 direction, float distance, const Filter& filter) {
    return nearestHit(sphere(center, radius), direction, distance, filter);
}

Hit capsuleCast(Vec3 first, Vec3 second, float radius, Vec3 direction, float distance, const Filter& filter) {
    return nearestHit(capsule(first, second, radius), direction, distance, filter);
}

List<Hit> raycastAll(Vec3 origin, Vec3 direction, float distance, const Filter& filter) {
    return allHits(sphere(origin, 0), direction, distance, filter, AtStart::Skip);
}

List<Hit> sphereCastAll(Vec3 center, float radius, Vec3 direction, float distance, const Filter& filter) {
    return allHits(sphere(center, radius), direction, distance, filter, AtStart::Report);
}

List<Ref<Collider>> overlapSphere(Vec3 center, float radius, const Filter& filter) {
    return overlapping(sphere(center, radius), filter);
}

List<Ref<Collider>> overlapBox(Vec3 center, Vec3 halfSize, Quat rotation, const Filter& filter) {
    // The sign of `halfSize` does not matter, as `Shape::box` takes absolute values.
    return overlapping(Shape::box(toBullet(center, rotation), toBullet(halfSize)), filter);
}

List<Ref<Collider>> overlapCapsule(Vec3 first, Vec3 second, float radius, const Filter& filter) {
    return overlapping(capsule(first, second, radius), filter);
}

void forEachStaticShape(const Bounds& region, LayerMask mask,
                        const std::function<void(std::span<const Vec3>, bool)>& visit) {
    // One buffer serves all the shapes, so the span given to `visit` holds only during that call
    // and must be copied to be kept.
    std::vector<Vec3> corners;
    for (const Proxy* proxy :
         proxiesNear(Aabb::FromMM(toBullet(region.min), toBullet(region.max)), {mask, Triggers::Skip})) {
        if (proxy->body) continue;
        corners.clear();
        // Shapes are not clipped: one whose box merely reaches into `region` gives all its
        // triangles.
        for (const Triangle& triangle : proxy->shape.worldTriangles()) {
            for (const btVector3& corner : triangle) corners.push_back(fromBullet(corner));
        }
        // Round shapes arrive as the hull of their outline points and count as convex, like boxes
        // and hulls; only a mesh is a bare surface.
        visit(corners, proxy->shape.kind != Shape::Kind::Mesh);
    }
}

}  // namespace physics
