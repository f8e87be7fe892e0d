#pragma once

#include "platform/core/component.h"
#include "platform/math/color.h"

enum class TrafficMode { Go = 1, Wait = 2, Stop = 3 };

/// The words in which nodes and drivers state modes and directions.
namespace road {
inline constexpr const char* kTwoWay = "TwoWay";
inline constexpr const char* kOneWay = "OnWay";
inline constexpr const char* kNextPoint = "NextPoint";
inline constexpr const char* kPreviousPoint = "PreviousPoint";
}  // namespace road

/// A waypoint on the middle of a road. A path's nodes are named "1" to "N", and its two ends link to junctions.
class Node : public Component {
public:
    Ref<Object> previousNode;
    Ref<Object> nextNode;
    float widthDistance = 5;  ///< From the middle of the road to that of the outermost lane.
    Color nodeColor{0, 1, 0, 1};
    TrafficMode trafficMode = TrafficMode::Go;
    std::string nodeState;  ///< "NextPoint" when the next node is a junction, else "PreviousPoint".
    std::string mode = "OneWay";
    std::string parentPath;
    bool firistNode = false;
    bool lastNode = false;
    bool trafficNode = false;  ///< A junction's lights control it.

private:
    void onCreate() override;

    DESCRIBED(Node);
};

/// The parent of one road's nodes, which all take the mode of the first.
class VehiclePath : public Component {
public:
    Color pathColor;
    Ref<Node> nodeComponent;
    Ref<Object> firstNode;

private:
    void onStart() override;

    DESCRIBED(VehiclePath);
};

/// A junction of up to four ways, and the cycle of its lights.
class WaysControl : public Component {
public:
    enum class WayMode { Side = 1, Center = 2 };
    static constexpr int kMostWays = 4;
    static constexpr float kAmberTime = 3;

    int ways = 1;
    bool TCActive = false;              ///< The lights run.
    int TrafficNumber = 1;              ///< The present phase, from 1.
    List<int> trafficNumbers{0, 0, 0};  ///< For each phase the ways that are green, as bits.
    float TrafficTime = 0;              ///< Seconds of green.
    int TrafficWays = 2;                ///< The number of phases.
    Ref<Object> way1;
    Ref<Object> way2;
    Ref<Object> way3;
    Ref<Object> way4;
    int way1Mode = 0;  ///< 1 is two-way.
    int way2Mode = 0;
    int way3Mode = 0;
    int way4Mode = 1;
    List<std::string> trafficMode{"Way1", "Way2", "Way3", "Way4"};
    float TrafficTimer = 0;
    float TrafficWaitTimer = kAmberTime;
    float stopDistance = 4;
    List<Ref<Node>> waysConnected;

    /// Ways are numbered from 1.
    Ref<Object> way(int number) const;
    int wayMode(int number) const;

private:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;

    void applyLights();

    DESCRIBED(WaysControl);
};

/// The three lamps that show a node's light.
class TrafficLight : public Component {
public:
    Ref<Object> currentNode;
    Ref<Object> redLight;
    Ref<Object> yellowLight;
    Ref<Object> greenLight;
    Ref<Node> nodeComponent;

private:
    void onStart() override { nodeComponent = currentNode->get<Node>(); }
    void onFrame() override;

    DESCRIBED(TrafficLight);
};

/// Marks the parent of the paths, for authors. It does nothing in play.
class SortPaths : public Component {
    DESCRIBED(SortPaths);
};

/// Marks the parent of the junctions, for authors. It does nothing in play.
class SortWays : public Component {
    DESCRIBED(SortWays);
};
