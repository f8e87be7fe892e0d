/*
 * Turns the held aim button into an override of the character's movement. While it lasts, each
 * physics step sets the animator's speed to zero and turns the body to the camera's facing.
 */
#include "movement/behaviours/aim_behaviour.h"

#include "movement/cameras/orbit_camera.h"
#include "platform/input/input.h"

COMPONENT(AimBehaviourBasic, GenericBehaviour) { FIELDS(aimButton, crosshair, aimPivotOffset, aimCamOffset, aim); }

void AimBehaviourBasic::onFrame() {
    setAiming(input::buttonHeld(aimButton) && !behaviourManager->GetTempLockStatus(behaviourCode));
}

void AimBehaviourBasic::setAiming(bool aiming) {
    // This runs every frame, so only a change may pass; the override and camera offsets are then
    // set once and undone once, also on disabling.
    if (aiming == aim) return;
    aim = aiming;
    canSprint = !aim;
    setShown(crosshair, aim);
    const Ref<OrbitCamera> camera = OrbitCamera::on(behaviourManager->playerCamera);
    if (aim) {
        behaviourManager->OverrideWithBehaviour(this);
        if (camera) camera->SetTargetOffsets(aimPivotOffset, aimCamOffset);
    } else {
        behaviourManager->RevokeOverridingBehaviour(this);
        if (camera) camera->ResetTargetOffsets();
    }
}

void AimBehaviourBasic::LocalFixedUpdate() {
    animator()->setFloat(speedFloat, 0);
    behaviourManager->SetLastDirection(behaviourManager->playerCamera->forward());
    behaviourManager->Repositioning();
}
