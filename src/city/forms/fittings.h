#pragma once

#include "platform/audio/source.h"

/// Spins a rotor or a gun's barrels up to speed.
class Rotator : public Component {
public:
    bool RotateOnMachineGunInput = false;  ///< Only while a machine gun or a laser fires.
    float speed = 2;
    float catchSpeed = 100;  ///< How quickly `tempspeed` follows `speed`.
    Vec3 direction{1, 0, 0};
    float tempspeed = 0;

private:
    void onFrame() override;

    DESCRIBED(Rotator);
};

/// Gives the engine and the brakes the sounds of a car or a tank, after a second's silence.
class Sound_CarTank : public Component {
public:
    Ref<audio::Source> S_Race;
    Ref<audio::Source> S_Break;
    bool Car = false;
    bool Tank = false;
    Shared<audio::Sound> Car_R, Tank_R, CT_Break;

private:
    void onEnable() override;
    void chk() { switchSources(true); }
    void switchSources(bool enabled);

    DESCRIBED(Sound_CarTank);
};

/// Leaves footprints, at the events of the dinosaur's walk.
class DinoFootStep : public Component {
public:
    bool allow = false;  ///< Set, it leaves none.
    Ref<Object> FootStep;
    Ref<Object> LeftFootP;
    Ref<Object> RightFootP;
    Ref<Object> Game_Pos_Rot;  ///< The last print.

    void LeftFoot() { leavePrint(LeftFootP); }
    void RightFoot() { leavePrint(RightFootP); }

private:
    void leavePrint(const Ref<Object>& foot);

    DESCRIBED(DinoFootStep);
};

/// Keeps a shadow on the street below the hero.
class Spidy_Shedow : public Component {
public:
    Ref<Object> Spidy;
    Ref<Object> Shedow;

private:
    void onPhysicsStep() override { Shedow->setPosition(math::flat(Spidy->position())); }

    DESCRIBED(Spidy_Shedow);
};

/// Keeps its object turned like another.
class myRot : public Component {
public:
    Ref<Object> Rot;

private:
    void onEnable() override { follow(); }
    void follow();

    DESCRIBED(myRot);
};
