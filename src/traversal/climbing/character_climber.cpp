/*
 * Joins the shared climbing code to a hero driven by `kits::Character` and `kits::CharacterInput`.
 * It hands the base class the hero's parts, stick and ground state, and switches both kit
 * components off while the climber has him and on again when he is given back. While he hangs, the
 * late frame step turns the camera and charges stamina, which can end the climb.
 */
#include "traversal/climbing/character_climber.h"

#include "platform/animation/animator.h"
#include "platform/kits/character/character.h"
#include "platform/kits/character/character_camera.h"
#include "platform/kits/character/character_input.h"
#include "platform/physics/body.h"

COMPONENT(vFreeClimb, SwingClimber) {}

void vFreeClimb::onCreate() {
    control_ = sibling<kits::CharacterInput>();
    character_ = sibling<kits::Character>();
    parts_ = {sibling<anim::Animator>(), sibling<physics::Body>(), sibling<physics::CapsuleCollider>(),
              character_->groundLayer};
}

bool vFreeClimb::CheckClimbCondictions() {
    if (character_ && character_->health > 0) return true;
    // A hero who dies on the wall is released here. `takeControl` had switched his walking
    // components off, so they are switched on again; the false result then stops this frame's
    // climbing moves.
    if (dragInfo.inDrag) {
        dropHold();
        onProgress(false);
        setWalking(true);
    }
    return false;
}

void vFreeClimb::onLateFrame() {
    if (!dragInfo.inDrag) return;
    control_->turnCamera();
    if (const Ref<kits::CharacterCamera> framing =
            control_->camera ? control_->camera->get<kits::CharacterCamera>() : nullptr) {
        framing->holdState(cameraState);
    }
    StaminaConsumption();
}

void vFreeClimb::StaminaConsumption() {
    character_->recoverStamina();
    // A cost of 0 means hanging is free, and an empty stamina does not end the climb.
    if (climbStaminaCost == 0) return;
    if (character_->stamina <= 0) {
        ExitClimb();
        return;
    }
    character_->reduceStamina(climbStaminaCost, true);
    // Set again in each frame that charges for hanging, so the delay starts over for as long as
    // the climb goes on.
    character_->staminaRecoveryDelay = staminaRecoveryDelay;
}

void vFreeClimb::chk(bool climbing) {
    if (!GP_ZelkaTown && ClimbWatcher::current) ClimbWatcher::current->Chk_Climb(climbing);
}

void vFreeClimb::ClimbJump() {
    Climber::ClimbJump();
    if (jumpClimbStaminaCost <= 0) return;
    character_->reduceStamina(jumpClimbStaminaCost, false);
    character_->staminaRecoveryDelay = staminaRecoveryDelay;
}

void vFreeClimb::takeControl() {
    setWalking(false);
    SwingClimber::takeControl();
}

void vFreeClimb::returnControl(bool wasHanging) {
    // The reverse of `takeControl`: the base finishes first and walking comes back last, after the
    // jump flag and any climb-up speed are cleared, so the character does not resume with them.
    SwingClimber::returnControl(wasHanging);
    JumpingBuildExit = true;
    character_->jumping = false;
    if (inClimbUp) character_->verticalVelocity = 0;
    setWalking(true);
}

void vFreeClimb::setWalking(bool walking) {
    if (character_) character_->setEnabled(walking);
    control_->setEnabled(walking);
}

Climber::Rig vFreeClimb::rig() const { return parts_; }

Vec2 vFreeClimb::readStick() { return {control_->horizontal(), control_->vertical()}; }

float vFreeClimb::grabPush() const { return character_->input().z; }

bool vFreeClimb::isGrounded() const { return character_->grounded; }

// Reads the same switch that `setWalking` writes. `Climber::onRootMotion` leaves the body alone
// while it is on.
bool vFreeClimb::isWalking() const { return control_->enabled(); }

const Climber::Messages& vFreeClimb::messages() const {
    // Every message stays null, so `say` writes nothing. It is static because the caller gets a
    // reference.
    static constexpr Messages kSilent;
    return kSilent;
}
