/*
 * Measures the signed distance, normal and contact point between two convex shapes, with a method
 * chosen by their kinds. Round shapes are a core line with a radius, which is subtracted after the
 * cores have been measured. Pairs with a hull go to Bullet's general solver, the others to the
 * direct routines here. `overlaps` breaks its second shape into pieces and asks for the gap to
 * each.
 */
#include "platform/physics/geometry/gap.h"

#include <BulletCollision/CollisionShapes/btConvexInternalShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <algorithm>
#include <cmath>

namespace physics {
namespace {

using Kind = Shape::Kind;

constexpr float kTiny = 1e-6f;
// Eighteen halvings narrow the place down to 1/262144 of the line.
constexpr int kBisections = 18;

Segment coreLine(const Shape& round) {
    const btVector3 half = round.pose.getBasis() * round.half;
    return {round.pose.getOrigin() - half, half * 2};
}

float nearestFraction(const Segment& line, const btVector3& point) {
    const float lengthSquared = line.motion.length2();
    // The line of a ball has no length, and dividing by it must be avoided.
    return lengthSquared < kTiny ? 0 : std::clamp((point - line.origin).dot(line.motion) / lengthSquared, 0.0f, 1.0f);
}

Gap roundToRound(const Shape& first, const Shape& second) {
    const Segment a = coreLine(first);
    const Segment b = coreLine(second);
    const btVector3 across = a.motion.cross(b.motion);
    // Parallel lines have no single nearest place, so the search starts from the middle of the
    // first.
    float fraction = 0.5f;
    if (across.length2() > kTiny) {
        fraction = std::clamp((b.origin - a.origin).cross(b.motion).dot(across) / across.length2(), 0.0f, 1.0f);
    }
    // Clamping one line to its ends can shift the nearest place on the other, so each is projected
    // onto in turn. Two balls of radius 0.5 whose centres are 2 apart end with a distance of 2 -
    // 0.5 - 0.5 = 1.
    const btVector3 onSecond = b.at(nearestFraction(b, a.at(fraction)));
    const btVector3 apart = a.at(nearestFraction(a, onSecond)) - onSecond;
    const float length = apart.length();
    // Cores that meet give no direction, so a fixed one stands in.
    const btVector3 normal = length > kTiny ? apart / length : btVector3(1, 0, 0);
    return {length - first.radius - second.radius, normal, onSecond + normal * second.radius};
}

btVector3 clampedToBox(btVector3 point, const btVector3& half) {
    point.setMin(half);
    point.setMax(-half);
    return point;
}

/// The point of a line nearest to a box around the origin. The distance has one minimum along the line.
btVector3 nearestToBox(const Segment& line, const btVector3& half) {
    const auto recedesAt = [&](float fraction) {
        const btVector3 point = line.at(fraction);
        // The sign of the slope of the squared distance. Inside the box the offset is zero, which
        // also counts as receding, so the search closes in on the point of entry.
        return (point - clampedToBox(point, half)).dot(line.motion) >= 0;
    };
    if (recedesAt(0)) {
        return line.origin;
    }
    if (!recedesAt(1)) {
        return line.at(1);
    }
    float low = 0;
    float high = 1;
    for (int i = 0; i < kBisections; ++i) {
        const float middle = (low + high) / 2;
        (recedesAt(middle) ? high : low) = middle;
    }
    // `high` has passed the test at every step, so for a line that enters the box it lies inside,
    // and `roundToBox` then sees a length of zero.
    return line.at(high);
}

/// The shortest way out, through a face, for a line that runs into a box around the origin.
Gap wayOutOfBox(const Segment& line, const btVector3& inside, const btVector3& half) {
    Gap best{-BT_LARGE_FLOAT, {0, 1, 0}, inside};
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {1.0f, -1.0f}) {
            // The end that lies deeper decides, as the whole line has to clear the face. With a
            // half size of 1 and ends at x = 0.2 and 0.6, the way out is -0.8 through +x and -1.6
            // through -x; the larger value wins.
            const float distance = std::min(line.origin[axis] * side, line.at(1)[axis] * side) - half[axis];
            if (distance > best.distance) {
                best = {distance, {0, 0, 0}, inside};
                best.normal[axis] = side;
                best.point[axis] = half[axis] * side;
            }
        }
    }
    return best;
}

Gap roundToBox(const Shape& round, const Shape& box) {
    const Segment world = coreLine(round);
    const Segment line{box.pose.invXform(world.origin), world.motion * box.pose.getBasis()};
    const btVector3 onLine = nearestToBox(line, box.half);
    const btVector3 onBox = clampedToBox(onLine, box.half);
    const float length = onLine.distance(onBox);
    const Gap local =
        length > kTiny ? Gap{length, (onLine - onBox) / length, onBox} : wayOutOfBox(line, onBox, box.half);
    return {local.distance - round.radius, box.pose.getBasis() * local.normal, box.pose * local.point};
}

