// The climber's frame cycle and the helpers that its moves share.
#include "traversal/climbing/climber.h"

#include "platform/animation/animator.h"
#include "traversal/climbing/probes.h"

COMPONENT(Climber, Component) {
    FIELDS(handTarget, draggableWall, obstacle, moveUsingRootMotion, climbSpeed, autoClimbEdge, climbEdgeInput);
    FIELDS(enterExitInput, climbJumpInput, cameraState, climbStaminaCost, jumpClimbStaminaCost, staminaRecoveryDelay);
    FIELDS(minSurfaceAngle, maxSurfaceAngle, draggableTags, climbEnterSpeed, climbEnterMaxDistance, lastPointDistanceH);
    FIELDS(lastPointDistanceVUp, lastPointDistanceVDown, offsetHandTarget, offsetBase, climbUpMinThickness);
    FIELDS(climbUpMinSpace, climbJumpDistance, climbJumpDepth, climbUpHeight, offsetHandPositionL, offsetHandPositionR);
    FIELDS(animatorStateHierarchy, debugRays, debugClimbMovement, debugClimbUp, debugClimbJump, debugBaseRotation);
    FIELDS(debugHandIK, onEnterClimb, onExitClimb);
    FIELDS(dragInfo, canMoveClimb, inClimbUp, inClimbJump, inAlingClimb, inClimbEnter, upPoint, input, ikWeight);
    FIELDS(lHandPos, rHandPos, jumpPoint, rotationTransition, lastRotation);
    OPERATIONS(EnterClimb, ExitClimb, IsValidPoint, IsInLayerMask, CheckClimbCondictions, StaminaConsumption);
}

void Climber::onFrame() {
    // Leaves `input` and the animator untouched, because the climber that is engaged may be
    // driving the same animator.
    if (anotherIsEngaged()) return;
    if (!CheckClimbCondictions()) {
        input = {};
        if (rig().animator) setMoveFloats({});
        return;
    }
    const Vec2 stick = readStick();
    input = {stick.x, 0, stick.y};
    // Without an animator the stick is still read into `input`, but no move is worked out.
    if (!rig().animator) return;
    ClimbHandle();
    ClimbJumpHandle();
    ClimbUpHandle();
    // Comes last so that the animator hears of a grab or release made by the steps above in the
    // same frame.
    reportHanging();
}

bool Climber::holdsHero() const { return dragInfo.inDrag || inClimbUp || inClimbJump || inClimbEnter; }

bool Climber::anotherIsEngaged() const {
    for (const Ref<Climber>& climber : object().getAll<Climber>()) {
        // The list includes this climber, which must not shut itself out.
        if (climber.get() != this && climber->isEngaged()) return true;
    }
    return false;
}

/// Lets the graph find its way into and out of the hang, whatever else it was playing.
void Climber::reportHanging() const {
    anim::Animator& animator = *rig().animator;
    if (animator.hasParameter("Hanging")) animator.setBool("Hanging", dragInfo.inDrag);
}

void Climber::onRootMotion() {
    // While something else moves the hero, the animation must not move him too.
    if (isWalking() || isPulled()) return;
    climbEnterGrounded = isInState("EnterClimbGrounded");
    climbEnterAir = isInState("EnterClimbAir");

    // The order of the branches decides: a jump goes before a climb-up, and an entry from the air
    // gives way to climbing movement as soon as `canMoveClimb` is set.
    if (dragInfo.inDrag && canMoveClimb && !inClimbUp && !inClimbJump && !climbEnterGrounded) {
        ApplyClimbMovement();
    } else if (inClimbJump) {
        ApplyClimbJump();
    } else if (inClimbUp) {
        ApplyRootMotion();
    } else if (dragInfo.inDrag && (climbEnterGrounded || climbEnterAir)) {
        say(messages().entryStep);
        // True makes the check ignore the stick while the entry animation plays.
        CheckClimbUp(true);
        ApplyRootMotion();
    }
}

void Climber::ApplyRootMotion() {
    const anim::Animator& animator = *rig().animator;
    object().setPose(animator.rootPosition(), animator.rootRotation());
    // The animation has set the whole pose, so the next climbing movement eases in from zero
    // again.
    posTransition = 0;
}

bool Climber::IsValidPoint(Vec3 normal, const std::string& tag) const {
    constexpr float kRounding = 1e-3f;
    // A floor measures 0 degrees, an upright wall 90 and a ceiling 180, so the default limits of
    // 30 and 160 pass just the wall. The small margin keeps a surface right on a limit from
    // failing by rounding: 29.9995 still passes.
    const float angle = math::angle(normal, math::kUp);
    return draggableTags.contains(tag) && angle >= minSurfaceAngle - kRounding && angle <= maxSurfaceAngle + kRounding;
}

bool Climber::IsInLayerMask(int layer, LayerMask mask) const { return mask.has(layer & (layers::kCount - 1)); }

bool Climber::isClimbable(const physics::Hit& found) const {
    // Checks the tag alone, whatever the slope; `isValidHit` checks the slope as well. The hit is
    // tested first because a miss has no object to ask.
    return found && draggableTags.contains(found.object()->tag());
}

bool Climber::isValidHit(const physics::Hit& found) const {
    return found && IsValidPoint(found.normal, found.object()->tag());
}

physics::Hit Climber::probe(const vLine_KRV& line, LayerMask mask, bool topic) const {
    line.Draw(0, debugRays && topic);
    // Overwrites `hit` although the method is const, so a caller that needs a result beyond the
    // next probe must keep the returned copy.
    hit = physics::linecast(line.p1, line.p2, {mask, physics::Triggers::Skip, &object()});
    return hit;
}

physics::Hit Climber::rayFrom(Vec3 origin, Vec3 direction, float length, LayerMask mask, bool topic) const {
    return probe({origin, origin + direction * length}, mask, topic);
}

Vec3 Climber::handTargetPosition() const {
    const Vec3 hands = handTarget->localPosition();
    // Drops the forward offset, which puts the point level with the hands but in the body's own
    // plane.
    return object().pointToWorld({hands.x, hands.y, 0});
}

// Turns the hands' offset with the body and takes it off the point. Unrotated, with hands at (0,
// 1.5, 0.3), a point at (4, 5, 6) puts the body at (4, 3.5, 5.7).
Vec3 Climber::bodyPositionFor(Vec3 point) const { return point - object().rotation() * handTarget->localPosition(); }

float Climber::radius() const { return rig().capsule->localRadius(); }

float Climber::height() const { return rig().capsule->localHeight(); }

bool Climber::isInState(std::string_view name) const {
    // The full path must match: a hierarchy of "Base.Climb" and the name "EnterClimbAir" ask for
    // "Base.Climb.EnterClimbAir".
    return rig().animator->state().isNamed(fmt::format("{}.{}", animatorStateHierarchy, name));
}

void Climber::setMoveFloats(Vec2 move, float damping) const {
    anim::Animator& animator = *rig().animator;
    animator.dampFloat("InputHorizontal", move.x, damping, timing::delta());
    animator.dampFloat("InputVertical", move.y, damping, timing::delta());
}

void Climber::say(const char* message) {
    // Null is how a climber leaves a moment unlogged. Passing the text as an argument keeps braces
    // in it from being read as a format.
    if (message) logging::info("{}", message);
}
