/*
 * Keeps a fixed pool of drivers and decides when each car appears, drives or is taken off the
 * road. Loading checks the lanes and stores their lengths, and starting sizes the pool and tries
 * to place every car. After that each frame either moves a driver, counts how long the game has
 * hidden it, or tries to put it back at a random point. A car that leaves the road is only hidden,
 * and its object is used again.
 */
#include "platform/kits/traffic/traffic.h"

#include <algorithm>

#include "platform/render/camera.h"

COMPONENT(kits::TrafficCar, Component) { FIELDS(index, cruiseSpeed, length, wheels, wheelRadius); }

COMPONENT(kits::Traffic, Component) {
    FIELDS(Player, lanes, cars, count, nearest, farthest, stopFor);
    OPERATIONS(RemoveVehicle);
}

namespace kits {
namespace {

constexpr int kFramesBetweenChecks = 6;  ///< Each car looks ahead, or tries to appear, this seldom.
constexpr int kStartTries = 8;
constexpr int kFirstStartTries = 200;
constexpr float kStartSpacing = 14;
constexpr float kRoomAhead = 8;          ///< A car appears with its whole length before the end of its lane.
constexpr float kUnnoticedShare = 0.8f;  ///< Beyond this share of `farthest` a car may appear in view.
constexpr float kLeaveShare = 1.15f;
constexpr float kReclaimAfter = 10;  ///< Seconds before a car that the game hid, and did not remove, is used again.
constexpr float kCarRadius = 4;

}  // namespace

void Traffic::onLoaded() {
    if (count > 0 && (lanes.empty() || cars.empty())) raiseError("traffic needs lanes and cars");
    for (const Lane& lane : lanes) {
        if (lane.length() <= 0) raiseError("a lane has no length");
        for (const int next : lane.next) {
            // Lane numbers in `next` count from 1, so 1 stands for index 0.
            if (!lanes.has(next - 1)) raiseError(fmt::format("there is no lane {}", next));
        }
        // Keeps `laneLengths_` in step with `lanes`: both are read with the same index.
        laneLengths_.push_back(lane.length());
    }
}

void Traffic::onStart() {
    drivers_.resize(std::size_t(std::max(count, 0)));
    // Without a player there is nothing to measure distances from, so the pool stays off the road
    // until `onFrame` finds one.
    for (int index = 0; Player && index < drivers_.count(); ++index) bringOnRoad(index, true);
}

void Traffic::RemoveVehicle(int index) {
    if (!drivers_.has(index)) return;
    // Once this is false the car no longer blocks lanes or starting points for the others.
    drivers_[index].onRoad = false;
    if (const Ref<TrafficCar> car = drivers_[index].car) car->object().setShown(false);
}

void Traffic::onFrame() {
    const float seconds = timing::delta();
    if (seconds == 0) return;
    for (int index = 0; index < drivers_.count(); ++index) {
        Driver& driver = drivers_[index];
        // The index spreads the costly checks over the frames: car 0 checks on frame 6, car 1 on
        // frame 5.
        const bool checks = (timing::frameCount() + index) % kFramesBetweenChecks == 0;
        if (!driver.onRoad) {
            if (checks && Player) bringOnRoad(index, false);
        } else if (!driver.isDriving()) {
            driver.hiddenFor += seconds;
            if (!driver.car || driver.hiddenFor > kReclaimAfter) RemoveVehicle(index);
        } else if (checks && Player && distanceToPlayer(driver.position) > farthest * kLeaveShare) {
            RemoveVehicle(index);
        } else {
            if (checks) lookAhead(driver);
            drive(driver, seconds);
        }
    }
}

float Traffic::distanceToPlayer(Vec3 point) const { return math::length(math::flat(point - Player->position())); }

void Traffic::bringOnRoad(int index, bool mayBeSeen) {
    // When every try fails the car stays off the road, and `onFrame` tries again at its next
    // check.
    for (int tries = mayBeSeen ? kFirstStartTries : kStartTries; tries > 0; --tries) {
        const int lane = rng::range(0, lanes.count());
        const float along = rng::range(0.0f, laneLengths_[lane]);
        const Vec3 point = lanes[lane].pointAt(along);
        // `along` is where the tail goes, so a lane shorter than 8 m never receives a new car.
        if (laneLengths_[lane] - along < kRoomAhead || !isGoodStart(point, mayBeSeen) || !isClear(lane)) continue;

        Driver& driver = drivers_[index];
        // Everything but the car object starts afresh. With `freeRoad` and `speed` at 0 the car
        // stands still until its first `lookAhead`.
        driver = {.car = driver.car, .onRoad = true, .along = along};
        // Templates are dealt out by index: with 3 of them, car 4 is a copy of template 1.
        if (!driver.car) driver.car = spawn(cars[index % cars.count()], point, {}, object())->get<TrafficCar>();
        driver.car->index = index;
        enterLane(driver, lane);
        // The pose is set before the car is shown, or it would show up where it was last hidden.
        place(driver);
        driver.car->object().setShown(true);
        return;
    }
}

bool Traffic::isGoodStart(Vec3 point, bool mayBeSeen) const {
    const float away = distanceToPlayer(point);
    if (away < nearest || away > farthest) return false;
    const auto isNear = [&](const Driver& other) {
        return other.onRoad && math::distance(other.position, point) < kStartSpacing;
    };
    if (std::ranges::any_of(drivers_, isNear)) return false;
    const Ref<render::Camera> camera = render::Camera::main();
    // With `farthest` at 110, a start more than 88 m away is accepted even in view. Nearer ones
    // must lie outside the camera's frustum, unless there is no camera.
    return mayBeSeen || away > farthest * kUnnoticedShare || !camera || !camera->frustum().touches(point, kCarRadius);
}

}  // namespace kits
