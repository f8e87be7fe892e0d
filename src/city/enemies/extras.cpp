/*
 * Small helpers around the enemies, each working by itself: they throw wrecks, send creatures at
 * the player, clear robots or cars away on contact, and keep an object at the player's place.
 */
#include "city/enemies/extras.h"

#include "city/enemies/enemy.h"
#include "city/level/city_controller.h"
#include "platform/kits/traffic/traffic.h"
#include "platform/physics/body.h"

namespace {
// Seconds until a creature goes, if it has not reached the player before.
constexpr float kAnimalLife = 6;
}

COMPONENT(Deadbody, Component) {
    FIELDS(DestroyTime, Direction, AddRandomForce, RandomMinForce, RandomMaxForce, AddRandomTouque, MinTorque,
           MaxTorque);
}

void Deadbody::onStart() {
    if (DestroyTime != 0) destroy(object(), DestroyTime);
    const auto body = sibling<physics::Body>();
    // Direction is not normalized, so its length scales the push: a force of 50 along the default
    // gives (5, 50, 7.5). The spin uses the same vector as its axis.
    if (AddRandomForce) body->addForce(Direction * rng::range(RandomMinForce, RandomMaxForce));
    if (AddRandomTouque) body->addTorque(Direction * rng::range(MinTorque, MaxTorque));
}

COMPONENT(DestroyAnimal, Component) { FIELDS(x_X_x, Point, moveSpeed); }

void DestroyAnimal::onEnable() {
    // Taken once for each showing, so a later change of form does not redirect the creature.
    target_ = city::game().Main_Player;
    callAfter(kAnimalLife, &DestroyAnimal::desit);
}

void DestroyAnimal::onPhysicsStep() {
    const Vec3 goal = (x_X_x ? Point : target_)->position();
    object().lookAt(goal);
    // Normalizing keeps the pace the same at any distance. At moveSpeed 5 it covers at most 30
    // units in its 6 seconds.
    object().moveBy(math::normalized(goal - object().position()) * moveSpeed * timing::delta());
}

void DestroyAnimal::onTriggerEnter(physics::Collider& other) {
    if (other.hasTag("Player")) desit();
}

COMPONENT(RemoveTraffic, Component) {
    FIELDS(Robot, trafficManager);
    OPERATIONS(my_WebCall);
}

void RemoveTraffic::onCreate() {
    if (!Robot && !trafficManager) trafficManager = scenes::findFirst<kits::Traffic>();
}

void RemoveTraffic::onTriggerEnter(physics::Collider& other) {
    // Hidden rather than destroyed, so a pooled robot can be shown again.
    if (Robot && other.hasTag("Enemy")) hide(other.object());
    if (!Robot && other.hasTag("Car")) my_WebCall();
}

// Does nothing unless there is both a manager and a traffic record on this object or above it.
void RemoveTraffic::my_WebCall() {
    const auto record = object().getInParents<kits::TrafficCar>();
    if (trafficManager && record) trafficManager->RemoveVehicle(record->index);
}

COMPONENT(SpawnerPositions, Component) { FIELDS(Robot, Vehicle); }

void SpawnerPositions::onLateFrame() {
    // The robot wins when both are active. When neither is, the object keeps its last place.
    const Ref<Object> followed = Robot->active() ? Robot : Vehicle;
    if (followed->active()) object().setPosition(followed->position());
}
