#pragma once

#include "platform/core/component.h"

namespace ui {
class Button;
class Slider;
}  // namespace ui
class GamePlayUIManagernew;
class MoveBehaviournew;

/// The button of one rage art: a power jump of the ground behaviour, with or without a filmed flight.
class RagePowers : public Component {
public:
    int rageID = 0;
    Ref<::MoveBehaviournew> MoveBehaviournew;
    Ref<GamePlayUIManagernew> gameManager;
    bool Fly = false;   ///< The jump is filmed.
    bool Wing = false;  ///< With wings.
    Ref<Object> Fly_Cam;

    void RageDrive();
    void FC_On() { show(Fly_Cam); }
    void UnlockRageArt();

private:
    void Effect();
    void FC_Off();

    DESCRIBED(RagePowers);
};

/// Shows the hero's wings and tilts him for a flight.
class Wing_Controller : public Component {
public:
    bool fly = false;
    Ref<Object> Wings;
    Ref<Object> Spidy;
    Ref<Object> Temp_0;   ///< Turned as he is on the ground.
    Ref<Object> Temp_30;  ///< Turned as he is in flight.

    void on_Fly() { setFlying(true); }
    void off_Fly() { setFlying(false); }

private:
    void onEnable() override { hide(Wings); }
    void setFlying(bool flying);

    DESCRIBED(Wing_Controller);
};

/// A slider that sets an object's height.
class my_Fly_UD : public Component {
public:
    bool Reset = false;    ///< The slider drops whenever this is switched.
    bool _Active = false;  ///< The slider is above its lowest.
    Ref<ui::Slider> slider;
    float speed = 0;
    float minY = 0, maxY = 0;
    float targetY = 0;
    Ref<Object> xXx;  ///< What it moves.

private:
    void onStart() override;
    void onEnable() override { dropSlider(); }
    void onDisable() override { dropSlider(); }
    void onPhysicsStep() override;
    void dropSlider();

    DESCRIBED(my_Fly_UD);
};

/// A button that sends a missile after the nearest enemy.
class goodplyer : public Component {
public:
    static inline Ref<goodplyer> instance;

    Ref<Object> player;
    Ref<ui::Button> btn;
    Ref<Object> missile;
    Ref<Object> initialPosition;
    float speed = 0;
    float rotationSpeed = 10;
    float AutoDestroyTime = 10;
    Ref<Object> miss;  ///< The missile under way.
    bool isFire = false;
    Ref<Object> closest;

    void kill();

private:
    void onCreate() override { instance = this; }
    void onPhysicsStep() override;
    Ref<Object> nearestEnemy() const;

    DESCRIBED(goodplyer);
};
