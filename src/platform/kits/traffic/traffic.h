#pragma once

#include <unordered_map>

#include "platform/core/component.h"
#include "platform/core/layers.h"
#include "platform/kits/traffic/lane.h"

namespace kits {

/// Marks a car of the `Traffic`. Its origin is on the road, and its body, if it has one, is kinematic.
class TrafficCar : public Component {
public:
    int index = -1;  ///< Its place in the traffic's pool.
    float cruiseSpeed = 8;
    float length = 4.5f;
    List<Ref<Object>> wheels;  ///< Spun about their own x axis.
    float wheelRadius = 0.35f;
    DESCRIBED(TrafficCar);
};

/// Keeps a pool of cars driving along the lanes round the player. They queue, give way at junctions and stop for
/// what stands in the road; those left far behind come back out of sight. The cars are children of its object.
class Traffic : public Component {
public:
    Ref<Object> Player;
    List<Lane> lanes;
    List<Ref<Object>> cars;  ///< Templates with a `TrafficCar`, copied in turn to fill the pool.
    int count = 10;
    float nearest = 30;    ///< Cars appear at least this far from the player...
    float farthest = 110;  ///< ...and at most this far.
    LayerMask stopFor;     ///< Colliders that a car waits behind. Other cars of the traffic need not be among them.

    /// Hides the car with that `TrafficCar::index`, which frees it to appear again elsewhere.
    void RemoveVehicle(int index);

private:
    /// One car of the pool.
    struct Driver {
        Ref<TrafficCar> car;
        bool onRoad = false;
        int lane = 0;
        int nextLane = -1;           ///< -1 at a dead end.
        bool holdsNextLane = false;  ///< It may go on; no car enters a lane that meets that one.
        float along = 0;             ///< Metres from the lane's start to the car's tail.
        float speed = 0;
        float freeRoad = 0;  ///< Metres from its nose to what it must stop for.
        float hiddenFor = 0;
        Vec3 position{};
        Vec3 forward{};

        bool isDriving() const { return onRoad && car && car->object().shown(); }
    };

    void onLoaded() override;
    void onStart() override;
    void onFrame() override;

    float distanceToPlayer(Vec3 point) const;
    void bringOnRoad(int index, bool mayBeSeen);
    bool isGoodStart(Vec3 point, bool mayBeSeen) const;
    void enterLane(Driver& driver, int lane);
    Vec3 pointAhead(const Driver& driver, float metres) const;
    float measureFreeRoad(const Driver& driver) const;
    bool isInTheWay(const Driver& other, Vec3 point) const;
    void lookAhead(Driver& driver);
    /// No car is on, or holds, a lane that meets this one.
    bool isClear(int lane);
    void drive(Driver& driver, float seconds);
    void place(Driver& driver);

    List<Driver> drivers_;
    List<float> laneLengths_;
    std::unordered_map<int, bool> meetings_;  ///< `Lane::meets`, for the pairs asked about so far.
    DESCRIBED(Traffic);
};

}  // namespace kits
