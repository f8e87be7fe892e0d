// A traffic driver's way along the nodes and through the junctions.

#include "openworld/traffic/driver.h"
#include "openworld/traffic/roads.h"

namespace {

constexpr float kInnermostLane = 3;
constexpr float kWidthNudge = 0.1f;  // Makes the next node's width count as a change.

// True for a driver heading into the junction at this node: one going forwards carries
// PreviousPoint, while a node whose next node is the junction carries NextPoint.
bool runsAgainst(const std::string& nodeState, const std::string& direction) {
    return (nodeState == road::kNextPoint && direction == road::kPreviousPoint) ||
           (nodeState == road::kPreviousPoint && direction == road::kNextPoint);
}

}  // namespace

void AIVehicle::AIControl() {
    if (nextNode && math::distance(raycastPoint->position(), nextNode->position()) < nextNodeDistance) {
        currentNode = nextNode;
    }
    if (!currentNode) return;
    if (const Ref<WaysControl> junction = currentNode->get<WaysControl>()) {
        // waysActive lets the choice be made once per junction; passNode clears it at the
        // following node.
        if (!std::exchange(waysActive, true)) nextNode = RandomWay(nextNode, junction->ways);
    } else {
        passNode();
    }
}

void AIVehicle::passNode() {
    // A police unit's next "node" is the hero himself.
    nodeComponenet = currentNode->get<Node>();
    if (!nodeComponenet) return;
    const Node& node = *nodeComponenet;
    widthDistanceRefrash(nodeComponenet);
    // Amber stops a driver as red does. A driver leaving the junction is not held by the same
    // node, because takeWay gave it that node's own state as its direction.
    if (node.trafficMode != TrafficMode::Go && runsAgainst(node.nodeState, myStatue)) {
        trafficStop = AIBrake = true;
        currentFwdSpeed = -1;
    }
    if (Police_Come) return;
    if (wayMove != WayMove::Center) {
        lastNode = currentNode;
        nextNode = wayMove == WayMove::Right ? node.nextNode : node.previousNode;
    }
    waysActive = false;
}

void AIVehicle::widthDistanceRefrash(Ref<Node> node) {
    const float width = node->widthDistance;
    if (!oneWay) minWidthDistance = kInnermostLane;
    // An unchanged width keeps the lane. A new width of 5 draws an offset from 3 to 5 on a two-way
    // road and from -5 to 0 on a one-way road.
    if (width == maxWidthDistance) return;
    maxWidthDistance = oneWay ? width : std::max(width, kInnermostLane);
    widthDistance = oneWay ? rng::range(-width, 0.0f) : rng::range(kInnermostLane, maxWidthDistance);
}

Ref<Object> AIVehicle::RandomWay(Ref<Object> node, int count) {
    const WaysControl& junction = *currentNode->get<WaysControl>();
    List<int> exits;
    for (int number = 1; number <= std::min(count, WaysControl::kMostWays); ++number) {
        // Leaves out the end the driver came by, so that it does not turn back.
        if (junction.way(number) && junction.way(number) != lastNode) exits.push_back(number);
    }
    if (count == 1) {
        randomWays = 1;
    } else if (!exits.empty()) {
        takeWay(junction, exits[rng::range(0, exits.count())]);
        node = junction.way(randomWays);
    }

    // takeWay may have changed oneWay, so the offset must be drawn again even at an equal width: 5
    // becomes 4.9 and no longer matches.
    maxWidthDistance -= kWidthNudge;
    wayActive = false;
    if (lastNode) widthDistanceRefrash(lastNode->get<Node>());
    return node;
}

void AIVehicle::takeWay(const WaysControl& junction, int number) {
    const Object& end = *junction.way(number);
    randomWays = number;
    oneWay = junction.wayMode(number) == 0;
    // A road entered at node "1" is driven towards higher numbers; one entered at its last node,
    // say "12", is driven backwards.
    wayMove = std::atoi(end.name().c_str()) > 1 ? WayMove::Left : WayMove::Right;
    myStatue = end.get<Node>()->nodeState;
}
