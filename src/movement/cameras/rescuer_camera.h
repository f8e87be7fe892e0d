#pragma once

#include "movement/cameras/orbit_camera.h"

/// The rescuer's orbit camera, which can also trail a target by itself. Left alone for a moment while he walks, it
/// comes round behind him.
class ThirdPersonOrbitCamBasic : public OrbitCamera {
public:
    static inline Ref<ThirdPersonOrbitCamBasic> tpocb;

    bool Follow = false;  ///< The player takes the camera's rotation.
    bool Rescue = false;  ///< It trails `target` instead of orbiting.
    Ref<Object> target;
    float distance = 3;  ///< Behind `target`.
    float height = 2;    ///< Above `target`.
    float rotationDamping = 3;
    float heightDamping = 2;

private:
    void onCreate() override;
    void onStart() override;
    void onLateFrame() override;
    void trailTarget();
    /// Turns a little towards the way that the player faces, once the look has been left alone for a moment.
    void swingBehindWalker();

    float sinceLook_ = 0;  ///< Seconds since the player last looked round.

    DESCRIBED(ThirdPersonOrbitCamBasic);
};
