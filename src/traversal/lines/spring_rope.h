#pragma once

#include "platform/core/component.h"
#include "platform/math/curve.h"
#include "traversal/lines/spring.h"

namespace audio {
class Sound;
class Source;
}  // namespace audio
namespace render {
class Line;
}

/// Shoots the line of its object from a hand to a point and lets it wobble on a spring until it is released.
class qvSpringRope : public Component {
public:
    float ropeWidth = 0.05f;
    int quality = 500;  ///< Segments.
    float damper = 3;
    float strength = 100;
    float velocity = 60;  ///< The kick that a new line gives the spring.
    float waveCount = 3;  ///< Half waves along the line.
    float waveHeight = 1;
    float ropeSpeed = 5;                                ///< The rate at which its end chases its goal.
    Curve affectCurve{{{0, 0}, {0.6f, 0.6f}, {1, 0}}};  ///< The wave's size from the hand (0) to the end (1).
    qvSpring spring;
    Ref<render::Line> lineRenderer;
    Ref<Object> throwTransform;  ///< The hand.
    Vec3 targetPosition;
    Vec3 currentGrapplePosition;  ///< Where its end is now.
    bool isOnAction = false;      ///< The line is out.
    bool releaseImmediately = true;
    int releaseQuality = 0;
    Ref<audio::Source> RopeSoundSource;
    Shared<audio::Sound> RopeStartSound;
    Shared<audio::Sound> RopeEndSound;

    void SetThrowTransform(Ref<Object> hand) { throwTransform = hand; }
    void Throw(Vec3 target);
    /// Clears the line in the next frame, or pulls it back with a wave.
    void Release(bool immediate);
    /// Clears a line that is being pulled back.
    void InstantOff() { releaseImmediately = true; }

private:
    void onStart() override;
    void onLateFrame() override;

    void drawOut(Vec3 origin);
    void drawBack(Vec3 origin);
    void layPoints(Vec3 origin, Vec3 waveAxis, float halfWaves);
    void playSound(const Shared<audio::Sound>& sound);

    DESCRIBED(qvSpringRope);
};

/// The spring rope of the open-world hero.
class my_RopeSpring : public qvSpringRope {
    DESCRIBED(my_RopeSpring);
};
