#pragma once

#include "platform/physics2d/colliders.h"

namespace physics2d {
class Body;
}

/// One tile of the board: it pops in, turns, knows whether its ends meet their neighbours, and falls after the goal.
class Tile : public Component {
public:
    static constexpr float movSpeed = 15;  ///< Of a slide, in units a second.
    static constexpr const char* kFirstPoint = "connection_point_1";
    static constexpr const char* kSecondPoint = "connection_point_2";

    bool isStartTile = false;
    bool isGoalTile = false;
    bool isFixed = false;
    bool isSolid = false;  ///< Has no connection points.
    bool isRotatable = false;
    std::string type;
    int row = 0;
    int column = 0;
    Ref<physics2d::Body> rb;

    Ref<Object> connectionPoint1;
    Ref<Object> connectionPoint2;
    bool p1Connected = false;
    bool p2Connected = false;
    bool connected = false;  ///< The result of the last `IsConnected`.

    bool rotating = false;
    float rotation = 0;
    float targetZ = 0;
    float rotationSpeed = 900;

    bool scaleAnim = false;  ///< It is growing.
    float randomTime = 0;    ///< Seconds before it appears.
    float timer = 0;

    bool isEnd() const { return isStartTile || isGoalTile; }
    bool IsConnected();
    /// Starts a quarter turn clockwise.
    void BeginRotation();
    Vec2 getConnectionPoint1Pos() const { return connectionPoint1->position(); }
    void ScaleAnim();

private:
    void onCreate() override;
    void onFrame() override;
    void appear();
    void fall();
    void turn();

    DESCRIBED(Tile);
};

/// One end of a tile's track. Records the tile whose end it touches.
class ConnectionPoint : public Component, public physics2d::TriggerListener {
public:
    static constexpr const char* kTag = "connection_point";

    Ref<Object> connectedTile;
    Ref<Tile> parentTile;

private:
    void onCreate() override;
    void onTriggerEnter2d(physics2d::Collider& other) override;
    void onTriggerExit2d(physics2d::Collider& other) override;
    void link(Ref<Object> neighbour);

    DESCRIBED(ConnectionPoint);
};
