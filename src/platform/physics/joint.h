#pragma once

#include "platform/physics/body.h"

namespace physics {

/// A ball joint with limits, for ragdolls: it ties its object's body to another one. It takes hold, about the pose
/// they have then, once either is no longer kinematic. The two pass through each other.
class Joint final : public Component {
public:
    Ref<Body> connected;  ///< Absent: the nearest body above this object.
    Vec3 anchor;          ///< In this object's space.
    Vec3 axis{0, 1, 0};   ///< Along the limb.
    float swingLimit = 50;
    float twistLimit = 20;

private:
    void onEnable() override;
    void onDisable() override;

    DESCRIBED(Joint);
};

}  // namespace physics
