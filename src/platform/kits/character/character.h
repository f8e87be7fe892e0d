#pragma once

#include "platform/core/component.h"
#include "platform/core/layers.h"

namespace anim {
class Animator;
}
namespace physics {
class Body;
}

namespace kits {

/// Runs and jumps a rigid body whose origin is at its feet. While the body's height is frozen it flies level at its
/// running speed; while the body is kinematic it is left alone.
///
/// It feeds those of these animator parameters that the graph has: bool "IsGrounded"; floats "Speed" (the stick, 0..1),
/// "VerticalVelocity" and "GroundDistance".
class Character : public Component {
public:
    float runSpeed = 6;
    float acceleration = 40;
    float airAcceleration = 12;
    float turnSpeed = 720;  ///< Degrees a second.
    float jumpHeight = 2;   ///< Metres.
    LayerMask groundLayer = LayerMask::only(layers::kDefault);
    float health = 100;  ///< At 0 it takes no more input.
    float maxStamina = 100;
    float stamina = 100;
    float staminaRecovery = 20;      ///< Per second.
    float staminaRecoveryDelay = 0;  ///< Seconds left before it recovers again.
    float jumpStamina = 0;
    bool grounded = false;
    bool jumping = false;        ///< From take-off to the top of the jump.
    float verticalVelocity = 0;  ///< As of the last physics step.

    /// `stick` is x to the right and z ahead, as seen along the heading `viewYaw`.
    void steer(Vec3 stick, float viewYaw);
    /// Pushes the stick fully ahead for this frame, whatever the player does.
    void holdForward();
    /// Faces the heading `yaw` for this frame, whichever way it runs, as one who aims while he moves.
    void faceHeading(float yaw);
    Vec3 input() const;
    /// Jumps at the next physics step, if it then stands on the ground.
    void jump(bool spendStamina = false);

    /// With `perSecond` the amount is a rate, to be spent every frame.
    void reduceStamina(float amount, bool perSecond);
    /// One frame's recovery. It does this by itself while it is enabled.
    void recoverStamina();

private:
    void onCreate() override;
    void onDisable() override;
    void onFrame() override;
    void onPhysicsStep() override;

    void feelGround();
    Vec3 runningVelocity(Vec3 velocity, Vec3 wish) const;
    Vec3 fallingVelocity(Vec3 velocity, Vec3 wish) const;

    Ref<physics::Body> body_;
    Ref<anim::Animator> animator_;
    Vec3 stick_;
    float viewYaw_ = 0;
    std::int64_t forwardUntilFrame_ = -1;
    std::int64_t facingUntilFrame_ = -1;
    float facingYaw_ = 0;
    bool jumpAsked_ = false;
    bool jumpSpendsStamina_ = false;
    float groundDistance_ = 0;
    Vec3 groundNormal_ = math::kUp;
    DESCRIBED(Character);
};

}  // namespace kits
