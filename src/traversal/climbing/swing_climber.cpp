/*
 * Turns the start, progress and end of a climb into flags, animator parameters and calls of `chk`,
 * while the subclass supplies the rig.
 */
#include "traversal/climbing/swing_climber.h"

#include "platform/animation/animator.h"

COMPONENT(SwingClimber, Climber) {
    FIELDS(GP_ZelkaTown, JumpingBuild, JumpingBuildExit, Pkg_C);
    OPERATIONS(chk);
}

SwingClimber::SwingClimber() {
    climbSpeed = 1;
    animatorStateHierarchy = "Base Layer.Actions.FreeClimb";
}

void SwingClimber::ClimbMovement() {
    if (!dragInfo.inDrag) return;
    Climber::ClimbMovement();
    climbingLine_.info("{}This Time_Climb_{}", logPrefix(), text::boolean(Pkg_C));
}

void SwingClimber::onProgress(bool climbing) {
    progressLine_.info("{}Value of canMoveClimb == {}", logPrefix(), text::boolean(canMoveClimb));
    // Set before `chk` runs, so an override already finds the new state in `Pkg_C`.
    Pkg_C = climbing;
    chk(climbing);
}

void SwingClimber::takeControl() {
    rig().animator->setBool("IsGrounded", true);
    JumpingBuild = true;
}

void SwingClimber::returnControl(bool wasHanging) {
    JumpingBuild = false;
    if (inClimbUp) rig().animator->setFloat("GroundDistance", 0);
    // A hero let go in mid-climb gets one closing report; without it `Pkg_C` would stay true after
    // the climb.
    if (wasHanging && Pkg_C) onProgress(false);
}

std::optional<float> SwingClimber::exitDistance(bool leaning) {
    if (!leaning) return {};
    return rig().capsule->localRadius();
}
