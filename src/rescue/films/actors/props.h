#pragma once

#include "platform/physics/listeners.h"
#include "rescue/films/timeline.h"

/// A trigger on the road that fells the animal riding as the first child of a "DrivingCar".
class HitAnimal : public Component, public physics::ContactListener {
    void onTriggerEnter(physics::Collider& other) override;

    DESCRIBED(HitAnimal);
};

/// A trigger on the road that starts the crash animation of a "DrivingCar".
class Hitcar : public Component, public physics::ContactListener {
    void onTriggerEnter(physics::Collider& other) override;

    DESCRIBED(Hitcar);
};

/// Marks the accident film of a scene.
class CutScene_Accident : public Component {
public:
    static inline Ref<CutScene_Accident> instance;

private:
    void onStart() override { instance = this; }

    DESCRIBED(CutScene_Accident);
};

/// A gas leak that smokes, burns and blows up, and then continues the fire film.
class Do_Gass : public Timeline {
public:
    Ref<Object> Smg;  ///< The smoke.
    Ref<Object> Fire;
    Ref<Object> BigFire;
    Ref<Object> Blast;

private:
    void onStart() override;

    DESCRIBED(Do_Gass);
};

/// A man who falls and catches fire.
class ManThings : public Timeline {
public:
    static inline Ref<ManThings> instM;

    Ref<Object> Fire;

    void Fall();
    /// Asks for the skip.
    void InstP();

private:
    void onCreate() override { instM = this; }

    DESCRIBED(ManThings);
};

/// Makes an elephant strike some time after it is created.
class Ele_Wait : public Component {
public:
    Ref<Object> Ele;
    float time_ = 0;

private:
    void onCreate() override { callAfter(time_, &Ele_Wait::wait); }
    void wait();

    DESCRIBED(Ele_Wait);
};

/// Sets the speed of one clip of its object.
class AnimSpeedAdjustment : public Component {
public:
    std::string animName;
    float animSpeed = 1;

private:
    void onStart() override;

    DESCRIBED(AnimSpeedAdjustment);
};