/// The widest gap over the fifteen axes that can separate two boxes.
Gap boxToBox(const Shape& first, const Shape& second) {
    constexpr float kParallel = 1e-4f;
    // After transposing, the rows are the box's axes in the world, and multiplying by the matrix
    // turns a world direction into the box's own axes.
    const btMatrix3x3 a = first.pose.getBasis().transpose();
    const btMatrix3x3 b = second.pose.getBasis().transpose();
    const btVector3 apart = first.pose.getOrigin() - second.pose.getOrigin();
    Gap best{-BT_LARGE_FLOAT, {0, 1, 0}, {0, 0, 0}};
    const auto tryAxis = [&](const btVector3& axis) {
        const float along = apart.dot(axis);
        const float reach = (a * axis).absolute().dot(first.half);
        // Two aligned boxes of half size 1 with centres 3 apart give 3 - 1 - 1 = 1 along that
        // axis.
        const float distance = std::abs(along) - reach - (b * axis).absolute().dot(second.half);
        // On a tie the axis tried first stays.
        if (distance > best.distance) {
            const btVector3 normal = along < 0 ? -axis : axis;
            // From the first centre, `reach` leads to its own surface and `distance` on to the
            // plane of the second.
            best = {distance, normal, first.pose.getOrigin() - normal * (reach + distance)};
        }
    };
    for (int i = 0; i < 3; ++i) {
        tryAxis(b[i]);
        tryAxis(a[i]);
        for (int j = 0; j < 3; ++j) {
            const btVector3 across = a[i].cross(b[j]);
            // Edges within about 0.01 radians of parallel give a cross product too short for a
            // reliable direction.
            if (across.length2() > kParallel) {
                tryAxis(across.normalized());
            }
        }
    }
    return best;
}

/// Presents a shape, without its radius and with world axes about `origin`, to Bullet's general solver.
class Core final : public btConvexInternalShape {
public:
    // Keeps a reference, so the shape must outlive the core.
    Core(const Shape& shape, const btVector3& origin) : shape_(shape), offset_(shape.pose.getOrigin() - origin) {
        m_shapeType = CUSTOM_CONVEX_SHAPE_TYPE;
        m_collisionMargin = 0;
    }

    btVector3 localGetSupportingVertexWithoutMargin(const btVector3& direction) const override {
        return shape_.pose.getBasis() * farthest(direction * shape_.pose.getBasis()) + offset_;
    }

    void batchedUnitVectorGetSupportingVertexWithoutMargin(const btVector3* directions, btVector3* points,
                                                           int count) const override {
        for (int i = 0; i < count; ++i) {
            points[i] = localGetSupportingVertexWithoutMargin(directions[i]);
        }
    }

    void calculateLocalInertia(btScalar /*mass*/, btVector3& inertia) const override { inertia.setZero(); }
    const char* getName() const override { return "Core"; }

private:
    btVector3 farthest(const btVector3& direction) const {
        const btVector3& half = shape_.half;
        if (shape_.kind == Kind::Round) {
            return direction.dot(half) < 0 ? -half : half;
        }
        if (shape_.kind == Kind::Box) {
            return {std::copysign(half.x(), direction.x()), std::copysign(half.y(), direction.y()),
                    std::copysign(half.z(), direction.z())};
        }
        // Tries every corner, of which there must be at least one.
        return *std::ranges::max_element(shape_.corners, {}, [&](const btVector3& p) { return p.dot(direction); });
    }

    const Shape& shape_;
    btVector3 offset_;
};

Gap convexToConvex(const Shape& first, const Shape& second) {
    constexpr float kTouching = 1e-4f;
    // Working relative to the first shape keeps the numbers small, and so precise, far from the
    // world's origin.
    const btVector3& origin = first.pose.getOrigin();
    const Core a(first, origin);
    const Core b(second, origin);
    const btTransform& same = btTransform::getIdentity();
    const btVector3 up(0, 1, 0);
    btGjkEpaSolver2::sResults result;
    // The distance query only serves cores that are apart. When they overlap or nearly touch, the
    // penetration query replaces its result.
    const bool measured = (btGjkEpaSolver2::Distance(&a, same, &b, same, up, result) && result.distance > kTouching) ||
                          btGjkEpaSolver2::Penetration(&a, same, &b, same, up, result, false);
    if (!measured) {
        // With no answer from either query, the cores are taken to be just touching, one above the
        // other.
        return {-first.radius - second.radius, up, origin + a.localGetSupportingVertexWithoutMargin(-up)};
    }
    return {result.distance - first.radius - second.radius, result.normal,
            origin + result.witnesses[1] + result.normal * second.radius};
}

}  // namespace

Gap gapBetween(const Shape& first, const Shape& second) {
    if (first.kind == Kind::Hull || second.kind == Kind::Hull) {
        return convexToConvex(first, second);
    }
    if (first.kind == Kind::Round) {
        return second.kind == Kind::Round ? roundToRound(first, second) : roundToBox(first, second);
    }
    if (second.kind == Kind::Box) {
        return boxToBox(first, second);
    }
    // Only a box followed by a round shape gets here. The swapped result has its point on the box,
    // so it is moved across the gap onto the round shape, and the normal is reversed.
    const Gap reverse = roundToBox(second, first);
    return {reverse.distance, -reverse.normal, reverse.point + reverse.normal * reverse.distance};
}

bool overlaps(const Shape& first, const Shape& second) {
    // A mesh has to come second, where it is split into pieces; two meshes never overlap.
    if (first.kind == Kind::Mesh) {
        return second.kind != Kind::Mesh && overlaps(second, first);
    }
    bool found = false;
    forEachPiece(second, first.worldBox(),
                 [&](const Shape& piece) { found = found || gapBetween(first, piece).distance <= 0; });
    return found;
}

}  // namespace physics
