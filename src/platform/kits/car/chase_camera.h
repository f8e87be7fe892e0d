#pragma once

#include "platform/core/component.h"

namespace kits {

/// Trails its object behind a car or an aircraft, level with the horizon and clear of walls. The view of the camera
/// on or below it widens with speed.
class ChaseCamera final : public Component {
public:
    Ref<Object> target;  ///< Absent: the player's car.
    float distance = 7;
    float height = 3;
    float lookHeight = 1.6f;  ///< It looks at the point this far above the target.
    float turnRate = 5;       ///< How quickly it swings in behind, per second.
    float fieldOfView = 60;
    float widening = 0.3f;                   ///< Degrees for each m/s.
    LayerMask obstacles = LayerMask::all();  ///< Only their static colliders count.

private:
    void onEnable() override { followed_ = nullptr; }
    void onLateFrame() override;
    float clearShare(Vec3 focus, Vec3 offset) const;
    void widenView(float follow);

    Ref<Object> followed_;
    Vec3 lastFocus_;
    float yaw_ = 0;
    float reach_ = 1;  ///< The share of its full distance that walls leave it.

    DESCRIBED(ChaseCamera);
};

}  // namespace kits
