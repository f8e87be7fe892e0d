#pragma once

#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/graphic.h"

class Player;

/// What a tank has beyond a car: treads, a turret that two buttons turn, and a camera on that turret.
class TankMiniController : public Component {
public:
    Ref<ui::Graphic> iLeft;
    Ref<ui::Graphic> iRight;
    Ref<Object> Temp;  ///< The tank goes here when it is hidden.
    List<Ref<Object>> ExtraWheels;
    Ref<Object> ReferenceWheel;
    Ref<render::MeshRenderer> tankTreadMesh;
    Ref<render::MeshRenderer> tankTreadMesh2;
    float treadSpeed = 10;
    float treadOffset = 0;
    Ref<Object> Hull;  ///< The turret.
    Vec3 HullRotationSpeed{0, 50, 0};
    Ref<render::Camera> hullCamera;
    Ref<render::Camera> Tank_Camera;
    Ref<Player> player;
    bool isHullCamera = false;
    float farview = 0;  ///< The authored far clip of `Tank_Camera`.

    void switchCamera() { useHullCamera(!isHullCamera); }

private:
    void onCreate() override;
    void onEnable() override { useHullCamera(false); }
    void onDisable() override;
    void onLateFrame() override;
    bool isInMenu() const;
    void useHullCamera(bool used);
    void rollTreads();
    void turnTurret();

    DESCRIBED(TankMiniController);
};
