// The hero's walk along a car's chain of zones to its door.
#include "movement/cameras/free_look.h"
#include "movement/walking/hero_character.h"
#include "movement/walking/hero_control.h"
#include "openworld/hero/hero_motion.h"
#include "openworld/scene/records.h"
#include "platform/animation/animator.h"
#include "traversal/climbing/climb_input.h"
#include "traversal/climbing/open_world_climber.h"
#include "traversal/ropes/rope_throw.h"

namespace {

// Values a zone may carry in `DR_Number`. `readDoorZone` turns the number into four flags, so at
// most one of them is true; a number outside 0 to 3 leaves all four false, and the walk simply
// goes on.
enum DoorStep { kStart, kTurnForward, kTurnBack, kEnd };

}  // namespace

void HeroMotion::onTriggerEnter(physics::Collider& other) {
    // A collider with this tag must have a `KRV_Door_Right` beside it, because the result is
    // dereferenced unchecked.
    if (other.hasTag(DR_Tag)) readDoorZone(*other.sibling<KRV_Door_Right>());
}

void HeroMotion::onTriggerStay(physics::Collider& other) {
    // Reading the zone again while he stands in it brings the button back after `stop` has cleared
    // the fields. The qualified call bypasses the override in `TPC_Obj`, so a pickup or a hit is
    // not handled again for as long as contact lasts.
    if (!DR_Going) HeroMotion::onTriggerEnter(other);
}

void HeroMotion::onTriggerExit(physics::Collider& other) {
    if (!DR_Going && other.hasTag(DR_Tag)) showDoorButton(false);
}

void HeroMotion::readDoorZone(const KRV_Door_Right& zone) {
    Can_Drive_Traffic = isDriving();
    DR_Current = zone.DR_Current;
    DR_Next = zone.DR_Next;
    DR_Number = zone.DR_Number;
    DR_Start = DR_Number == kStart;
    DR_Turn_F = DR_Number == kTurnForward;
    DR_Turn_B = DR_Number == kTurnBack;
    DR_End = DR_Number == kEnd;
    if (DR_Start && DR_Current && !Can_Drive_Traffic) showDoorButton(true);
}

void HeroMotion::Btn_T2V_Door_Go() {
    setControlsEnabled(false);
    m_Rigidbody->stop();
    m_Animator->setBool("DoorRight", true);
    showDoorButton(false);
    DR_Going = true;
    _TPC_Cam_Free->Btn_Auto_CamF(true);
    callAfter(DR_Speed_Stop_Cam, &HeroMotion::Btn_Lock_Cam_Off);
    callAfter(DR_Speed_Stop, &HeroMotion::StopToDrive);
}

// He moves towards the next zone but turns to the rotation of the current one. Both speeds are per
// second: at a `DR_Speed_Move` of 2, a frame of 0.02 seconds moves him at most 0.04. Entering a
// further zone replaces both targets.
void HeroMotion::walkToDoor() {
    if (!DR_Going || !DR_Current) return;
    Object& hero = object();
    if (DR_Next)
        hero.setPosition(math::moveTowards(hero.position(), DR_Next->position(), DR_Speed_Move * timing::delta()));
    hero.setRotation(math::rotateTowards(hero.rotation(), DR_Current->rotation(), DR_Speed_Rot * timing::delta()));
    if (!DR_End) return;
    DR_Going = false;
    m_Animator->setBool("DoorRight", false);
    StopToDrive();
}

void HeroMotion::StopToDrive() {
    Can_Drive_Traffic = isDriving();
    // Once he sits in a vehicle, the walking controls stay as they are and the zone fields are
    // kept.
    if (Can_Drive_Traffic) return;
    stop();
    m_Animator->setBool("DoorRight", false);
    setControlsEnabled(true);
}

void HeroMotion::stop() {
    DR_Current = nullptr;
    DR_Next = nullptr;
    // This equals `kStart` although he may be in no zone, so `DR_Start` tells whether he is at the
    // start, not the number.
    DR_Number = kStart;
    DR_Going = false;
    DR_Start = false;
    DR_Turn_F = false;
    DR_Turn_B = false;
    DR_End = false;
    showDoorButton(false);
}

void HeroMotion::setControlsEnabled(bool enabled) {
    _TPC_control->setEnabled(enabled);
    _TPC_character->setEnabled(enabled);
    Instance_mpt->setEnabled(enabled);
    Instance_vfc_krv->setEnabled(enabled);
    Instance_tpi_krv->setEnabled(enabled);
}
