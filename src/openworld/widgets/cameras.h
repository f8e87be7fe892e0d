#pragma once

#include "platform/core/component.h"

namespace render {
class Camera;
}

/// Keeps its object looking at the hero.
class Air_Cam : public Component {
public:
    bool AcTive = false;
    Ref<Object> _Player;

private:
    void onFrame() override;

    DESCRIBED(Air_Cam);
};

/// Tells the camera beside it how far to draw two layers of buildings and one of props.
class CullDistanceSetting : public Component {
public:
    int _Buil_1 = 0;
    int _Buil_2 = 0;
    int _Prop = 0;
    float _B1_Dist = 0;
    float _B2_Dist = 0;
    float _P_Dist = 0;

private:
    void onStart() override;

    DESCRIBED(CullDistanceSetting);
};

/// Switches the main camera off for as long as it is enabled.
class FallCamera : public Component {
public:
    Ref<render::Camera> MainCam;

private:
    void onEnable() override;
    void onDisable() override;

    DESCRIBED(FallCamera);
};
