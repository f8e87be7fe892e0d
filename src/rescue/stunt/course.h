#pragma once

#include "platform/core/component.h"
#include "platform/physics/listeners.h"

namespace render {
class Material;
class Texture;
}  // namespace render

/// On a stunt car: at a stunt point the hero rises from it and poses, and a checkpoint becomes its respawn spot.
class HeroStunt : public Component, public physics::ContactListener {
public:
    Ref<Object> Robot;
    Ref<Object> Spider;
    Ref<Object> hero;       ///< The chosen one of the two.
    Ref<Object> startPos;   ///< Where he waits, out of sight.
    Ref<Object> targetPos;  ///< Where he poses, straight above.
    Ref<Object> particlesPoint;
    bool up = false;
    bool down = false;

private:
    void onStart() override;
    void onFrame() override;
    void onTriggerEnter(physics::Collider& other) override;
    Routine pose();
    /// False once he is there.
    bool lift(const Object& goal, Vec3 direction);

    DESCRIBED(HeroStunt);
};

/// The finish: stops the clocks, parks the car, lets the hero dance on it and wins the level a while later.
class EndPointCheck : public Component, public physics::ContactListener {
public:
    Ref<Object> particles;
    Ref<Object> finalCam;
    Ref<Object> endCarPos;

private:
    void onTriggerEnter(physics::Collider& other) override;
    void CallLevelComplete();

    bool reached_ = false;

    DESCRIBED(EndPointCheck);
};

/// Gives the stunt hero the skin of the level.
class StuntRoboTextures : public Component {
public:
    Shared<render::Material> bodyMat;
    Shared<render::Material> headMat;
    List<Shared<render::Texture>> bodyTextures;
    List<Shared<render::Texture>> headTextures;
    List<int> textureIndex;  ///< The skin of each level.

private:
    void onStart() override;

    DESCRIBED(StuntRoboTextures);
};
