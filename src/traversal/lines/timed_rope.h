#pragma once

#include <functional>

#include "platform/core/component.h"
#include "platform/math/curve.h"

namespace render {
class Line;
}

/// Grows the line of its object toward a point in about half a second, with a fading corkscrew wobble.
class qvRope : public Component {
public:
    enum class RESOLUTION { Low, Normal, High, Ultra };

    static constexpr int RESOLUTION_PER_UNIT = 8;
    static constexpr float RESOLUTION_LOW = 0.5f;
    static constexpr float RESOLUTION_HIGH = 1.5f;
    static constexpr float RESOLUTION_ULTRA = 2;

    RESOLUTION ropeResolution = RESOLUTION::Normal;
    int currentRopeResolution = 0;  ///< Points of this throw.
    float waveCountPerUnit = 0.85f;
    float waveCount = 0;       ///< Half waves of this throw.
    float wobbleCount = 3.5f;  ///< Half swings during a throw.
    float animationSpeed = 2;  ///< Throws a second.
    Curve waveCurve{{{0, 0}, {0.3f, 1}, {0.8f, 1}, {1, 0}}};
    float waveSizeMultiplier = 1;
    Ref<render::Line> lineRenderer;
    Ref<Object> throwTransform;  ///< The hand.
    Vec3 currentRopePosition;    ///< Where its end is now.
    Vec3 targetPosition;

    void SetThrowTransform(Ref<Object> hand) { throwTransform = hand; }
    /// `arrived` runs once the line is there, unless another throw or `RemoveRope` comes first.
    void ThrowRope(Vec3 target, std::function<void()> arrived = {});
    /// Draws it taut, or empties it and forgets the target.
    void UpdateRope(bool draw);
    void RemoveRope();

private:
    void onStart() override;

    Routine animate(std::function<void()> arrived);
    void layPoints(float progress);

    RoutineId throw_;
    DESCRIBED(qvRope);
};

/// The timed rope of the open world.
class my_RopeCheck : public qvRope {
    DESCRIBED(my_RopeCheck);
};
