#pragma once

#include "platform/core/component.h"

namespace kits {
class Flight;
class FlightView;
}  // namespace kits

/// Swaps the ambulance between its ground body and its flying one.
class FlyingCarController : public Component {
public:
    static inline Ref<FlyingCarController> instance;
    static inline ClassWide<int> VehiclesIndex;  ///< Has no effect.

    Ref<Object> Temp;  ///< Carries the pose from one body to the other.
    Ref<Object> MianGroundAmbulance;
    Ref<Object> MianFlyingAmbulance;
    List<Ref<Object>> ambulance;  ///< The ground bodies.
    List<Ref<Object>> GroundControls;
    List<Ref<Object>> FlyingAmbulance;  ///< The looks of the flying body, by vehicle.
    List<Ref<Object>> FlyControls;
    Ref<Object> FlyButton;
    Ref<Object> GroundButton;
    bool isFly = false;
    float flyingspeed = 0;
    Ref<Object> Temp_FC;    ///< The flying look of the chosen vehicle.
    bool ismoving = false;  ///< The accelerator is held.

    void FlyControlsHandler();
    void GroundControlsHandler();
    void DisableAllControls();
    void DisableAllFlyControls();
    void move_forward(bool held) { ismoving = held; }

private:
    void onEnable() override { isFly = false; }
    void onStart() override;
    void onFrame() override;
    void switchControls(bool flying);

    DESCRIBED(FlyingCarController);
};

/// Lets go of the flying ambulance's accelerator when its object is hidden.
class FlyInputDisable : public Component {
public:
    Ref<FlyingCarController> flyController;

private:
    void onDisable() override;

    DESCRIBED(FlyInputDisable);
};

/// Steers the flying ambulance by the look axes.
class PlayerController : public Component {
public:
    Ref<kits::Flight> flight;
    Ref<kits::FlightView> View;
    bool Active = true;
    bool SimpleControl = false;
    bool Acceleration = false;          ///< Has no effect.
    float AccelerationSensitivity = 5;  ///< Has no effect.
    // Areas of the screen as x, y, width and height, in pixels from the top left.
    Vec4 controllerTouch;
    Vec4 fireTouch;
    Vec4 switchTouch;
    Vec4 sliceTouch;
    bool directVelBack = false;  ///< The flight's own direct-velocity switch.
    std::string skin;            ///< Has no effect.
    bool ShowHowto = false;      ///< Has no effect.

    // Both fire the flight's weapon.
    void shoot();
    void wait() { shoot(); }

private:
    void onStart() override;
    void onFrame() override;

    DESCRIBED(PlayerController);
};

/// What a shot-down aircraft is worth.
class EnemyDead : public Component {
public:
    int ScoreAdd = 250;

    DESCRIBED(EnemyDead);
};

/// Marks an aircraft that nobody steers.
class Plane_AI : public Component {
    DESCRIBED(Plane_AI);
};

/// Marks the player's aircraft.
class Plane_Player : public Component {
    DESCRIBED(Plane_Player);
};
