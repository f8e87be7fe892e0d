// A traffic driver's eyes, pedals and wheel.

#include "openworld/traffic/driver.h"

#include "openworld/traffic/manager.h"
#include "openworld/traffic/roads.h"
#include "platform/audio/source.h"
#include "platform/physics/queries.h"

namespace {

/// A ray to the front, and how long the driver waits when it finds something too close.
struct Feeler {
    float offset;  ///< -1 starts at the left, 1 at the right.
    float sideways;
    float forward;
    float tooClose;
    float shortestWait;
    float longestWait;
};

constexpr Feeler kFeelers[] = {
    {-1, -1, 7, 0.5f, 2, 5}, {0, 0, 10, 5, 5, 10},     {1, 1, 7, 0.5f, 2.5f, 5},
    {-1, -3, 6, 0.5f, 2, 5}, {1, 3, 6, 0.5f, 2.5f, 5},
};

constexpr float kWidestSlope = 0.5f;  // Of the feelers: sideways over forward.
constexpr float kFeelerThickness = 0.05f;
constexpr float kMiddleFeelerRadius = 0.5f;
constexpr float kPressureRange = 10;
constexpr float kSlowsAbove = 10;
constexpr float kSameDirection = 0.5f;  // Of the rotations' dot product.
constexpr float kBackOffAfter = 3;
constexpr float kDriveOnAfter = 1;

constexpr float kStoppingPedal = -1;  // Full pedal against the way it rolls, while it still rolls.
constexpr float kRolling = 1;         // Speed on the dial below which the pedal against it would put it in reverse.

constexpr float kSpeedPerThrottle = 50;
constexpr float kSpeedPerBackThrottle = -100;
constexpr float kDegreesPerPressure = 50;
constexpr float kSwerveRise = 5;
constexpr float kSwerveFall = 10;
constexpr float kFullLockBearing = 60;
constexpr float kFullLockBearingBacking = -40;
constexpr float kWidestBearing = 65;
constexpr float kHalfLane = 1.75f;  // A swerve may take it to the outer edge of the outermost lane, no further.
constexpr float kNearestAim = 1;    // Metres ahead at which a node beside or behind it is taken to be.
constexpr float kInstantSteerSpeed = 3;

}  // namespace

COMPONENT(AIVehicle, Component) {
    FIELDS(vehicleStatus, AIActive, HitBox, Ai_Collect, Ai_Collect_Obj, forwardSpeed, steerSpeed, nextNodeDistance,
           rayCastLentgh, rayCastBackLentgh, rayCastAngle, raycastPoint, layerMask, Police_Come, DisTance_xXx, player);
    FIELDS(currentNode, lastNode, nextNode, nodeComponenet, wayMove, myStatue, trafficStop, oneWay, widthDistance,
           minWidthDistance, maxWidthDistance, randomWays, wayActive, waysActive);
    FIELDS(AIAccel, AISteer, AIBrake, currentFwdSpeed, targetAngle, raycastSteer, RearGear, waitingTime, stopTimer,
           hittingTimer);
    FIELDS(vehicleSpeed, horn, automaticGear, neutralGear, currentGear, motorRPM, powerShift);
    OPERATIONS(Btn_Ai_Collector, AIControl, widthDistanceRefrash, RandomWay);
}

void AIVehicle::Btn_Ai_Collector(bool on) {
    Ai_Collect = on;
    setShown(Ai_Collect_Obj, on);
}

void AIVehicle::onStart() {
    player = AIContoller::manager->player;
    currentFwdSpeed = forwardSpeed;
    AIActive = vehicleStatus == VehicleStatus::AI;
    const Ref<Node> node = currentNode ? currentNode->get<Node>() : nullptr;
    if (AIActive && !Police_Come && node && node->mode == road::kOneWay) oneWay = true;
}

void AIVehicle::onFrame() {
    if (!AIActive) return;
    raycastSteer = math::smoothStep(raycastSteer, 0, kSwerveFall * timing::delta());
    AIBrake = trafficStop = false;
    currentFwdSpeed = forwardSpeed;

    const Surroundings around = feelAround();
    if (math::distance(object().position(), player->position()) < DisTance_xXx) AIBrake = true;
    if (RearGear) waitOrBackOff(around.blocked);
    setThrottle(around);
    setSteering(around);
    AIControl();

    if (!nextNode) return;
    const Vec3 goal = object().pointToLocal(nextNode->position()) + math::kRight * widthDistance;
    const float bearing = std::atan2(goal.x, goal.z) * math::kRadToDeg;
    targetAngle = math::clamp(bearing + swerveWithinRoad(), -kWidestBearing, kWidestBearing);
}

// The feelers' swerve, cut to what keeps its aim on the road beside the node it makes for: any touch of a feeler
// is worth a full lock, which would otherwise take it over the kerb.
float AIVehicle::swerveWithinRoad() const {
    Ref<Node> road = nextNode->get<Node>();
    if (!road) road = nodeComponenet;
    if (!road) return raycastSteer;
    const Vec3 node = object().pointToLocal(nextNode->position());
    const float ahead = std::max(node.z, kNearestAim);
    const float edge = std::max(road->widthDistance, std::abs(widthDistance)) + kHalfLane;
    const auto bearingAt = [&](float sideways) { return std::atan2(node.x + sideways, ahead) * math::kRadToDeg; };
    const float lane = bearingAt(widthDistance);
    return math::clamp(raycastSteer, bearingAt(-edge) - lane, bearingAt(edge) - lane);
}

