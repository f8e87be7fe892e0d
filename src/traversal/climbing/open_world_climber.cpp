/*
 * Connects climbing to the third-person controls, the rope and the camera. Taking hold disables
 * the character controller and letting go enables it again; isWalking reads that same switch, so
 * it also decides whether the jump, climb-up and hand code runs. TP_Input is set in onCreate and
 * must be there before rig, isGrounded or isWalking is called. The rope thrower is reached through
 * its shared Instance, which must exist before he takes hold or lets go.
 */
#include "traversal/climbing/open_world_climber.h"

#include "movement/cameras/free_look.h"
#include "movement/walking/hero_character.h"
#include "movement/walking/hero_control.h"
#include "platform/animation/animator.h"
#include "platform/physics/body.h"
#include "traversal/climbing/climb_input.h"
#include "traversal/ropes/rope_throw.h"

COMPONENT(vFreeClimb_KRV, Climber) {
    FIELDS(TP_Input, hori, Verti, groundValue, ClimbWithRope);
    OPERATIONS(EnterCustom, Btn_Check);
}

namespace {

constexpr float kRopePush = 0.5f;  ///< The stick push that a rope's arrival stands for.
constexpr float kLeaningExit = 3;  ///< Metres from the wall.
constexpr float kUprightExit = 2;

}  // namespace

vFreeClimb_KRV::vFreeClimb_KRV() { animatorStateHierarchy = "Base Layer.FreeClimb"; }

void vFreeClimb_KRV::onCreate() {
    Instance = this;
    TP_Input = sibling<ThirdPersonInput_KRV>();
}

void vFreeClimb_KRV::onPhysicsStep() {
    hori = input::axis("Horizontal");
    Verti = input::axis("Vertical");
}

// Without a character controller the hold is dropped through dropHold rather than ExitClimb,
// because returnControl would need that controller.
bool vFreeClimb_KRV::CheckClimbCondictions() {
    if (TP_Input->cc) return true;
    dropHold();
    TP_Input->setEnabled(true);
    return false;
}

// Called for a rope's arrival. The search starts behind the hands, since he may already be
// touching the wall. If he can't grab, for example within two seconds of the last exit, and isn't
// already hanging with a free way to move, the throw is ended and the controls are given back.
void vFreeClimb_KRV::EnterCustom() {
    ClimbWithRope = true;
    input.z = kRopePush;
    if (!dragInfo.inDrag) findWall(kProbeSetback);
    if (canGrab()) {
        logging::info("FC_ Enter.....2");
        takeHold();
    } else if (!dragInfo.inDrag || !canMoveClimb) {
        my_RopeThrow::Instance->throwRopeChk = false;
        my_RopeThrow::Instance->Btn_Enable_Control();
    }
}

void vFreeClimb_KRV::Btn_Check(bool onBuilding) {
    logging::info("FC_ B {}", onBuilding ? "In" : "Out");
    TP_Input->Building_In_Out = onBuilding;
}

// Sets Building_In_Out, which ApplyClimbMovement needs for its ground check. A rope flight still
// going on is finished here, so that isPulled doesn't keep the climb-up and the hands switched
// off.
void vFreeClimb_KRV::takeControl() {
    Btn_Check(true);
    if (FreeLookCamnew::flcn_Inst) FreeLookCamnew::flcn_Inst->Btn_Auto_CamF(false);
    my_RopeThrow& thrower = *my_RopeThrow::Instance;
    thrower.throwRopeChk = false;
    if (thrower.isInAir) thrower.ExtraWork();
    TP_Input->cc->setEnabled(false);
    TP_Input->userControl->OffControl = true;
    TP_Input->m_Animator->setBool("OnGround", true);
}

// Undoes takeControl in full, whether or not he was hanging. inClimbEnter is cleared here as well,
// since an exit can come in the middle of EnterClimbAlignment.
void vFreeClimb_KRV::returnControl(bool /*wasHanging*/) {
    Btn_Check(false);
    TP_Input->isJumping = false;
    TP_Input->cc->setEnabled(true);
    TP_Input->userControl->setEnabled(true);
    TP_Input->userControl->OffControl = false;
    my_RopeThrow::Instance->throwRopeChk = false;
    canMoveClimb = false;
    inClimbEnter = false;
    ClimbWithRope = false;
}

// Gives a distance in every case, so stepOffWall always moves him. After a rope from a building he
// lands just one capsule radius from the grab point instead of 2 or 3 metres.
std::optional<float> vFreeClimb_KRV::exitDistance(bool leaning) {
    logging::info("FC_ Exit--- {}", leaning ? "Top" : "Down");
    if (my_RopeThrow::Instance->RopeFromBuilding) return TP_Input->_capsuleCollider->localRadius();
    return leaning ? kLeaningExit : kUprightExit;
}

/// The hang ends whatever the probes will find, so a climb-up that fails drops him.
void vFreeClimb_KRV::onClimbUpAsked() {
    my_RopeThrow::Instance->Btn_Enable_Control();
    Btn_Check(false);
    inClimbEnter = false;
    ClimbWithRope = false;
    dragInfo.inDrag = false;
}

void vFreeClimb_KRV::ApplyClimbMovement() {
    // A height equal to groundValue counts as ground. returnControl clears Building_In_Out, so the
    // exit isn't repeated until he takes hold again.
    if (TP_Input->Building_In_Out && object().position().y <= groundValue) {
        logging::info("FC_ Exit.....My");
        ExitClimb();
    }
    Climber::ApplyClimbMovement();
}

void vFreeClimb_KRV::ApplyClimbJump() {
    logging::info("FC_ InClimb els if {}", text::boolean(inClimbJump));
    const bool playing = TP_Input->m_Animator->state().isNamed(animatorStateHierarchy + "ClimbJump");
    logging::info("FC_ Jump Animation {}", text::boolean(playing));
    Climber::ApplyClimbJump();
}

// Put together anew on each call, so a part replaced in TP_Input is picked up at once.
Climber::Rig vFreeClimb_KRV::rig() const {
    const ThirdPersonInput_KRV& parts = *TP_Input;
    return {parts.m_Animator, parts._rigidbody, parts._capsuleCollider, parts.groundLayer};
}

bool vFreeClimb_KRV::isGrounded() const { return TP_Input->cc->m_Grounded; }

// A missing controller counts as walking, which keeps the climbing handlers idle.
bool vFreeClimb_KRV::isWalking() const { return !TP_Input->cc || TP_Input->cc->enabled(); }

bool vFreeClimb_KRV::isPulled() const { return my_RopeThrow::Instance->isInAir; }

const Climber::Messages& vFreeClimb_KRV::messages() const {
    static constexpr Messages kMessages{
        .wallFound = "FC_ Can Go ",
        .grabbed = "FC_ Enter.....1",
        .entered = "FC_ Enter.....3",
        .letGo = "FC_ Exit.....1",
        .climbedDown = "FC_ Exit.....2",
        .climbedUp = "FC_ Exit.....3",
        .exited = "FC_ Exit.....4",
        .entryStep = "FC_ climb Up else",
        .climbUpChecked = "FC_ climbUp OutSide  ",
        .climbUpAsked = "FC_ climb Up Inside",
        .lowCeiling = "FC_ Crouching",
        .jumpAlong = "FC_ else if ",
        .jumpAcross = "FC_ if jump",
        .jumpPlaying = "FC_ Jump apply",
        .jumpFlying = "FC_ Jump apply position",
        .jumpLanded = "FC_ Jump apply rotation",
        .jumpWallFound = "FC_ Jump apply else",
    };
    return kMessages;
}
