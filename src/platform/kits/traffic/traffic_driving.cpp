/*
 * Moves one car along its lanes and works out how far it may go. `lookAhead` runs on some frames
 * only: it measures the free road and tries to claim the next lane. `drive` runs on every frame in
 * between as well, uses up that free road and turns it into a speed. A claim lives in the driver
 * itself, where `isClear` reads it for the other cars.
 */
#include <algorithm>

// How one car of the traffic follows its lanes and keeps clear of the others.

#include "platform/kits/traffic/traffic.h"
#include "platform/physics/queries.h"

namespace kits {
namespace {

constexpr float kSightDistance = 12;
constexpr float kProbeSpacing = 1.5f;
constexpr float kQueueGap = 1.5f;
constexpr float kPassingRoom = 1.8f;  ///< From the middle line of another car.
constexpr float kBumperRadius = 0.7f;
constexpr float kBumperHeight = 1.1f;
constexpr float kAcceleration = 4;
constexpr float kGentleBraking = 5;
constexpr float kHardBraking = 14;

}  // namespace

void Traffic::enterLane(Driver& driver, int lane) {
    const List<int>& next = lanes[lane].next;
    driver.lane = lane;
    // The claim has served its purpose: from here the car blocks crossing lanes by being on this
    // one.
    driver.holdsNextLane = false;
    // The way on is drawn at random as soon as the lane is entered, so looking ahead and driving
    // agree on it. A lane listed twice is twice as likely.
    driver.nextLane = next.empty() ? -1 : next[rng::range(0, next.count())] - 1;
}

Vec3 Traffic::pointAhead(const Driver& driver, float metres) const {
    const float along = driver.along + metres;
    const float beyond = along - laneLengths_[driver.lane];
    // On a lane of 20 m with the tail at 18, a point 4.5 m ahead lies 2.5 m into the next lane. At
    // a dead end the lane runs straight on instead.
    return beyond > 0 && driver.nextLane >= 0 ? lanes[driver.nextLane].pointAt(beyond)
                                              : lanes[driver.lane].pointAt(along);
}

void Traffic::place(Driver& driver) {
    const Vec3 tail = pointAhead(driver, 0);
    const Vec3 nose = pointAhead(driver, driver.car->length);
    // The car lies on the straight line between tail and nose, so it turns gradually from one lane
    // into the next.
    driver.position = (tail + nose) / 2.0f;
    driver.forward = math::normalized(nose - tail);
    driver.car->object().setPose(driver.position, math::lookRotation(driver.forward));
}

void Traffic::drive(Driver& driver, float seconds) {
    const TrafficCar& car = *driver.car;
    // The highest speed from which gentle braking still stops in the distance left: 5.5 m of free
    // road less the gap leaves 4 m, which allows about 6.3 m/s. An infinite free road leaves the
    // cruise speed as the limit.
    const float safe = std::sqrt(2 * kGentleBraking * std::max(driver.freeRoad - kQueueGap, 0.0f));
    const float wanted = std::min(car.cruiseSpeed, safe);
    driver.speed =
        math::moveTowards(driver.speed, wanted, (wanted > driver.speed ? kAcceleration : kHardBraking) * seconds);
    const float metres = driver.speed * seconds;
    if (metres == 0) return;

    driver.along += metres;
    // Keeps the measured distance current until the next `lookAhead`.
    driver.freeRoad -= metres;
    // The tail decides when a lane is left, so a junction stays blocked until the whole car is
    // through. The loop covers lanes shorter than one frame's travel.
    while (driver.along > laneLengths_[driver.lane]) {
        if (driver.nextLane < 0) return RemoveVehicle(car.index);
        // Must come before `enterLane`, which changes the lane whose length is subtracted.
        driver.along -= laneLengths_[driver.lane];
        enterLane(driver, driver.nextLane);
    }
    place(driver);
    // Distance over radius is the angle in radians: 0.35 m on a wheel of that radius turns it by
    // about 57 degrees.
    for (const Ref<Object>& wheel : car.wheels) wheel->rotate({metres / car.wheelRadius * math::kRadToDeg, 0, 0});
}

float Traffic::measureFreeRoad(const Driver& driver) const {
    const float length = driver.car->length;
    float free = math::kInfinity;
    if (stopFor.bits != 0) {
        // Aims at a point 6 m beyond the nose, so the straight cast leans into a bend.
        const Vec3 ahead = pointAhead(driver, length + kSightDistance / 2) - driver.position;
        const physics::Filter things{stopFor, physics::Triggers::Skip, &driver.car->object()};
        const physics::Hit hit = physics::sphereCast(driver.position + math::kUp * kBumperHeight, kBumperRadius, ahead,
                                                     length / 2 + kSightDistance, things);
        // The cast starts at the car's middle and reports how far the sphere's centre went. For a
        // car of 4.5 m, a hit at 8 leaves 8 + 0.7 - 2.25 = 6.45 m before the nose.
        if (hit) free = hit.distance + kBumperRadius - length / 2;
    }
    const float near = 2 * kSightDistance + length;
    for (const Driver& other : drivers_) {
        if (&other == &driver || math::lengthSquared(other.position - driver.position) > near * near) continue;
        // Swapping the two cars flips the sign of this product, so two cars can never each see the
        // other as ahead and both wait.
        const bool isAhead = math::dot(other.position - driver.position, other.forward + driver.forward) > 0;
        // Cars facing the other way are ignored, so oncoming traffic does not stop this one.
        // `isDriving` also guarantees the car that `isInTheWay` reads.
        if (!other.isDriving() || !isAhead || math::dot(other.forward, driver.forward) < 0) continue;
        // Probes follow the lanes round bends. Shrinking `free` ends the loop, so the nearest
        // obstacle over all cars remains.
        for (int probe = 0; float(probe) * kProbeSpacing < std::min(free, kSightDistance); ++probe) {
            const float metres = float(probe) * kProbeSpacing;
            if (isInTheWay(other, pointAhead(driver, length + metres))) free = metres;
        }
    }
    return free;
}

bool Traffic::isInTheWay(const Driver& other, Vec3 point) const {
    const float halfLength = other.car->length / 2;
    // The nearest point on the other car's middle line, kept between its tail and nose.
    const float along = math::clamp(math::dot(point - other.position, other.forward), -halfLength, halfLength);
    return math::distance(other.position + other.forward * along, point) < kPassingRoom;
}

void Traffic::lookAhead(Driver& driver) {
    driver.freeRoad = measureFreeRoad(driver);
    const float toLaneEnd = laneLengths_[driver.lane] - driver.along - driver.car->length;
    // A claim once made is kept until the lane is entered, and none is sought with the nose over
    // 12 m from the lane's end.
    if (driver.holdsNextLane || driver.nextLane < 0 || toLaneEnd > kSightDistance) return;
    // Only the first of a queue may take the junction, or it would hold it for a car that cannot move.
    driver.holdsNextLane = driver.freeRoad > toLaneEnd + kQueueGap && isClear(driver.nextLane);
    // `drive` takes the queue gap off again, so adding it here lets the nose stop right at the
    // lane's end: 6 m away gives 7.5, of which 6 are used.
    if (!driver.holdsNextLane) driver.freeRoad = std::min(driver.freeRoad, toLaneEnd + kQueueGap);
}

bool Traffic::isClear(int lane) {
    const auto meets = [&](int other) {
        // One key for each ordered pair: with 10 lanes, 3 and 7 give 37. The answers are kept for
        // good, so they hold only while the lanes stay as they are.
        const auto [known, isNew] = meetings_.try_emplace(lane * lanes.count() + other);
        if (isNew) known->second = lanes[lane].meets(lanes[other]);
        return known->second;
    };
    return std::ranges::none_of(drivers_, [&](const Driver& other) {
        // A car on the same lane does not block it, as `meets` is false for lanes with a common
        // start.
        return other.isDriving() && (meets(other.lane) || (other.holdsNextLane && meets(other.nextLane)));
    });
}

}  // namespace kits
