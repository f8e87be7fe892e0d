#pragma once

#include "platform/core/component.h"
#include "platform/core/layers.h"

class AIContoller;
class Node;

/// Fills the streets round its object with people, and with vehicles on nodes that the camera does not see.
class CreateAI : public Component {
public:
    Ref<AIContoller> AI;
    float InstantiateTime = 0;  ///< Seconds between spawns.
    LayerMask nodeMask;
    bool Mission = false;  ///< A story mission ran when it was enabled,
    int Number = 0;        ///< and which.
    bool Allow = false;
    bool createHumans = false;
    bool createVehicles = false;
    float createVehicles_Min = 0;  ///< The band of distances in which vehicles appear.
    float createVehicles_Max = 0;
    float vehicleTimer = 0;
    float humanTimer = 0;
    Ref<Object> AIVehicle;
    Ref<Object> AiVehicleCreated;  ///< The last one.
    float offsetDistance = 25;     ///< A node with a vehicle this near is passed over.
    int randomWay = 0;

    void InstantiateVehicle(Ref<Node> node);
    void CeateAIHuman(Ref<Object> source);

private:
    void onCreate() override;
    void onEnable() override;
    void onFrame() override;

    void spawnOnUnseenNodes();
    void putInLane(Object& vehicle, const Node& node);

    DESCRIBED(CreateAI);
};
