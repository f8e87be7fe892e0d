/*
 * Checks the grip curve on its own and then a cart whose four wheels carry it, drive it, steer it
 * and brake it. The fixture builds ground, cart and wheel list in that order, since the list is
 * read from the finished cart. Tests set one field on all wheels, let time pass and compare speed,
 * load or position with hand calculations.
 */
#include "platform/physics/wheel.h"

#include "platform/physics/physics_test.h"

using physics::Wheel;

namespace {

/// A cart of 1500 kg on four plain wheels.
class WheelTest : public PhysicsTest {
protected:
    void set(float Wheel::*field, float value) {
        for (const Ref<Wheel>& wheel : wheels_) (*wheel).*field = value;
    }

    Ref<Object> ground_ = ground();
    Ref<physics::Body> cart_ = buildWith<physics::Body>(R"(
        local function wheel(x, z) return object { position = { x, -0.2, z }, physics.Wheel {} } end
        return object { position = { 0, 0.8, 0 },
          physics.Body { mass = 1500, inertia = { 2400, 2400, 600 }, centerOfMass = { 0, -0.5, 0 } },
          physics.BoxCollider { size = { 1.8, 0.8, 4 } },
          wheel(-0.8, 1.35), wheel(0.8, 1.35), wheel(-0.8, -1.35), wheel(0.8, -1.35) })");
    List<Ref<Wheel>> wheels_ = cart_->object().getAllInChildren<Wheel>();
};

}  // namespace

// The slip's sign does not matter: -0.4 still grips fully. With stiffness 5000 the 0.5 at slip 5
// would become 2500, and the cap holds it at 2.
TEST(FrictionCurveTest, GripIsFullAtLowSlipFallsSmoothlyAndIsCapped) {
    physics::FrictionCurve curve;
    for (const auto& [slip, grip] : {std::pair{0.0f, 1.0f}, {-0.4f, 1}, {0.6f, 0.75f}, {5, 0.5f}}) {
        EXPECT_NEAR(curve.grip(slip), grip, 1e-5);
    }
    curve.stiffness = 5000;
    EXPECT_EQ(curve.grip(5), 2);
}

TEST_F(WheelTest, TheBodyRestsAtHalfTheTravel) {
    stepSeconds(3);
    EXPECT_NEAR(cart_->object().position().y, 0.7f, 0.005);
    EXPECT_NEAR(wheels_[0]->contact().load, 1500 * 9.81f / 4, 20);
}

TEST_F(WheelTest, TorqueDrivesSteeringTurnsAndBrakesStop) {
    stepSeconds(1);
    set(&Wheel::motorTorque, 600);
    stepSeconds(3);
    EXPECT_NEAR(cart_->velocity.z, 11.7f, 0.3);
    // Rolling without slip at 23.9 turns a minute per metre a second means a radius of 0.4, as 60
    // / (2π * 0.4) = 23.87.
    EXPECT_NEAR(wheels_[0]->rpm() / cart_->velocity.z, 23.9f, 0.2);
    set(&Wheel::motorTorque, 0);
    // Steers the front pair. With 2.7 between the axles, 5 degrees at 11.7 a second turns the cart
    // by about 11.7 * tan(5°) / 2.7 = 0.38 radians, or 22 degrees.
    wheels_[0]->steerAngle = wheels_[1]->steerAngle = 5;
    stepSeconds(1);
    EXPECT_NEAR(math::heading(cart_->velocity), 22, 4);
    set(&Wheel::brakeTorque, 3000);
    stepSeconds(4);
    EXPECT_LT(cart_->speed(), 0.01f);
    EXPECT_EQ(wheels_[0]->rpm(), 0);
}

TEST_F(WheelTest, AWheelInTheAirSpinsByItsOwnInertia) {
    hide(ground_);
    set(&Wheel::motorTorque, -16);
    steps(50);
    EXPECT_FALSE(wheels_[0]->isGrounded());
    // This is -10 radians a second, with the sign of the torque.
    EXPECT_NEAR(wheels_[0]->rpm(), -95.5f, 0.1);
}

TEST_F(WheelTest, BrakesHoldOnASlopeWithoutCreeping) {
    ground_->setEulerAngles({12, 0, 8});
    set(&Wheel::brakeTorque, 3000);
    stepSeconds(3);
    // Taken after three seconds, so that settling on the springs does not count as creeping.
    const Vec3 parked = cart_->object().position();
    stepSeconds(20);
    EXPECT_THAT(cart_->object().position(), IsNear(parked, 0.01f));
}
