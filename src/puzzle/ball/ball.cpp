/*
 * Moves the ball along the waypoints that the controller collects, and reports the win. The
 * controller sets `move` once the list is complete; from then on each frame asks for a delayed
 * step, until the last waypoint is reached. The goal then stops the run, finishes the level and
 * starts the timer that opens the dialog.
 */
#include "puzzle/ball/ball.h"

#include "platform/render/sprite.h"
#include "puzzle/controller.h"
#include "puzzle/flow/sound.h"

namespace {

constexpr float kStartDelay = 1.4f;
constexpr float kDialogDelay = 1.2f;
// A squared distance: arrival means within 0.00001 units.
constexpr float kArrivalSquared = 1e-10f;

GameManager_RollBall& controller() { return *GameManager_RollBall::instance; }

}  // namespace

COMPONENT(Ball, Component) {
    FIELDS(org, rnd, Horn, Race, Win, move, waypoints, movSpeed, turnSpeed, timer, target, direction, rotGoal);
    OPERATIONS(AddWaypoint, ClearWaypoints, chk, FollowPath);
}

bool Ball::isAt(const Object& mover, Vec3 position) {
    return math::lengthSquared(mover.position() - position) < kArrivalSquared;
}

void Ball::onEnable() {
    rnd = rng::range(0, org.count());
    sibling<render::Sprite>()->picture = org[rnd];
}

void Ball::onFrame() {
    if (move) run();
    if (!controller().goalAchieved) return;
    if (timer < kDialogDelay) timer += timing::delta();
    // Repeats every frame from then on; the controller returns early while the dialog is open.
    if (timer >= kDialogDelay) controller().ShowLevelCompletedDialog(controller().stars);
}

void Ball::run() {
    if (!targetWaypoint) {
        // The list must not be empty here: the controller adds a tile before it sets `move`.
        targetWaypoint = waypoints[0];
        show(Horn);
    }
    chk();
    if (targetWaypointNum != waypoints.count() - 1 || !isAt(object(), targetWaypoint->position())) return;

    if (!std::exchange(controller().goalAchieved, true)) SoundManager::play(&SoundManager::goalSound);
    move = false;
    show(Win);
    controller().FinishLevel();
}

void Ball::chk() { callAfter(kStartDelay, &Ball::FollowPath); }

void Ball::FollowPath() {
    const Vec3 place = targetWaypoint->position();
    object().setPosition(math::moveTowards(object().position(), place, movSpeed * timing::delta()));
    if (isAt(object(), place) && targetWaypointNum < waypoints.count() - 1) {
        targetWaypoint = waypoints[++targetWaypointNum];
    }
    // Steps asked for before the goal still come in for up to 1.4 seconds after it; with `move`
    // false by then, they hide the trail.
    for (const Ref<Object>& trail : {Race, object().child(0), object().child(1)}) setShown(trail, move);
}

void Ball::onTriggerEnter2d(physics2d::Collider& other) {
    Object& touched = other.object();
    if (touched.hasTag(kStarTag) && !controller().goalAchieved) {
        hide(touched);
        ++controller().stars;
        SoundManager::play(&SoundManager::scoreSound);
    } else if (touched.hasTag("RotateLeft")) {
        object().lookAt(touched.position());
        object().setRotation(math::slerp(object().rotation(), touched.rotation(), turnSpeed));
    }
}
