/*
 * Animates a thrown line in a routine that starts at the hand and calls back on arrival.
 * `ThrowRope` ends an earlier throw and starts `animate`, which fixes the point and wave counts
 * from the distance and lays the points anew each frame. `throw_` holds the running routine, so
 * that `RemoveRope` can stop it.
 */
#include "traversal/lines/timed_rope.h"

#include <array>

#include "platform/render/line.h"

COMPONENT(qvRope, Component) {
    FIELDS(ropeResolution, waveCountPerUnit, wobbleCount, animationSpeed, waveCurve, waveSizeMultiplier);
    FIELDS(throwTransform, targetPosition);
    OPERATIONS(SetThrowTransform, UpdateRope, RemoveRope);
}

COMPONENT(my_RopeCheck, qvRope) {}

void qvRope::onStart() {
    lineRenderer = sibling<render::Line>();
    if (lineRenderer) lineRenderer->worldSpace = true;
}

void qvRope::ThrowRope(Vec3 target, std::function<void()> arrived) {
    targetPosition = target;
    // Stopping the earlier throw also drops its callback, which then never runs.
    RemoveRope();
    throw_ = startRoutine(animate(std::move(arrived)));
}

void qvRope::UpdateRope(bool draw) {
    if (!draw) targetPosition = {};
    // The hand's position is taken at the call, so a taut line follows a moving hand only if this
    // is called again.
    if (lineRenderer)
        lineRenderer->points = draw ? List<Vec3>{throwTransform->position(), targetPosition} : List<Vec3>{};
}

void qvRope::RemoveRope() {
    stopRoutine(std::exchange(throw_, {}));
    if (lineRenderer) lineRenderer->points.clear();
}

Routine qvRope::animate(std::function<void()> arrived) {
    // In the order of `RESOLUTION`, whose value is the index.
    constexpr std::array kDensities{RESOLUTION_LOW, 1.0f, RESOLUTION_HIGH, RESOLUTION_ULTRA};
    currentRopePosition = throwTransform->position();
    const float length = math::distance(currentRopePosition, targetPosition);
    const float density = kDensities.at(static_cast<std::size_t>(ropeResolution));
    // Rounded down before the density applies: a length of 10.3 gives 82 points at Normal and 123
    // at High.
    currentRopeResolution = static_cast<int>(std::floor(length * RESOLUTION_PER_UNIT) * density);
    waveCount = length * waveCountPerUnit;

    for (float progress = 0; progress <= 1;) {
        progress += timing::delta() * animationSpeed;
        layPoints(progress);
        co_await until::nextFrame();
    }
    // The loop can step past 1, so a last pass at exactly 1 puts the end on the target with no
    // wobble.
    layPoints(1);
    // Emptied before the callback, which may itself throw again or remove the rope: it must not
    // stop the routine it runs in, nor have its new id wiped afterwards.
    throw_ = {};
    if (arrived) arrived();
}

void qvRope::layPoints(float progress) {
    // Starts from the last position, not the hand, so the end closes in faster than `progress`
    // alone suggests. It comes before the check for a line, so the end moves without one too.
    currentRopePosition = math::lerp(currentRopePosition, targetPosition, progress);
    if (!lineRenderer) return;
    const Vec3 origin = throwTransform->position();
    const Quat aim = math::lookRotation(math::normalized(targetPosition - origin));
    // With 3.5 half swings this starts at -1 and comes to rest at 0.
    const float wobble = std::sin((1 - progress) * wobbleCount * math::kPi);

    List<Vec3>& points = lineRenderer->points;
    points.resize(currentRopeResolution);
    for (int i = 0; i < currentRopeResolution; ++i) {
        const float along = static_cast<float>(i) / static_cast<float>(currentRopeResolution);
        const float size = (1 - along) * waveSizeMultiplier * wobble * waveCurve.at(along);
        const float phase = along * waveCount * math::kPi;
        // `aim` turns the forward axis to the target, so the x and y offsets lie across the line.
        points[i] =
            math::lerp(origin, currentRopePosition, along) + aim * Vec3{std::cos(phase), std::sin(phase), 0} * size;
    }
}
