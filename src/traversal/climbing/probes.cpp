/*
 * Sweeps a hero's capsule through the physics scene and can show the result as thin lines that
 * live for a moment. Both capsule checks end in `castCapsule`, which works out the two ends from
 * the collider, casts, and colours the rings by the result. Nothing is kept between calls.
 */
#include "traversal/climbing/probes.h"

#include "platform/render/line.h"

namespace {

constexpr float kDrawnWidth = 0.02f;
constexpr float kSlimRadius = 0.2f;
constexpr float kAxisOverreach = 0.3f;
constexpr int kRingSegments = 12;

void drawPoints(List<Vec3> points, Color color, float duration) {
    const Ref<Object> drawing = Object::create("Probe");
    drawing->add<render::Line>([&](render::Line& line) {
        line.points = std::move(points);
        line.startWidth = line.endWidth = kDrawnWidth;
        line.startColor = line.endColor = color;
    });
    // A duration of 0 is raised to one frame, so the rings, which pass 0, still get drawn.
    destroy(drawing, std::max(duration, timing::kFrame));
}

void drawRing(Vec3 center, float radius, Color color) {
    List<Vec3> points;
    // The `<=` lays 13 points for 12 segments of 30 degrees; the last falls on the first and
    // closes the ring.
    for (int i = 0; i <= kRingSegments; ++i) {
        points.push_back(center +
                         math::euler(0, 360.0f * static_cast<float>(i) / kRingSegments, 0) * math::kForward * radius);
    }
    drawPoints(std::move(points), color, 0);
}

physics::Hit castCapsule(const physics::CapsuleCollider& capsule, float radius, Vec3 direction, float distance,
                         LayerMask mask, bool draw) {
    const Object& owner = capsule.object();
    const Vec3 center = owner.pointToWorld(capsule.localCenter());
    // From the centre to the middle of an end sphere: height 2 and radius 0.5 give 0.5 up and
    // down.
    const Vec3 toEnd = owner.up() * (capsule.localHeight() / 2 - capsule.localRadius());
    physics::Hit hit = physics::capsuleCast(center + toEnd, center - toEnd, radius, direction, distance, mask);
    if (draw) {
        const Color color = hit ? Color{1, 0, 0, 1} : Color{0, 1, 0, 1};
        drawRing(center + toEnd, capsule.localRadius(), color);
        drawRing(center - toEnd, capsule.localRadius(), color);
    }
    return hit;
}

}  // namespace

void vLine_KRV::Draw(Color color, float duration, bool draw) const {
    if (draw) drawPoints({p1, p2}, color, duration);
}

namespace vCapsuleHelper_KRV {

physics::Hit CheckCapsule(const physics::CapsuleCollider& capsule, Vec3 direction, LayerMask mask, bool draw) {
    return castCapsule(capsule, kSlimRadius, direction, capsule.localRadius() / 2, mask, draw);
}

bool CheckCapsuleAxis(const physics::CapsuleCollider& capsule, Vec3 direction, LayerMask mask, bool draw) {
    // Radius 0.5 gives a cast of 0.8.
    return static_cast<bool>(castCapsule(capsule, 0, direction, capsule.localRadius() + kAxisOverreach, mask, draw));
}

}  // namespace vCapsuleHelper_KRV
