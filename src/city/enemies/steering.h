#pragma once

#include "platform/core/component.h"

namespace nav {
class Agent;
}
class Enemy;
class ThirdPersonCharacternew;

/// Walks a robot up to the player, and turns it to face him.
class AICharacterControlnew : public Component {
public:
    Ref<Object> target;
    bool PlayerInRange = false;
    Ref<Enemy> enemy;

    void SetTarget(Ref<Object> newTarget) { target = newTarget; }

private:
    void onStart() override;
    void onEnable() override { PlayerInRange = false; }
    void onFrame() override;

    Ref<nav::Agent> agent;
    Ref<ThirdPersonCharacternew> character;
    DESCRIBED(AICharacterControlnew);
};

/// Flies a helicopter level towards the player, and lets it hover near him.
class FlyingEnemyAI : public Component {
public:
    float MoveSpeed = 8;
    float accelerateTime = 3;  ///< Seconds for which it speeds up.
    float Acceleration = 1;
    float turnSpeed = 50;  ///< Degrees a second.
    Ref<Object> Player;
    float StoppingDistance = 10;
    float velocityDropRate = 0.9f;  ///< The share of its speed that it keeps in each frame of hovering.
    bool isActive = false;
    bool isAccelerating = false;
    float accelerateActiveTime = 0;
    Quat guideRotation;
    bool isTargetTracking = false;
    bool reachedTarget = false;
    float distanceToPlayer = 0;

    void ActivateFlight();

private:
    void onStart() override;
    void onFrame() override;
    void findPlayer();
    void advance();
    void turn();

    DESCRIBED(FlyingEnemyAI);
};
