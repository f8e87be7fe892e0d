/*
 * Checks how a rigid body answers to forces, drag, frozen axes, transform writes, parenting and
 * joints. Most tests start from the weightless ball of the shared fixture, so that nothing but the
 * tested effect moves it. steps() counts physics steps of 0.02 s, whereas stepFrames() counts
 * frames of 1/60 s; tests about what a frame shows use the latter. Expected values follow from the
 * step length, so changing it would change many of them.
 */
#include "platform/physics/physics_test.h"
#include "platform/physics/queries.h"

using physics::Axes;
using physics::Body;
using physics::ForceMode;
using BodyTest = PhysicsTest;

TEST_F(BodyTest, EachForceModeActsOnceAndForcesAddUp) {
    // The two pushes add up to 200. With a mass of 4, Force gives 200 / 4 * 0.02 = 1, Acceleration
    // 200 * 0.02 = 4, Impulse 200 / 4 = 50 and VelocityChange the full 200.
    const std::pair<ForceMode, float> cases[] = {{ForceMode::Force, 1},
                                                 {ForceMode::Acceleration, 4},
                                                 {ForceMode::Impulse, 50},
                                                 {ForceMode::VelocityChange, 200}};
    for (const auto& [mode, speed] : cases) {
        const Ref<Body> body = ball(math::kZero);
        body->mass = 4;
        body->inertia = Vec3(4);
        body->addForce({100, 0, 0}, mode);
        body->addForce({100, 0, 0}, mode);
        body->addTorque({0, 20, 0}, mode);
        // More than one step, so that a force that was not used up by the first would show as
        // extra speed.
        steps(3);
        EXPECT_NEAR(body->velocity.x, speed, 1e-3);
        // The torque is added once, and 20 is a tenth of 200; with inertia equal to mass, the spin
        // is a tenth of the speed.
        EXPECT_NEAR(body->angularVelocity.y, speed / 10, 1e-3);
        destroyNow(body->object());
    }
}

TEST_F(BodyTest, AKinematicBodyDropsForcesAndVelocity) {
    const Ref<Body> body = ball(math::kZero);
    body->velocity = {5, 0, 0};
    body->addForce({100, 0, 0});
    // The switch must discard the force still waiting from before, as well as the velocity. What
    // is set while the body is kinematic must not come out when it is released either.
    body->setKinematic(true);
    body->addForce({100, 0, 0});
    body->velocity = {0, 5, 0};
    steps(2);
    body->object().setPosition({0, 0, 7});
    body->setKinematic(false);
    steps(2);
    EXPECT_EQ(body->velocity, math::kZero);
    EXPECT_EQ(body->object().position(), Vec3(0, 0, 7));
}

TEST_F(BodyTest, DragIsARateThatMayExceedOne) {
    const Ref<Body> body = ball(math::kZero);
    body->drag = 40;
    body->angularDrag = 10;
    body->velocity = {100, 0, 0};
    body->angularVelocity = {0, 14.4f, 0};
    steps(2);
    // Linear drag multiplies by 1 - 40 * 0.02 = 0.2 in each step: 100, 20, 4.
    EXPECT_NEAR(body->velocity.x, 4, 1e-3);
    // Angular drag divides by 1 + 10 * 0.02 = 1.2 instead: 14.4, 12, 10.
    EXPECT_NEAR(body->angularVelocity.y, 10, 1e-3);
}

TEST_F(BodyTest, ATransformWriteMovesItAtOnceEvenAlongAFrozenAxis) {
    const Ref<Body> body = ball(math::kZero);
    body->useGravity = true;
    body->frozenPosition = Axes::Y;
    body->velocity = {3, 0, 0};
    steps(4);
    body->object().setPosition({0, 20, 50});
    // No step has run since the write, yet the ray must already meet the ball at its new place:
    // from 30 down to its top at 20.5.
    EXPECT_NEAR(physics::raycast({0, 30, 50}, -math::kUp).distance, 9.5f, 1e-2);
    steps(50);
    EXPECT_THAT(body->object().position(), IsNear(Vec3(3, 20, 50), 0.07f));
}

TEST_F(BodyTest, RotationIsFrozenAboutItsOwnAxes) {
    const Ref<Body> body = ball(math::kZero);
    body->object().setEulerAngles({0, 90, 0});
    body->frozenRotation = Axes::Z;
    // After a yaw of 90 the body's own z axis points along world x. That half of the torque is
    // dropped and the world z half stays.
    body->addTorque({1, 0, 1}, ForceMode::VelocityChange);
    steps(1);
    EXPECT_THAT(body->angularVelocity, IsNear(Vec3(0, 0, 1), 1e-3f));
}

TEST_F(BodyTest, AFrozenRollHoldsWhilePitchedItTurnsAboutItsOwnUp) {
    // The turn about its tilted up axis would roll it, and nothing could roll it back.
    const Ref<Body> body = ball(math::kZero);
    body->object().setEulerAngles({15, 0, 0});
    body->frozenRotation = Axes::Z;
    for (int step = 0; step < 45; ++step) {
        // Set anew before each step, because the up axis moves as the body turns.
        body->angularVelocity = body->object().up() * 2.0f;
        steps(1);
    }
    const Vec3 angles = math::eulerAngles(body->object().rotation());
    EXPECT_GT(angles.y, 45);
    // Compared through deltaAngle, since an angle just below 0 reads as nearly 360.
    EXPECT_NEAR(math::deltaAngle(15, angles.x), 0, 2);
    EXPECT_NEAR(math::deltaAngle(0, angles.z), 0, 1e-2);
}

