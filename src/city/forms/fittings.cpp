/*
 * Small helpers that sit on the forms and their parts: they spin rotors, swap engine sounds, leave
 * footprints and copy a position or a rotation. They share no state with each other; each is
 * driven by its own enable, frame or physics call, or by an animation event.
 */
#include "city/forms/fittings.h"

#include "city/weapons/weapon_input.h"

namespace {
constexpr float kEngineSilence = 1;
}

COMPONENT(Rotator, Component) { FIELDS(RotateOnMachineGunInput, speed, catchSpeed, direction, tempspeed); }

void Rotator::onFrame() {
    // Returning before the easing stops the barrels at once but keeps `tempspeed`, so the next
    // burst goes on from the speed already reached.
    if (RotateOnMachineGunInput && !CustomInput::flags->machineFire && !CustomInput::flags->laserFire) return;
    tempspeed = math::lerp(tempspeed, speed, timing::delta() * catchSpeed);
    object().rotate(direction * tempspeed * timing::delta());
}

COMPONENT(Sound_CarTank, Component) { FIELDS(S_Race, S_Break, Car, Tank, Car_R, Tank_R, CT_Break); }

void Sound_CarTank::onEnable() {
    switchSources(false);
    if (Car || Tank) {
        // With both flags set the tank wins; with neither, the sources keep the clips they have.
        S_Race->clip = Tank ? Tank_R : Car_R;
        S_Break->clip = CT_Break;
    }
    rearm(kEngineSilence, &Sound_CarTank::chk);
}

void Sound_CarTank::switchSources(bool enabled) {
    S_Race->setEnabled(enabled);
    S_Break->setEnabled(enabled);
}

COMPONENT(DinoFootStep, Component) {
    FIELDS(allow, FootStep, LeftFootP, RightFootP, Game_Pos_Rot);
    OPERATIONS(LeftFoot, RightFoot);
}

void DinoFootStep::leavePrint(const Ref<Object>& foot) {
    if (!allow) Game_Pos_Rot = spawn(FootStep, foot->position(), object().rotation());
}

COMPONENT(Spidy_Shedow, Component) { FIELDS(Spidy, Shedow); }

COMPONENT(myRot, Component) { FIELDS(Rot); }

void myRot::follow() {
    object().setRotation(Rot->rotation());
    // Queues itself again without delay, so the single call from `onEnable` keeps the copying
    // going.
    rearm(0, &myRot::follow);
}
