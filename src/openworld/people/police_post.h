#pragma once

#include "platform/core/component.h"

namespace render {
class Camera;
}

/// A police point that is not tied to one place. A unit drives straight at the hero, so before one sets out the point
/// moves to a road node that has a clear run at him and, if there is such a one, lies out of sight.
class PolicePost : public Component {
public:
    Ref<render::Camera> view;
    LayerMask nodes;
    LayerMask obstacles;
    float nearest = 0;  ///< The band of distances from the hero.
    float farthest = 0;

    /// The run ends `stoppingDistance` short of the hero. The point keeps its height, and stays if no node is near.
    void moveNear(Vec3 hero, float stoppingDistance);

private:
    bool isRunClear(Vec3 start, Vec3 hero, float stoppingDistance) const;

    DESCRIBED(PolicePost);
};
