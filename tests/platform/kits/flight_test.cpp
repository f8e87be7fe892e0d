/*
 * Flies one craft through hovering, level flight, a climb to its ceiling and a descent to the
 * ground. Speed, yaw and axes stay set between the phases, so each one starts from the state that
 * the last one left.
 */
#include "platform/kits/flight/flight.h"

#include "platform/physics/physics_test.h"

using FlightTest = PhysicsTest;

TEST_F(FlightTest, ItHoversFliesItsHeadingAndClimbsBetweenGroundAndCeiling) {
    ground();
    const Ref<kits::Flight> flight = buildWith<kits::Flight>(R"(require("kits.car").flying {
        position = { 0, 5, 0 }, rotation = { 0, 90, 0 },
        model = require("art.vehicles").ambulance(), flight = { ceiling = 20 } })");
    const Object& craft = flight->object();
    stepSeconds(2);
    EXPECT_THAT(craft.position(), IsNear(Vec3(0, 5, 0), 0.01f));

    flight->speed = 20;
    stepSeconds(3);
    // The heading of 90 degrees points along x. Three seconds at 20 m/s would be 60 m, less what
    // is lost while gaining speed.
    EXPECT_THAT(craft.position(), IsNear(Vec3(52, 5, 0), 1.0f));
    flight->yaw += 90;
    flight->setAxes({0, 1});
    stepSeconds(6);
    // The yaw is now 180 degrees, so forward is -z.
    EXPECT_LT(craft.forward().z, -0.99f);
    EXPECT_NEAR(craft.position().y, 22, 3);

    flight->speed = 0;
    flight->setAxes({0, -1});
    stepSeconds(6);
    EXPECT_NEAR(craft.position().y, 0.3f, 0.4);
}
