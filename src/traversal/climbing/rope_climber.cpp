#include "traversal/climbing/rope_climber.h"

#include "movement/walking/hero_control.h"
#include "platform/animation/animator.h"
#include "platform/physics/body.h"
#include "platform/render/line.h"
#include "traversal/climbing/open_world_climber.h"
#include "traversal/ropes/rope_pull.h"
#include "traversal/ropes/rope_swing.h"

COMPONENT(vFreeClimb_SA, SwingClimber) {
    FIELDS(hori, vert);
    OPERATIONS(TP_Cha_Con);
}

void vFreeClimb_SA::onCreate() {
    TP_Cha = sibling<TPC_RopeHandler>();
    TP_Con = sibling<ThirdPersonUserControlnew>();
    ground_ = LayerMask::of({"Ground"});
}

bool vFreeClimb_SA::CheckClimbCondictions() {
    processingLine_.info("{}", TP_Cha->Rope_Climb ? "_C_climb on if" : "_C_update else");
    return TP_Cha->Rope_Climb;
}

bool vFreeClimb_SA::isEngaged() const {
    const Ref<TPC_Rope> swing = sibling<TPC_Rope>();
    return holdsHero() || TP_Cha->Rope_Start || TP_Cha->Rope_Climb || (swing && swing->move2B);
}

Vec2 vFreeClimb_SA::readStick() {
    hori = input::axis("Horizontal");
    vert = input::axis("Vertical");
    TP_Cha->m_Animator->applyRootMotion = true;
    return {hori, vert};
}

/// Marks the log when the climb starts or stops going on, rather than in every frame of it.
void vFreeClimb_SA::chk(bool climbing) {
    constexpr int kMarkerLength = 83;
    if (markedAs_ == climbing) return;
    markedAs_ = climbing;
    logging::info("{:a<{}}", "", kMarkerLength);
}

void vFreeClimb_SA::TP_Cha_Con(bool enabled) { TP_Con->setEnabled(enabled); }

void vFreeClimb_SA::ClimbMovement() {
    if (!dragInfo.inDrag) return;
    SwingClimber::ClimbMovement();
    movingLine_.info("_C_ can climb move or not {}", text::boolean(canMoveClimb));
}

void vFreeClimb_SA::ApplyClimbMovement() {
    movementLine_.info("_C_ movenetm {}", math::length(input));
    SwingClimber::ApplyClimbMovement();
}

void vFreeClimb_SA::ApplyRootMotion() {
    TP_Cha->m_Animator->applyRootMotion = true;
    SwingClimber::ApplyRootMotion();
}

/// A hero who also has the open-world climber is on a building while this one holds him too, so that his camera,
/// powers and fall check behave as on any climb.
void vFreeClimb_SA::tellBuilding(bool onBuilding) const {
    if (const Ref<vFreeClimb_KRV> climber = sibling<vFreeClimb_KRV>()) climber->Btn_Check(onBuilding);
}

void vFreeClimb_SA::takeControl() {
    tellBuilding(true);
    TP_Con->setEnabled(false);
    TP_Cha->Rope_Climb = true;  // A zip enters directly, perhaps on a wall that has no trigger.
    SwingClimber::takeControl();
}

void vFreeClimb_SA::returnControl(bool wasHanging) {
    SwingClimber::returnControl(wasHanging);
    if (wasHanging) tellBuilding(false);
    TP_Cha->Btn_Cha_Con(true);
    TP_Cha->m_Jump = false;
    TP_Cha->endRopeClimb();
}

Climber::Rig vFreeClimb_SA::rig() const {
    return {TP_Cha->m_Animator, TP_Cha->m_Rigidbody, TP_Cha->m_Capsule, ground_};
}

float vFreeClimb_SA::grabPush() const { return TP_Cha->Input_Up_Down; }

bool vFreeClimb_SA::isGrounded() const { return TP_Cha->m_Grounded; }

bool vFreeClimb_SA::isWalking() const { return !dragInfo.inDrag; }

const Climber::Messages& vFreeClimb_SA::messages() const {
    static constexpr Messages kMessages{
        .wallFound = "_C_ Inside Valid point",
        .climbUpAsked = "_C_ Climp Up",
        .liningUp = "_C_ Climp Wall done",
    };
    return kMessages;
}
