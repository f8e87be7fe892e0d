#pragma once

#include "platform/core/component.h"

/// Shakes the main camera about its parent.
class CamShake : public Component {
public:
    Curve camShakeX;
    Curve camShakeY;
    Curve camShakeZ;
    float multiplier = 1;
    bool randomize = false;  ///< Each axis may be mirrored.
    float time = 0.5f;       ///< The curves are read up to here; a shake lasts its square in seconds.

    void Shake(float scale) { startRoutine(shake(scale * multiplier)); }

private:
    Routine shake(float scale);

    DESCRIBED(CamShake);
};

/// Slows the game for a stretch of real time.
class CamSlowMotionDelay : public Component {
public:
    float slowMotionTimeScale = 0.2f;

    void StartSlowMotionDelay(float seconds);

private:
    Routine slowMotion(float seconds) const;

    DESCRIBED(CamSlowMotionDelay);
};

namespace fight {

// Both do nothing when the main camera lacks the component.
void shakeCamera(float scale);
/// Tells whether it could.
bool startSlowMotion(float seconds);

}  // namespace fight
