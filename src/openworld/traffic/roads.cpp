/*
 * Links waypoints into roads and runs the lights of the junctions between them. A junction gives
 * its ways' end nodes their mode at creation, and a path then spreads its first node's mode along
 * the road at start. While running, a junction writes trafficMode into those end nodes, where
 * drivers and the TrafficLight lamps read it. The distance limits need the manager and its player
 * to be set.
 */
#include "openworld/traffic/roads.h"

#include "openworld/traffic/manager.h"

namespace {

constexpr float kLightsRunWithin = 300;
constexpr float kLampsShineWithin = 200;

float distanceToPlayer(const Object& place) {
    return math::distance(place.position(), AIContoller::manager->player->position());
}

}  // namespace

COMPONENT(Node, Component) {
    FIELDS(previousNode, nextNode, widthDistance, nodeColor, trafficMode, nodeState, mode, parentPath, firistNode,
           lastNode, trafficNode);
}

COMPONENT(VehiclePath, Component) { FIELDS(pathColor, nodeComponent, firstNode); }

COMPONENT(WaysControl, Component) {
    FIELDS(ways, TCActive, TrafficNumber, trafficNumbers, TrafficTime, TrafficWays, way1, way2, way3, way4, way1Mode,
           way2Mode, way3Mode, way4Mode, trafficMode, TrafficTimer, TrafficWaitTimer, stopDistance, waysConnected);
}

COMPONENT(TrafficLight, Component) { FIELDS(currentNode, redLight, yellowLight, greenLight, nodeComponent); }

COMPONENT(SortPaths, Component) {}

COMPONENT(SortWays, Component) {}

void Node::onCreate() {
    if (!previousNode) {
        logging::error("previousNode is missing on : {} Node {}", parentPath, object().name());
    } else if (!nextNode) {
        logging::error("NextNode is missing on : {} Node {}", parentPath, object().name());
    } else {
        // Tells which end of the road meets the junction; drivers compare it with their own
        // direction to see whether they are heading into the lights.
        nodeState = nextNode->get<WaysControl>() ? road::kNextPoint : road::kPreviousPoint;
    }
}

void VehiclePath::onStart() {
    firstNode = object().child(0);
    nodeComponent = firstNode->get<Node>();
    // Overwrites the mode that a junction gave the road's other end, so the first node decides for
    // the whole road.
    for (const Object* child : object().childList()) child->get<Node>()->mode = nodeComponent->mode;
}

Ref<Object> WaysControl::way(int number) const { return List<Ref<Object>>{way1, way2, way3, way4}[number - 1]; }

int WaysControl::wayMode(int number) const { return List<int>{way1Mode, way2Mode, way3Mode, way4Mode}[number - 1]; }

void WaysControl::onCreate() {
    for (int number = 1; number <= std::min(ways, kMostWays); ++number) {
        if (way(number)) way(number)->get<Node>()->mode = wayMode(number) == 1 ? road::kTwoWay : road::kOneWay;
    }
}

void WaysControl::onStart() {
    waysConnected.clear();
    for (int number = 1; number <= kMostWays; ++number) {
        // A missing way still takes a place as null, so that index 2 stays way 3 and bit value 4
        // in applyLights.
        waysConnected.push_back(way(number) ? way(number)->get<Node>() : nullptr);
    }
    TrafficTimer = TrafficTime;
    TrafficWaitTimer = kAmberTime;
    applyLights();
}

void WaysControl::onFrame() {
    if (!TCActive || distanceToPlayer(object()) > kLightsRunWithin) return;
    if (TrafficTimer > 0) {
        // moveTowards stops at exactly 0, so the next frame falls through to the amber timer.
        TrafficTimer = math::moveTowards(TrafficTimer, 0, timing::delta());
    } else if (TrafficWaitTimer > 0) {
        TrafficWaitTimer = math::moveTowards(TrafficWaitTimer, 0, timing::delta());
    } else {
        // With TrafficWays at 2 the phases run 1, 2, 1. The number indexes trafficNumbers, so
        // TrafficWays must not exceed its count.
        TrafficNumber = TrafficNumber < TrafficWays ? TrafficNumber + 1 : 1;
        TrafficTimer = TrafficTime;
        TrafficWaitTimer = kAmberTime;
    }
    applyLights();
}

void WaysControl::applyLights() {
    int controlled = 0;
    // Phases of 5 and 10 let ways 1 and 3 go in the first while 2 and 4 stop, and the reverse in
    // the second. A way in no phase is left untouched.
    for (const int phase : trafficNumbers) controlled |= phase;
    const int green = trafficNumbers[TrafficNumber - 1];
    for (int index = 0; index < waysConnected.count(); ++index) {
        Node* node = waysConnected[index].get();
        const int bit = 1 << index;
        if (!node || (controlled & bit) == 0) continue;
        node->trafficNode = true;
        // The wait timer stands at the full kAmberTime during green, so a smaller value means
        // amber, for all controlled ways at once.
        if (TrafficWaitTimer < kAmberTime) {
            node->trafficMode = TrafficMode::Wait;
        } else {
            node->trafficMode = (green & bit) != 0 ? TrafficMode::Go : TrafficMode::Stop;
        }
    }
}

void TrafficLight::onFrame() {
    const bool near = distanceToPlayer(*currentNode) <= kLampsShineWithin;
    const TrafficMode mode = nodeComponent->trafficMode;
    setShown(greenLight, near && mode == TrafficMode::Go);
    setShown(yellowLight, near && mode == TrafficMode::Wait);
    setShown(redLight, near && mode == TrafficMode::Stop);
}
