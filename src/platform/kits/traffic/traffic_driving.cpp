// How one car of the traffic follows its lanes and keeps clear of the others.

#include "platform/kits/traffic/traffic.h"
#include "platform/physics/queries.h"

namespace kits {
namespace {

constexpr float kSightDistance = 12;
constexpr float kProbeSpacing = 1.5f;
constexpr float kQueueGap = 2.5f;
constexpr float kPassingRoom = 2.1f;  ///< The least distance between the middles of two cars side by side.
constexpr float kBumperRadius = 0.7f;
constexpr float kBumperHeight = 1.1f;
constexpr float kAcceleration = 4;
constexpr float kGentleBraking = 5;
constexpr float kHardBraking = 14;
constexpr float kRightOfWaySeconds = 1.2f;  ///< A crossing car claims the road that it will cover in this time.
constexpr float kSameWay = 0.7f;            ///< The cosine of the angle within which two cars go the same way.
constexpr float kPatience = 5;              ///< Seconds of standing after which a car ignores crossing ones.
constexpr float kCreepSpeed = 2;

}  // namespace

void Traffic::enterLane(Driver& driver, int lane) {
    const List<int>& next = lanes[lane].next;
    driver.lane = lane;
    driver.nextLane = next.empty() ? -1 : next[rng::range(0, next.count())] - 1;
}

Vec3 Traffic::pointAhead(const Driver& driver, float metres) const {
    const float along = driver.along + metres;
    const float beyond = along - laneLengths_[driver.lane];
    return beyond > 0 && driver.nextLane >= 0 ? lanes[driver.nextLane].pointAt(beyond)
                                              : lanes[driver.lane].pointAt(along);
}

void Traffic::place(Driver& driver) {
    const Vec3 tail = pointAhead(driver, 0);
    const Vec3 nose = pointAhead(driver, driver.car->length);
    driver.position = (tail + nose) / 2.0f;
    driver.forward = math::normalized(nose - tail);
    driver.car->object().setPose(driver.position, math::lookRotation(driver.forward));
}

void Traffic::drive(Driver& driver, float seconds) {
    const TrafficCar& car = *driver.car;
    const float safe = std::sqrt(2 * kGentleBraking * std::max(driver.freeRoad - kQueueGap, 0.0f));
    const float wanted = std::min(car.cruiseSpeed, safe);
    driver.speed =
        math::moveTowards(driver.speed, wanted, (wanted > driver.speed ? kAcceleration : kHardBraking) * seconds);
    driver.waited = driver.speed < kCreepSpeed ? driver.waited + seconds : 0;
    const float metres = driver.speed * seconds;
    if (metres == 0) return;

    driver.along += metres;
    driver.freeRoad -= metres;
    while (driver.along > laneLengths_[driver.lane]) {
        if (driver.nextLane < 0) return RemoveVehicle(car.index);
        driver.along -= laneLengths_[driver.lane];
        enterLane(driver, driver.nextLane);
    }
    place(driver);
    for (const Ref<Object>& wheel : car.wheels) wheel->rotate({metres / car.wheelRadius * math::kRadToDeg, 0, 0});
}

float Traffic::measureFreeRoad(const Driver& driver) const {
    const float length = driver.car->length;
    float free = math::kInfinity;
    if (stopFor.bits != 0) {
        const Vec3 ahead = pointAhead(driver, length + kSightDistance / 2) - driver.position;
        const physics::Filter things{stopFor, physics::Triggers::Skip, &driver.car->object()};
        const physics::Hit hit = physics::sphereCast(driver.position + math::kUp * kBumperHeight, kBumperRadius, ahead,
                                                     length / 2 + kSightDistance, things);
        if (hit) free = hit.distance + kBumperRadius - length / 2;
    }
    const float near = 2 * kSightDistance + length;
    for (const Driver& other : drivers_) {
        if (&other == &driver || math::lengthSquared(other.position - driver.position) > near * near) continue;
        if (!other.isDriving()) continue;
        for (int probe = 0; float(probe) * kProbeSpacing < std::min(free, kSightDistance); ++probe) {
            const float metres = float(probe) * kProbeSpacing;
            if (isInTheWay(other, driver, pointAhead(driver, length + metres))) free = metres;
        }
    }
    return free;
}

/// Of two cars that cross or merge, the one earlier in the pool has the right of way.
bool Traffic::isInTheWay(const Driver& other, const Driver& driver, Vec3 point) const {
    const bool sameWay = math::dot(other.forward, driver.forward) > kSameWay;
    if (sameWay && math::dot(other.position - driver.position, other.forward + driver.forward) < 0) return false;
    if (!sameWay && driver.waited > kPatience && other.waited > 0) return false;
    const auto covers = [&](Vec3 spot) { return math::lengthSquared(spot - point) < kPassingRoom * kPassingRoom; };
    const bool goesFirst = !sameWay && &other < &driver;
    const float claimed = other.car->length + (goesFirst ? other.speed * kRightOfWaySeconds : 0);
    for (int probe = 0; float(probe) * kProbeSpacing <= claimed; ++probe) {
        if (covers(pointAhead(other, float(probe) * kProbeSpacing))) return true;
    }
    return false;
}

}  // namespace kits
