#pragma once

#include "platform/core/component.h"
#include "platform/core/layers.h"

namespace kits {

/// One way of framing the character. Its values may be written at any time: the camera eases to them.
struct CameraState {
    std::string name = "Default";
    float defaultDistance = 4;
    float height = 2;      ///< Of the point it looks at, above the feet.
    float smoothDamp = 6;  ///< How far it trails the character, in hundredths of a second.
    float fieldOfView = 60;
    float minYaw = -360;  ///< Degrees from the character's own heading.
    float maxYaw = 360;
    float minPitch = -35;
    float maxPitch = 70;
    DESCRIBED_DATA(CameraState);
};

/// Orbits a character and stays out of walls. The camera itself is its object's first child.
class CharacterCamera : public Component {
public:
    Ref<Object> target;
    List<CameraState> states{CameraState{}};
    LayerMask walls = LayerMask::only(layers::kDefault);
    float sensitivity = 3;    ///< Degrees for one unit of the look axes.
    float followTurn = 0.4f;  ///< How readily it swings in behind a character that runs across the view, 0..1.
    float yaw = 0;            ///< Starts behind the target each time the camera is enabled.
    float pitch = 12;

    /// Turns to the right and up.
    void look(float x, float y);
    /// Uses the state of that name from now on; an unknown name means the first.
    void holdState(const std::string& name);

private:
    void onLoaded() override;
    void onEnable() override;
    void onLateFrame() override;

    void followTarget(const CameraState& state, float seconds);
    void limitAngles(const CameraState& state);
    /// How much of the `wanted` distance is clear of walls.
    float freeDistance(Vec3 from, Vec3 direction, float wanted) const;

    int state_ = 0;
    bool placed_ = false;
    Vec3 focus_;  ///< The target's feet, trailed.
    float height_ = 0;
    float wantedDistance_ = 0;
    float distance_ = 0;
    DESCRIBED(CharacterCamera);
};

}  // namespace kits