TEST_F(BodyTest, ANewCenterOfMassMovesNothingAndIsWhatItTurnsAbout) {
    const Ref<Body> body = ball(math::kZero);
    body->setCenterOfMass({2, 0, 0});
    steps(2);
    EXPECT_EQ(body->object().position(), math::kZero);
    // Without blending between steps, the position read is that of the last step.
    body->interpolate = false;
    body->angularVelocity = {0, math::kPi, 0};
    steps(50);
    // Half a turn in one second about the point 2 m to the side carries the origin to the far
    // side, at x = 4.
    EXPECT_THAT(body->object().position(), IsNear(Vec3(4, 0, 0), 0.01f));
}

TEST_F(BodyTest, EveryFrameShowsAnEqualShareOfSteadyMotion) {
    const Ref<Body> body = ball(math::kZero);
    body->velocity = {6, 0, 0};
    stepFrames(6);
    for (int frame = 0; frame < 12; ++frame) {
        const float before = body->object().position().x;
        body->object().rotate({0, 1, 0});
        stepFrames();
        // At 50 steps and 60 frames a second some frames have no step of their own. Blending must
        // still give each frame 6 / 60 = 0.1 m, and turning the object must not upset that.
        EXPECT_NEAR(body->object().position().x - before, 0.1f, 1e-3);
    }
}

TEST_F(BodyTest, MovingItEveryFrameDoesNotSlowItsFall) {
    const Ref<Body> body = ball(math::kZero);
    body->useGravity = true;
    for (int frame = 0; frame < 60; ++frame) {
        body->object().moveBy({0.05f, 0, 0});
        stepFrames();
    }
    // Sixty moves of 0.05 m give 3 m sideways, while one second of free fall gives about 4.9 m. If
    // a move reset the velocity or the blending, the fall would come out shorter.
    EXPECT_THAT(body->object().position(), IsNear(Vec3(3, -4.95f, 0), 0.16f));
}

TEST_F(BodyTest, ANestedBodyStaysItsOwnAndPushesNothing) {
    const Ref<Body> outer = ball(math::kZero);
    // The two spheres overlap deeply, so they would be driven apart if they collided.
    const Ref<Body> inner = ball({0.2f, 0, 0});
    inner->object().setParent(outer->object());
    outer->velocity = {0, 0, 5};
    steps(20);
    EXPECT_EQ(outer->velocity, Vec3(0, 0, 5));
    // The parent has gone 2 m along z, but the child body keeps its place in the world.
    EXPECT_THAT(inner->object().position(), IsNear(Vec3(0.2f, 0, 0), 1e-3f));
}

TEST_F(BodyTest, CollidersFollowABodyThatIsAddedAndRemoved) {
    const Ref<Object> holder = Object::create("Holder");
    box("Part", {0, 10, 0}, Vec3(1))->setParent(holder);
    ground();
    steps(1);
    // The box hangs from the holder, so its collider must pass from the static world to the new
    // body and fall with it.
    const Ref<Body> body = holder->add<Body>();
    stepSeconds(3);
    EXPECT_NEAR(named("Part")->position().y, 0.5f, 0.01);
    destroyNow(body);
    holder->moveBy({0, 3, 0});
    steps(10);
    // With the body gone the collider is static again: the box is lifted from 0.5 to 3.5 and stays
    // there, with its top at 4.
    EXPECT_NEAR(physics::raycast({0, 10, 0}, -math::kUp).point.y, 4, 0.01);
}

TEST_F(BodyTest, JointsHoldARagdollTogether) {
    ground();
    const Ref<Object> doll = build(R"(
        local function bone(name, y, below)
          return object { name = name, position = { 0, y, 0 }, physics.Body { mass = 5, kinematic = true },
            physics.CapsuleCollider { radius = 0.1, height = 0.5, center = { 0, 0.25, 0 } },
            name ~= "Hips" and physics.Joint {}, below }
        end
        return object { rotation = { 20, 0, 10 }, bone("Hips", 1, bone("Chest", 0.5, bone("Head", 0.5))) })");
    steps(2);
    // The bones are held still while the joints are set up, then released together. The doll
    // starts tilted so that it topples instead of balancing.
    for (const Ref<Body>& bone : doll->getAllInChildren<Body>()) bone->setKinematic(false);
    stepSeconds(4);
    EXPECT_NEAR(named("Head")->position().y, 0.1f, 0.1);
    // The offset from the parent bone is unchanged, so the joint has not stretched.
    EXPECT_THAT(named("Head")->localPosition(), IsNear(Vec3(0, 0.5f, 0), 0.03f));
    EXPECT_LT(named("Head")->get<Body>()->speed(), 0.5f);
    // The chest's joint is still tied to this body; stepping on must survive its loss.
    destroyNow(named("Hips")->get<Body>());
    steps(2);
}
