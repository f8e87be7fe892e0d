/*
 * Finds where a ray or a moving convex shape first meets a target. Rays against boxes and
 * polyhedra are solved directly in the target's own space and the result is turned back to the
 * world; a round target is met by sweeping a ball of radius zero. Shapes are swept against each
 * nearby piece of the target, and the earliest impact wins.
 */
#include "platform/physics/geometry/casts.h"

#include <cmath>

#include "platform/physics/geometry/gap.h"

namespace physics {
namespace {

constexpr float kArrived = 1e-3f;
constexpr int kMaxAdvances = 24;

void keepEarlier(std::optional<Impact>& earliest, const std::optional<Impact>& impact) {
    if (impact && (!earliest || impact->fraction < earliest->fraction)) {
        earliest = impact;
    }
}

std::optional<Impact> rayToBox(const Segment& ray, const btVector3& half) {
    // A start inside leaves `enter` negative, which counts as a miss below.
    float enter = -1;
    float leave = 1;
    btVector3 normal(0, 0, 0);
    for (int axis = 0; axis < 3; ++axis) {
        const float speed = ray.motion[axis];
        // Without motion along this axis there is nothing to divide by: the ray is between the two
        // faces all the way or never.
        if (speed == 0) {
            if (std::abs(ray.origin[axis]) > half[axis]) {
                return {};
            }
            continue;
        }
        const float nearFace = std::copysign(half[axis], -speed);
        const float arrival = (nearFace - ray.origin[axis]) / speed;
        // The ray is inside once it has passed the last of the near faces. From x = -3 with motion
        // 4, a half size of 1 is entered at (-1 + 3) / 4 = 0.5.
        if (arrival > enter) {
            enter = arrival;
            normal.setZero();
            normal[axis] = speed > 0 ? -1 : 1;
        }
        leave = btMin(leave, (-nearFace - ray.origin[axis]) / speed);
    }
    if (enter < 0 || enter > leave) {
        return {};
    }
    return Impact{enter, normal, ray.at(enter)};
}

std::optional<Impact> rayToTriangle(const Segment& ray, const Triangle& triangle) {
    constexpr float kSeam = 1e-5f;  // Neighbours overlap by this share of their size, so that no ray slips between.
    const btVector3 normal = (triangle[1] - triangle[0]).cross(triangle[2] - triangle[0]);
    const float approach = -ray.motion.dot(normal);
    const float height = (ray.origin - triangle[0]).dot(normal);
    // Both values carry the length of `normal`, which cancels in their quotient, the fraction.
    if (approach <= 0 || height < 0 || height > approach) {
        return {};
    }
    const btVector3 point = ray.at(height / approach);
    for (std::size_t i = 0; i < 3; ++i) {
        const btVector3 edge = triangle[(i + 1) % 3] - triangle[i];
        // The three products add up to the squared length of `normal`, so the tolerance is a share
        // of the triangle's size.
        if (edge.cross(point - triangle[i]).dot(normal) < -kSeam * normal.length2()) {
            return {};
        }
    }
    return Impact{height / approach, normal.normalized(), point};
}

std::optional<Impact> rayToPolyhedron(const Segment& ray, const Polyhedron& polyhedron) {
    std::optional<Impact> earliest;
    polyhedron.tree().forEachAlong(
        ray, {0, 0, 0}, [&](const Triangle& triangle) { keepEarlier(earliest, rayToTriangle(ray, triangle)); });
    return earliest;
}

/// Advances again and again to the plane that separates the two, until they meet or that plane is never reached.
std::optional<Impact> castToConvex(const Shape& shape, const btVector3& motion, const Shape& target) {
    Gap gap = gapBetween(shape, target);
    if (gap.distance < 0) {
        return {};
    }
    float fraction = 0;
    for (int i = 0; i < kMaxAdvances; ++i) {
        const float approach = -motion.dot(gap.normal);
        // `approach` is how far the whole motion closes in along the normal. With a gap of 2 and
        // an approach of 4, the first advance goes to about 0.5.
        if (approach <= 0 || gap.distance > approach * (1 - fraction)) {
            return {};
        }
        fraction += gap.distance / approach;
        if (gap.distance < kArrived) {
            break;
        }
        // Stopping a little short keeps the next normal well defined.
        fraction -= kArrived / 2 / approach;
        // Measured from the starting pose each time, so that rounding does not pile up.
        gap = gapBetween(shape.movedBy(motion * fraction), target);
    }
    // If the advances run out, the place reached counts as the impact.
    return Impact{btMax(fraction, 0.0f), gap.normal, gap.point};
}

}  // namespace

std::optional<Impact> castRay(const Segment& ray, const Shape& target) {
    if (target.kind == Shape::Kind::Round) {
        return castToConvex(Shape::round(ray.origin, ray.origin, 0), ray.motion, target);
    }
    // A vector times the basis is turned into the target's axes; fractions stay the same.
    const Segment local{target.pose.invXform(ray.origin), ray.motion * target.pose.getBasis()};
    const auto impact =
        target.kind == Shape::Kind::Box ? rayToBox(local, target.half) : rayToPolyhedron(local, *target.polyhedron);
    if (!impact) {
        return {};
    }
    return Impact{impact->fraction, target.pose.getBasis() * impact->normal, target.pose * impact->point};
}

std::optional<Impact> castShape(const Shape& shape, const btVector3& motion, const Shape& target) {
    std::optional<Impact> earliest;
    forEachPiece(target, stretched(shape.worldBox(), motion),
                 [&](const Shape& piece) { keepEarlier(earliest, castToConvex(shape, motion, piece)); });
    return earliest;
}

}  // namespace physics
