#pragma once

#include "platform/physics2d/colliders.h"

namespace render {
class Texture;
}

/// Rolls along a finished track, collects its stars and wins the level at its end.
class Ball : public Component, public physics2d::TriggerListener {
public:
    static constexpr const char* kStarTag = "star-collectable";

    List<Shared<render::Texture>> org;  ///< Its looks; `rnd` is the one drawn.
    int rnd = 0;
    Ref<Object> Horn;  ///< Shown when the run starts.
    Ref<Object> Race;  ///< Shown while it rolls.
    Ref<Object> Win;   ///< Shown at the goal.
    bool move = false;
    List<Ref<Object>> waypoints;
    int targetWaypointNum = 0;
    Ref<Object> targetWaypoint;
    float movSpeed = 4;
    float turnSpeed = 1.5f;
    float timer = 0;  ///< Seconds since the goal.

    // These have no effect.
    Ref<Object> target;
    Vec3 direction;
    Quat rotGoal = math::kNoRotation;

    /// The board's test of arrival, for balls and tiles alike.
    static bool isAt(const Object& mover, Vec3 position);

    void AddWaypoint(Ref<Object> tile) { waypoints.push_back(tile); }
    void ClearWaypoints() { waypoints.clear(); }
    /// Asks for one step a little later. Called every frame of the run, so the ball follows by that delay.
    void chk();
    void FollowPath();

private:
    void onEnable() override;
    void onStart() override { ClearWaypoints(); }
    void onFrame() override;
    void onTriggerEnter2d(physics2d::Collider& other) override;
    void run();

    DESCRIBED(Ball);
};
