#pragma once

#include "platform/core/component.h"
#include "platform/core/layers.h"

namespace audio {
class Source;
}
namespace physics {
struct Hit;
}
class Node;
class WaysControl;

/// Who drives: nobody with the engine off or on, the traffic driver, or the hero.
enum class VehicleStatus { EmptyOff, EmptyOn, AI, Player };
/// `Right` follows the nodes' next links and `Left` their previous ones.
enum class WayMove { Center = 1, Right = 2, Left = 3 };

/// A vehicle's traffic driver, who follows the nodes and feels ahead with rays. It also holds the gauges that the
/// drive train publishes.
class AIVehicle : public Component {
public:
    VehicleStatus vehicleStatus = VehicleStatus::EmptyOff;
    bool AIActive = false;
    Ref<Object> HitBox;
    bool Ai_Collect = false;
    Ref<Object> Ai_Collect_Obj;  ///< Takes pickups while the hero drives.

    float forwardSpeed = 0;  ///< Fifty times the cruising throttle.
    float steerSpeed = 0;    ///< 3 steers at once.
    float nextNodeDistance = 0;
    float rayCastLentgh = 0;
    float rayCastBackLentgh = 0;  ///< 0 switches the rear ray off.
    float rayCastAngle = 0;       ///< The side rays' spread.
    Ref<Object> raycastPoint;
    LayerMask layerMask;
    bool Police_Come = false;  ///< A police unit, whose route another component sets.
    float DisTance_xXx = 0;    ///< It stops when `player` is this near.
    Ref<Object> player;

    Ref<Object> currentNode;
    Ref<Object> lastNode;
    Ref<Object> nextNode;
    Ref<Node> nodeComponenet;
    WayMove wayMove = WayMove::Center;
    std::string myStatue;  ///< The `nodeState` of the end at which it came onto this path.
    bool trafficStop = false;
    bool oneWay = false;
    float widthDistance = 0;  ///< How far right of the nodes it drives.
    float minWidthDistance = 0;
    float maxWidthDistance = 0;
    int randomWays = 0;
    bool wayActive = false;
    bool waysActive = false;  ///< The way out of this junction is chosen.

    float AIAccel = 0;
    float AISteer = 0;
    bool AIBrake = false;
    float currentFwdSpeed = 0;
    float targetAngle = 0;
    float raycastSteer = 0;
    bool RearGear = false;   ///< Something is in the way: it waits, then backs off.
    float waitingTime = 0;   ///< Seconds left to wait.
    float stopTimer = 0;     ///< Climbs while the way stays blocked; at the top it backs off.
    float hittingTimer = 0;  ///< Climbs once the way is free; at the top it drives on.

    float vehicleSpeed = 0;
    Ref<audio::Source> horn;
    bool automaticGear = false;
    bool neutralGear = false;
    int currentGear = 0;
    float motorRPM = 0;
    float powerShift = 0;

    void Btn_Ai_Collector(bool on);
    /// One step along the route.
    void AIControl();
    /// Picks a lane when the road's width has changed.
    void widthDistanceRefrash(Ref<Node> node);
    /// Picks a way out of the current junction other than the one it came by; `node` when there is none.
    Ref<Object> RandomWay(Ref<Object> node, int count);

private:
    /// What the rays found.
    struct Surroundings {
        bool blocked = false;
        bool closeAhead = false;  ///< The middle ray found something near enough to stop for.
        float leftPressure = 0;
        float rightPressure = 0;
    };

    void onStart() override;
    void onFrame() override;

    bool isAnythingAhead() const;
    Surroundings feelAround();
    void meetObstacle(float shortestWait, float longestWait);
    void queueBehind(const physics::Hit& hit);
    void waitOrBackOff(bool blocked);
    void setThrottle(const Surroundings& around);
    void setSteering(const Surroundings& around);
    float swerveWithinRoad() const;
    void passNode();
    void takeWay(const WaysControl& junction, int number);

    DESCRIBED(AIVehicle);
};
