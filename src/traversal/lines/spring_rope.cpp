/*
 * Draws a line whose end chases a target, bent into a wave that a spring sizes. `Throw` and
 * `Release` change the state and play sounds; `onLateFrame` then draws the line out, pulls it back
 * or keeps it cleared. An empty point list means that no line is shown, and `drawOut` takes it as
 * the sign to start a fresh one.
 */
#include "traversal/lines/spring_rope.h"

#include "platform/audio/source.h"
#include "platform/render/line.h"

COMPONENT(qvSpringRope, Component) {
    FIELDS(ropeWidth, quality, damper, strength, velocity, waveCount, waveHeight, ropeSpeed, affectCurve);
    FIELDS(throwTransform, targetPosition, currentGrapplePosition, isOnAction, releaseImmediately);
    FIELDS(RopeSoundSource, RopeStartSound, RopeEndSound);
    OPERATIONS(SetThrowTransform, Throw, Release, InstantOff);
}

COMPONENT(my_RopeSpring, qvSpringRope) {}

namespace {

constexpr float kBackInHand = 0.25f;  ///< Metres from the hand at which a pull-back ends.
constexpr float kPullBackSpeedUp = 2;
constexpr float kPullBackHalfWaves = 2;

}  // namespace

void qvSpringRope::onStart() {
    lineRenderer = sibling<render::Line>();
    if (!lineRenderer) return;
    // `layPoints` writes world positions, which a line in local space would shift by its object's
    // transform.
    lineRenderer->worldSpace = true;
    lineRenderer->startWidth = ropeWidth;
    lineRenderer->endWidth = ropeWidth;
    if (throwTransform) currentGrapplePosition = throwTransform->position();
}

void qvSpringRope::Throw(Vec3 target) {
    cancelAllCalls();
    if (!throwTransform) {
        logging::error("[QXR-GrapplingRope]throwTransform must be set");
        return;
    }
    playSound(RopeStartSound);
    targetPosition = target;
    isOnAction = true;
}

void qvSpringRope::Release(bool immediate) {
    isOnAction = false;
    playSound(RopeEndSound);
    releaseImmediately = immediate;
    targetPosition = {};
}

void qvSpringRope::playSound(const Shared<audio::Sound>& sound) {
    if (!sound) return;
    RopeSoundSource->clip = sound;
    RopeSoundSource->play();
}

void qvSpringRope::onLateFrame() {
    if (!throwTransform || !lineRenderer) return;
    const Vec3 origin = throwTransform->position();
    if (isOnAction) {
        drawOut(origin);
    } else if (!releaseImmediately && !lineRenderer->points.empty()) {
        drawBack(origin);
    } else {
        // Runs in every idle frame, so the end stays with the moving hand and the next throw
        // starts from there with a spring at rest.
        releaseImmediately = true;
        currentGrapplePosition = origin;
        spring.Reset();
        lineRenderer->points.clear();
    }
}

void qvSpringRope::drawOut(Vec3 origin) {
    // The first frame of a line kicks the spring and fixes the segment count, at least 1 because
    // `layPoints` divides by it. A throw during a pull-back still finds points, so it goes on from
    // where the end is, without a new kick.
    if (lineRenderer->points.empty()) {
        spring.SetVelocity(velocity);
        releaseQuality = std::max(quality, 1);
    }
    spring.SetStrength(strength);
    spring.SetDamper(damper);
    spring.Step(timing::delta());
    // Covers a share of the remaining way: 0.02 seconds at speed 5 is a tenth, so the end slows
    // down as it nears the target.
    currentGrapplePosition = math::lerp(currentGrapplePosition, targetPosition, timing::delta() * ropeSpeed);
    layPoints(origin, math::lookRotation(math::normalized(targetPosition - origin)) * math::kUp, waveCount);
}

void qvSpringRope::drawBack(Vec3 origin) {
    // The spring is not stepped here, so the wave keeps the strength it had at release.
    currentGrapplePosition = math::lerp(currentGrapplePosition, origin, timing::delta() * ropeSpeed * kPullBackSpeedUp);
    const Vec3 out = currentGrapplePosition - origin;
    if (math::length(out) < kBackInHand) {
        // The flag sends the next `onLateFrame` to its clearing branch; until then the last points
        // stay.
        releaseImmediately = true;
        return;
    }
    layPoints(origin, math::lookRotation(out) * math::kRight, kPullBackHalfWaves);
}

void qvSpringRope::layPoints(Vec3 origin, Vec3 waveAxis, float halfWaves) {
    List<Vec3>& points = lineRenderer->points;
    // One more point than segments, so that both the hand and the end get one.
    points.resize(releaseQuality + 1);
    const Vec3 wave = waveAxis * (waveHeight * spring.Value());
    for (int i = 0; i <= releaseQuality; ++i) {
        const float along = static_cast<float>(i) / static_cast<float>(releaseQuality);
        // Halfway along 3 half waves the sine is -1, a full swing against the axis. With a whole
        // number of half waves it is 0 at both ends, which keeps them in place.
        const float swing = std::sin(along * halfWaves * math::kPi) * affectCurve.at(along);
        points[i] = math::lerp(origin, currentGrapplePosition, along) + wave * swing;
    }
}
