/*
 * Props turn a trigger contact, their own start or an outside call into a clip, an animator value
 * or a short timeline. Do_Gass finishes by calling the fire film through CutScene_Fire::InsT,
 * which must be set by then, 11 seconds after the start.
 */
#include "rescue/films/actors/props.h"

#include "platform/animation/animator.h"
#include "platform/animation/clip_player.h"
#include "rescue/films/city/fire_films.h"
#include "rescue/films/hand_over.h"

using namespace films;

COMPONENT(HitAnimal, Component) {}
COMPONENT(Hitcar, Component) {}
COMPONENT(CutScene_Accident, Component) {}
COMPONENT(Do_Gass, Timeline) { FIELDS(Smg, Fire, BigFire, Blast); }
COMPONENT(ManThings, Timeline) {
    FIELDS(Fire);
    OPERATIONS(Fall, InstP);
}
COMPONENT(Ele_Wait, Component) { FIELDS(Ele, time_); }
COMPONENT(AnimSpeedAdjustment, Component) { FIELDS(animName, animSpeed); }

void HitAnimal::onTriggerEnter(physics::Collider& other) {
    if (other.hasTag("DrivingCar")) playClip(other.object().child(0), "Death");
}

void Hitcar::onTriggerEnter(physics::Collider& other) {
    if (other.hasTag("DrivingCar")) animatorOf(other.object())->setInt("Count", 2);
}

void Do_Gass::onStart() {
    show(Smg);
    play({
        {3, "Ca1", [this] { show(Fire); }},
        {3, "Ca2", [this] { show(BigFire); }},
        {3, "Ca3", [this] { show(Blast); }},
        {2, "Ca4",
         [this] {
             // The smoke and both fires stay on; the blast alone is taken away.
             hide(Blast);
             CutScene_Fire::InsT->NextW();
         }},
    });
}

// Sets the flag at once and, under an active parent, a second time after 1.5 seconds. The object
// must have a parent.
void ManThings::Fall() {
    const auto fall = [this] { setFlag(object(), "Fall", true); };
    fall();
    show(Fire);
    if (object().parent()->active()) play({{1.5f, "OnPanel", fall}});
}

void ManThings::InstP() { requestSkip(); }

void Ele_Wait::wait() { playClip(Ele, "Attack"); }

void AnimSpeedAdjustment::onStart() { clipsOf(object())->setClipSpeed(animName, animSpeed); }
