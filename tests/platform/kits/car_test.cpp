/*
 * Drives cars from the shipped models over simple ground and compares speed, tilt and place with
 * the limits that each car's own fields give. A test calls start first, which builds the car and
 * finds its body, then drive, which holds the controls, steps the frames and returns the greatest
 * tilt. The chase camera is checked at the end.
 */
#include "platform/kits/car/car.h"

#include "platform/input/input.h"
#include "platform/kits/car/chase_camera.h"
#include "platform/physics/physics_test.h"

namespace {

/// A model of the shipped art made drivable, on open ground.
class CarTest : public PhysicsTest {
protected:
    void start(const std::string& model = "saloon", const std::string& handling = "saloon") {
        // Tests call this in a loop, so each car starts in a fresh world without the boxes and
        // inputs of the one before.
        restartApp();
        ground();
        car_ = buildWith<kits::Car>(fmt::format(R"(
            local car = require "kits.car"
            return car.drivable {{ model = require("art.vehicles").{}(), handling = car.handling.{} }})",
                                                model, handling));
        body_ = car_->sibling<physics::Body>();
    }

    /// Holds the controls for a while and gives the greatest tilt reached, in degrees.
    float drive(float throttle, float steering, float seconds) {
        // The fixture's address is the source, so a new call replaces the values of the last one,
        // and they stay in force after drive returns.
        input::feedAxis("Vertical", this, throttle);
        input::feedAxis("Horizontal", this, steering);
        float greatest = 0;
        for (int frame = 0; frame < math::roundToInt(seconds * timing::kFramesPerSecond); ++frame) {
            stepFrames();
            greatest = std::max(greatest, math::angle(car_->object().up(), math::kUp));
        }
        return greatest;
    }

    Vec3 place() const { return car_->object().position(); }

    Ref<kits::Car> car_;
    Ref<physics::Body> body_;
};

const std::pair<const char*, const char*> kVehicles[] = {
    {"saloon", "saloon"}, {"ambulance", "van"}, {"racer", "racer"}, {"tank", "tank"}};

}  // namespace

TEST_F(CarTest, EveryVehicleReachesItsSpeedCornersFlatStopsAndReverses) {
    for (const auto& [model, handling] : kVehicles) {
        SCOPED_TRACE(model);
        start(model, handling);
        EXPECT_LT(drive(1, 0, 8), 5);
        EXPECT_NEAR(car_->forwardSpeed(), car_->topSpeed, 1);
        EXPECT_NEAR(place().x, 0, 0.5);
        EXPECT_LT(drive(1, -1, 1), 8);
        EXPECT_LT(drive(1, 1, 4), 8);
        const float speed = car_->forwardSpeed();
        // Turn rate times speed is the sideways acceleration, which is what cornering limits.
        EXPECT_NEAR(body_->angularVelocity.y * speed, car_->cornering, 3);
        EXPECT_LT(math::angle(body_->velocity, car_->object().forward()), 10);
        // The first part of the time brings the car to a stop, and the 4 s more let it reach its
        // reverse speed.
        drive(-1, 0, speed / car_->braking + 4);
        EXPECT_NEAR(car_->forwardSpeed(), -car_->reverseSpeed, 1);
    }
}

TEST_F(CarTest, EveryVehicleTakesKerbsAndAJumpAtFullSpeed) {
    for (const auto& [model, handling] : kVehicles) {
        SCOPED_TRACE(model);
        start(model, handling);
        // The box covers x from 0 to 5 and is 0.12 m high, so only one side of the car, which
        // drives along x = 0, climbs it.
        box("Pavement", {2.5f, 0.06f, 60}, {5, 0.12f, 30});
        // The upper end of the ramp lies at about -0.5 + 12 sin 20° + 0.5 cos 20° = 4.1 m, so a
        // height above 4.5 m shows that the car took off.
        box("Ramp", {0, -0.5f, 100}, {30, 1, 24}, "rotation = { -20, 0, 0 }");
        float highest = 0;
        // These are 12 s in slices of 6 frames, so that the height is sampled on the way and a car
        // that tips fails early.
        for (int i = 0; i < 120; ++i) {
            ASSERT_LT(drive(1, 0, 0.1f), 35);
            highest = std::max(highest, place().y);
        }
        EXPECT_GT(highest, 4.5f);
        EXPECT_TRUE(car_->isGrounded());
        EXPECT_GT(car_->forwardSpeed(), 0.9f * car_->topSpeed);
        EXPECT_NEAR(math::heading(car_->object().forward()), 0, 4);
    }
}

