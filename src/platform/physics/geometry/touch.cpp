/*
 * Finds where two shapes touch and turns a touch against a low edge into one from below. Two boxes
 * go to Bullet's box detector. Other pairs are measured piece by piece, and the deepest gap found
 * then guides rays from the corners of a box or hull, since one gap for each piece is too few to
 * rest on. Normals point from the second shape toward the first, and a negative distance means
 * that the shapes are sunk into each other.
 */
#include "platform/physics/geometry/touch.h"

#include <BulletCollision/CollisionDispatch/btBoxBoxDetector.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include <algorithm>
#include <cmath>

#include "platform/physics/geometry/casts.h"

namespace physics {
namespace {

using Kind = Shape::Kind;

constexpr int kCornersOfAFace = 3;
// A cosine: normals within about 8 degrees of each other count as the same.
constexpr float kSameWay = 0.99f;

/// Collects what Bullet finds between two boxes, the first of which was grown by the touch distance.
class BoxTouches final : public btDiscreteCollisionDetectorInterface::Result {
public:
    explicit BoxTouches(std::vector<Gap>& touches) : touches_(touches) {}

    void setShapeIdentifiersA(int /*part*/, int /*index*/) override {}
    void setShapeIdentifiersB(int /*part*/, int /*index*/) override {}
    void addContactPoint(const btVector3& normal, const btVector3& point, btScalar distance) override {
        // Undoes the growth of the first box. Boxes 0.015 apart overlap by 0.005 once grown, so
        // Bullet reports -0.005 and 0.015 is stored.
        touches_.push_back({distance + kTouchDistance, normal, point});
    }

private:
    std::vector<Gap>& touches_;
};

void addBoxTouches(const Shape& first, const Shape& second, std::vector<Gap>& touches) {
    const btBoxShape grown(first.half + btVector3(kTouchDistance, kTouchDistance, kTouchDistance));
    const btBoxShape plain(second.half);
    btDiscreteCollisionDetectorInterface::ClosestPointInput input;
    input.m_transformA = first.pose;
    input.m_transformB = second.pose;
    BoxTouches result(touches);
    btBoxBoxDetector(&grown, &plain).getClosestPoints(input, result, nullptr);
}

/// The ends of a lying capsule.
void addEndTouches(const Shape& capsule, const Shape& other, const Gap& nearest, std::vector<Gap>& touches) {
    constexpr float kLyingSine = 0.2f;
    const btVector3 half = capsule.pose.getBasis() * capsule.half;
    // Only a capsule within about 11.5 degrees of the surface has its ends tested. A sphere has a
    // zero `half`, so both sides are 0 and it leaves here too.
    if (std::abs(half.dot(nearest.normal)) >= kLyingSine * half.length()) return;
    for (const btVector3& end : {capsule.pose.getOrigin() - half, capsule.pose.getOrigin() + half}) {
        const Gap gap = gapBetween(Shape::round(end, end, capsule.radius), other);
        if (gap.distance < kTouchDistance) touches.push_back(gap);
    }
}

/// The corners of a box or hull that lie on the other shape.
void addCornerTouches(const Shape& shape, const Shape& other, const Gap& nearest, std::vector<Gap>& touches) {
    // The ray has to start outside the other shape even when the corner is sunk into it. With a
    // deepest distance of -0.1 it starts 0.12 above the corner and runs 0.14, ending 0.02 below
    // it.
    const float reach = kTouchDistance + btMax(0.0f, -nearest.distance);
    const auto tryCorner = [&](const btVector3& local) {
        const btVector3 corner = shape.pose * local;
        // Drops corners well above the touching plane, such as those of a box's far side.
        if ((corner - nearest.point).dot(nearest.normal) > kTouchDistance) return;
        const Segment probe{corner + nearest.normal * reach, nearest.normal * -(reach + kTouchDistance)};
        if (const auto impact = castRay(probe, other)) {
            touches.push_back({(corner - impact->point).dot(nearest.normal), nearest.normal, impact->point});
        }
    };
    // A box leaves `corners` empty, so this loop serves hulls, and the eight sign combinations
    // below serve boxes. For example, bits 5 gives the corner (+, -, +).
    for (const btVector3& corner : shape.corners) tryCorner(corner);
    if (shape.kind != Kind::Box) return;
    for (int bits = 0; bits < 8; ++bits) {
        const auto side = [bits](int bit) { return (bits & bit) != 0 ? 1.0f : -1.0f; };
        tryCorner(shape.half * btVector3(side(1), side(2), side(4)));
    }
}

}  // namespace

void findTouches(const Shape& first, const Shape& second, std::vector<Gap>& touches) {
    // Only the second shape is split into pieces, so a mesh has to be passed second to get
    // touches.
    if (first.kind == Kind::Mesh) return;
    if (first.kind == Kind::Box && second.kind == Kind::Box) {
        addBoxTouches(first, second, touches);
        return;
    }
    // Starting at the touch distance doubles as the mark for no touch found, which is tested after
    // the loop.
    Gap deepest{kTouchDistance, {0, 0, 0}, {0, 0, 0}};
    forEachPiece(second, padded(first.worldBox(), kTouchDistance), [&](const Shape& piece) {
        const Gap gap = gapBetween(first, piece);
        if (gap.distance >= kTouchDistance) return;
        touches.push_back(gap);
        if (gap.distance < deepest.distance) deepest = gap;
        if (first.kind == Kind::Round) addEndTouches(first, piece, gap, touches);
    });
    if (deepest.distance >= kTouchDistance || first.kind == Kind::Round || second.kind == Kind::Round) return;
    // Touches before this index came from the pieces, those after it from the corners. The split
    // holds only if `touches` was empty on entry.
    const auto pieceTouches = std::ssize(touches);
    addCornerTouches(first, second, deepest, touches);
    if (std::ssize(touches) - pieceTouches < kCornersOfAFace) return;
    // A whole face lies on the other shape; stray points within it would only crowd out its corners.
    const auto isStray = [&](const Gap& gap) { return gap.normal.dot(deepest.normal) > kSameWay; };
    // Only touches from the pieces are erased, and of those only the ones facing the same way as
    // the deepest. A wall touched at the same time keeps its touch.
    touches.erase(std::remove_if(touches.begin(), touches.begin() + pieceTouches, isStray),
                  touches.begin() + pieceTouches);
}

bool stepOverEdge(const Shape& walker, const Shape& ground, Gap& touch) {
    constexpr float kLevel = 0.9999f;
    constexpr float kSteepestEdge = 0.15f;  // The least upward share of the normal at an edge that can be climbed.
    constexpr float kHighestStep = 0.35f;
    constexpr float kWalkable = 0.7f;
    constexpr float kProbe = 0.03f;

    const float rise = touch.normal.y();
    // The last test is the height of the edge above the foot's lowest point. For a radius of 0.5,
    // a rise of 0.6 means a step of 0.2, which passes; a rise of 0.2 means 0.4, which is too high.
    // A rise above `kLevel` is plain floor, and ruling it out leaves `inward` a sideways part to
    // normalize.
    if (rise > kLevel || rise < kSteepestEdge || walker.radius * (1 - rise) > kHighestStep) return false;
    const btVector3 inward = btVector3(-touch.normal.x(), 0, -touch.normal.z()).normalized();
    const btVector3 above = touch.point + inward * (kProbe / 2) + btVector3(0, kProbe, 0);
    const auto top = castRay({above, {0, -2 * kProbe, 0}}, ground);
    // A top facing the same way as the touch is just the slope being walked on, not an edge.
    if (!top || top->normal.y() < kWalkable || top->normal.dot(touch.normal) > kLevel) return false;

    // How far the foot's centre is from resting on the edge, measured along the top's normal.
    const btVector3 toFoot = touch.normal * (touch.distance + walker.radius);
    const float height = toFoot.dot(top->normal);
    const float asideSquared = toFoot.length2() - height * height;
    // With radius 0.5, normal (0.8, 0.6, 0), distance -0.1 and a level top, `height` is 0.24 and
    // `asideSquared` 0.1024, so the distance becomes 0.24 - 0.384 = -0.144. The clamp covers a
    // foot whose centre is farther aside than its radius.
    touch.distance = height - std::sqrt(btMax(0.0f, walker.radius * walker.radius - asideSquared));
    touch.normal = top->normal;
    return true;
}

}  // namespace physics