// One test of the box round all the feelers, which on an open road spares casting them.
bool AIVehicle::isAnythingAhead() const {
    const float spread = std::min(kWidestSlope * rayCastAngle, rayCastLentgh);
    const Vec3 halfSize{1 + spread, kFeelerThickness, rayCastLentgh / 2};
    const Vec3 middle = raycastPoint->pointToWorld(math::kForward * halfSize.z);
    const physics::Filter obstacles{layerMask, physics::Triggers::Skip, &object()};
    return !physics::overlapBox(middle, halfSize, raycastPoint->rotation(), obstacles).empty();
}

AIVehicle::Surroundings AIVehicle::feelAround() {
    Surroundings around;
    const Object& eyes = *raycastPoint;
    const auto look = [&](float offset, float sideways, float forward) {
        const Vec3 direction = eyes.directionToWorld({sideways * rayCastAngle, 0, forward * rayCastLentgh});
        const Vec3 start = eyes.pointToWorld(math::kRight * offset);
        const physics::Filter obstacles{layerMask, physics::Triggers::Skip, &object()};
        // The middle feeler is thick enough to close the gaps between it and the side ones, through which a person
        // standing a little off its line would not be felt before the bumper reached him.
        physics::Hit hit = offset == 0 && sideways == 0 && forward > 0
                               ? physics::sphereCast(start, kMiddleFeelerRadius, direction, rayCastLentgh, obstacles)
                               : physics::raycast(start, direction, rayCastLentgh, obstacles);
        if (hit) {
            around.blocked = true;
            queueBehind(hit);
        }
        return hit;
    };

    for (const Feeler& feeler : isAnythingAhead() ? std::span<const Feeler>(kFeelers) : std::span<const Feeler>()) {
        const physics::Hit hit = look(feeler.offset, feeler.sideways, feeler.forward);
        if (!hit) continue;
        if (feeler.offset < 0) around.leftPressure = kPressureRange - hit.distance;
        if (feeler.offset > 0) around.rightPressure = hit.distance - kPressureRange;
        if (feeler.offset != 0 && vehicleSpeed > kSlowsAbove) currentFwdSpeed -= 1;
        if (hit.distance < feeler.tooClose) meetObstacle(feeler.shortestWait, feeler.longestWait);
        if (feeler.offset == 0 && hit.distance < feeler.tooClose) around.closeAhead = true;
    }
    if (look(0, 0, -rayCastBackLentgh) && vehicleSpeed > 0) AIBrake = true;
    return around;
}

void AIVehicle::meetObstacle(float shortestWait, float longestWait) {
    if (waitingTime == 0 && !RearGear) {
        waitingTime = rng::range(shortestWait, longestWait);
        if (horn) horn->play();
    }
    RearGear = true;
}

void AIVehicle::queueBehind(const physics::Hit& hit) {
    const Ref<AIVehicle> other = hit.object()->root()->get<AIVehicle>();
    if (!other || !other->trafficStop) return;
    if (std::abs(math::dot(object().rotation(), other->object().rotation())) > kSameDirection) AIBrake = other->AIBrake;
}

void AIVehicle::waitOrBackOff(bool blocked) {
    const float seconds = timing::delta();
    if (waitingTime > 0) {
        waitingTime = math::moveTowards(waitingTime, 0, seconds);
    } else if (blocked) {
        stopTimer = math::moveTowards(stopTimer, kBackOffAfter, seconds);
        if (stopTimer < kBackOffAfter) AIBrake = true;
        hittingTimer = 0;
    } else {
        hittingTimer = math::moveTowards(hittingTimer, kDriveOnAfter, seconds);
        if (hittingTimer < kDriveOnAfter) return;
        stopTimer = 0;
        RearGear = false;
    }
}

void AIVehicle::setThrottle(const Surroundings& around) {
    if (!AIBrake && !RearGear) {
        AIAccel = currentFwdSpeed / kSpeedPerThrottle;
    } else if (stopTimer == kBackOffAfter) {
        AIAccel = currentFwdSpeed / kSpeedPerBackThrottle;
    } else {
        // Lifting off alone would roll it into whoever has stepped out in front of it: it stands on the brake pedal.
        const bool stopping = around.closeAhead && vehicleSpeed > kRolling && stopTimer == 0;
        AIAccel = stopping ? kStoppingPedal : 0;
    }
}

void AIVehicle::setSteering(const Surroundings& around) {
    const float swerve = (around.leftPressure + around.rightPressure) * kDegreesPerPressure;
    raycastSteer = math::smoothStep(raycastSteer, swerve, kSwerveRise * timing::delta());
    const float wished = targetAngle / (stopTimer == 0 ? kFullLockBearing : kFullLockBearingBacking);
    AISteer = math::smoothStep(AISteer, wished, steerSpeed / kInstantSteerSpeed);
}