TEST_F(CarTest, ItDoesNotBounceAfterALongFall) {
    start();
    car_->object().setPosition({0, 20, 0});
    while (!car_->isGrounded()) stepFrames();
    // Counting starts at the first contact with the ground, so a rebound within the next second
    // fails.
    for (int frame = 0; frame < 60; ++frame) {
        stepFrames();
        ASSERT_LT(place().y, 0.2f);
    }
}

TEST_F(CarTest, ItStandsOnASlopeWhenLeftAloneIgnoredOrDisabled) {
    // With 0 seconds, drive steps no frame and only sets the controls to zero. The other two ways
    // leave the full throttle of the earlier drive in force, so the car must stand although it is
    // still fed.
    const std::function<void()> ways[] = {[&] { drive(0, 0, 0); }, [&] { car_->acceptsInput = false; },
                                          [&] { car_->setEnabled(false); }};
    for (const auto& stop : ways) {
        start();
        named("Ground")->setEulerAngles({-10, 0, 5});
        drive(1, 0, 1);
        stop();
        stepSeconds(4);
        // The car has had 4 s to come to rest; from here it may creep no more than 1 cm in 10 s.
        const Vec3 parked = place();
        stepSeconds(10);
        EXPECT_THAT(place(), IsNear(parked, 0.01f));
    }
}

TEST_F(CarTest, ItStaysUprightInACrashAndBacksAway) {
    start("ambulance", "van");
    box("Wall", {0, 5, 80}, {100, 10, 1});
    EXPECT_LT(drive(1, 0, 7), 25);
    // The near face of the wall is at z = 79.5, so the car's origin stops about 2.5 m short of it.
    EXPECT_NEAR(place().z, 77, 1);
    drive(-1, 0, 2);
    EXPECT_LT(place().z, 68);
}

TEST_F(CarTest, ItGetsBackOnItsWheels) {
    start();
    // The car is put on its roof just above the ground and gets no input, so it must right itself.
    car_->object().setPose({0, 1.8f, 0}, math::euler(0, 0, 180));
    drive(0, 0, 5);
    EXPECT_GT(car_->object().up().y, 0.99f);
    EXPECT_NEAR(place().y, 0, 0.02);
}

TEST_F(CarTest, TheCameraTrailsThePlayersCarLooksBackForAMomentAndAvoidsWalls) {
    start();
    car_->makePlayer();
    const Ref<Object> camera = build("require('kits.car').camera()");
    drive(1, 0, 2);
    EXPECT_THAT(camera->position() - place(), IsNear(Vec3(0, 3, -7), 0.05f));
    // This is set once and never cleared here: the camera looks back after 1 s and must have
    // turned forward again by itself 8 s later.
    car_->lookBack = true;
    drive(0, 0, 1);
    EXPECT_LT(camera->forward().z, -0.9f);
    drive(0, 0, 8);
    EXPECT_GT(camera->forward().z, 0.9f);
    // The wall's near face is 4.5 m behind the car, nearer than the camera's usual 7 m, so the
    // camera has to move in front of it.
    box("Wall", place() + Vec3(0, 0, -5), {20, 20, 1});
    stepFrames();
    EXPECT_GT(camera->position().z, place().z - 4.5f);
}
