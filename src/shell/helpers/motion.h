#pragma once

#include "platform/core/component.h"

namespace render {
class Light;
}

/// Turns its object steadily about its own axes.
class Rotation : public Component {
public:
    enum class RotationAxis { All, X, X_Inverse, Y, Y_Inverse, Z, Z_Inverse };

    RotationAxis axis = RotationAxis::All;
    float speedRot = 0.5f;  ///< Degrees a second.

private:
    void onFrame() override;

    DESCRIBED(Rotation);
};

/// Rolls its object by three degrees each frame.
class RotateBullet : public Component {
    void onFrame() override;

    DESCRIBED(RotateBullet);
};

/// Keeps its object facing the player.
class LookPlayer : public Component {
public:
    Ref<Object> player;

private:
    void onFrame() override;

    DESCRIBED(LookPlayer);
};

/// Takes a camera along with its own, animated, object.
class CameraAnimation : public Component {
public:
    Ref<Object> ThisCamera;

    void CameraAnim();

    DESCRIBED(CameraAnimation);
};

/// Blinks its object's light once a second.
class LightOnOff : public Component {
public:
    Ref<render::Light> light;

    void LightOn();
    void LightOff();

private:
    void onEnable() override;
    void onDisable() override;

    DESCRIBED(LightOnOff);
};
