/*
 * Moves the two kinds of enemy that approach the player, and reports when they are close enough to
 * shoot. The walker lets a navigation agent plan the way and passes its velocity to the character,
 * which does the moving; the flyer steers its physics body directly. Enemy reads PlayerInRange and
 * reachedTarget from them. Both look for a new target when the player's form is put away.
 */
#include "city/enemies/steering.h"

#include "city/enemies/enemy.h"
#include "city/forms/player_form.h"
#include "city/level/city_controller.h"
#include "movement/walking/hero_character.h"
#include "platform/navigation/agent.h"
#include "platform/physics/body.h"

COMPONENT(AICharacterControlnew, Component) {
    FIELDS(target, PlayerInRange, enemy);
    OPERATIONS(SetTarget);
}

void AICharacterControlnew::onStart() {
    agent = object().getInChildren<nav::Agent>();
    // The robot's facing is set outside the agent, as in onFrame's turn towards the player.
    agent->turnsObject = false;
    character = sibling<ThirdPersonCharacternew>();
    enemy = sibling<Enemy>();
}

void AICharacterControlnew::onFrame() {
    if (!target || !target->active()) target = city::game().Main_Player;
    // A web pins the body, which the agent would otherwise carry on.
    agent->stopped = sibling<physics::Body>()->isKinematic();
    agent->setDestination(target->position());
    const Vec3 toTarget = target->position() - object().position();
    // Height counts in the straight distance: 6 away and 8 up makes 10, in range for a stopping
    // distance of 10. Arriving at the end of the route counts as well.
    PlayerInRange = math::length(toTarget) <= agent->stoppingDistance || agent->hasArrived();
    // In range the character still gets its call, with no movement, so that it comes to a stand.
    character->Move(PlayerInRange ? math::kZero : agent->desiredVelocity(), false, false);
    // The height difference is left out, so the robot does not tilt towards a player above it.
    if (PlayerInRange) object().lookAt(object().position() + math::flat(toTarget));
}

COMPONENT(FlyingEnemyAI, Component) {
    FIELDS(MoveSpeed, accelerateTime, Acceleration, turnSpeed, Player, StoppingDistance, velocityDropRate, isActive,
           isAccelerating, accelerateActiveTime, guideRotation, isTargetTracking, reachedTarget, distanceToPlayer);
    OPERATIONS(ActivateFlight);
}

void FlyingEnemyAI::onStart() {
    findPlayer();
    ActivateFlight();
}

// Opens a new window of acceleration without resetting MoveSpeed. With the defaults, 8 grows to
// about 11 in 3 seconds, and another activation would build on that.
void FlyingEnemyAI::ActivateFlight() {
    isActive = isTargetTracking = true;
    accelerateActiveTime = timing::now();
}

void FlyingEnemyAI::findPlayer() {
    // The leading colons name the class, which the member Player would otherwise hide. If no form
    // is found, the old target stays.
    if (const auto form = scenes::findFirst<::Player>()) Player = form->object();
}

void FlyingEnemyAI::onFrame() {
    // A form that was put away is gone as well.
    if (!Player || !Player->active()) findPlayer();
    if (!Player) return;
    // Measured before advance, which compares it with StoppingDistance.
    if (isActive) distanceToPlayer = math::distance(object().position(), Player->position());
    advance();
    turn();
}

void FlyingEnemyAI::advance() {
    isAccelerating = timing::now() - accelerateActiveTime <= accelerateTime;
    if (isActive && isAccelerating) MoveSpeed += Acceleration * timing::delta();
    reachedTarget = distanceToPlayer <= StoppingDistance;
    Vec3& velocity = sibling<physics::Body>()->velocity;
    // Near the target the speed fades frame by frame: 10 becomes 9, then 8.1. Otherwise it is set
    // afresh along the nose, so the craft flies where turn has pointed it.
    velocity = reachedTarget ? velocity * velocityDropRate : object().forward() * MoveSpeed;
}

// Turns towards the direction found in the previous frame, then works out the next one. Only the
// yaw is kept, so the craft stays level even when the player is far below. At 50 degrees a second,
// a frame of 0.02 seconds turns it by 1 degree at most.
void FlyingEnemyAI::turn() {
    Object& craft = object();
    if (isTargetTracking) {
        const Quat turned = math::rotateTowards(craft.rotation(), guideRotation, turnSpeed * timing::delta());
        craft.setEulerAngles({0, math::eulerAngles(turned).y, 0});
    }
    guideRotation = math::lookRotation(Player->position() - craft.position(), craft.up());
}
