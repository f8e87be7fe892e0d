/*
 * Builds movers from text, lets game time pass and compares their positions with what speed and
 * points give by hand. One test sends a spline, a waypoint mover and a waypoint mover with a
 * navigation agent along the same route. The other follows a looping spline frame by frame.
 */
#include "platform/kits/movers/path_mover.h"
#include "support/game_test.h"

namespace {

using MoversTest = GameTest;

TEST_F(MoversTest, EveryMoverVisitsItsPointsPausesAtAnEventAndEnds) {
    build(R"(object { nav.Surface {}, physics.BoxCollider { center = { 0, -0.5, 0 }, size = { 200, 1, 200 } } })");
    // Each text ends with the mover's name because the table appended below belongs to the mover;
    // the last one also puts an agent on the same object.
    for (const char* kind : {"kits.SplineMover", "kits.WaypointMover", "nav.Agent { speed = 5 }, kits.WaypointMover"}) {
        SCOPED_TRACE(kind);
        const Ref<Object> site =
            build(std::string("object { position = { 20, 0, 0 }, object { name = 'Walker', ") + kind + R"({
            speed = 5, points = { { 0, 0, 0 }, { 0, 0, 10 }, { 10, 0, 10 } },
            events = { { point = 2, actions = call(ref "Walker", "pause") } },
        } } })");
        const Ref<kits::PathMover> mover = site->getInChildren<kits::PathMover>();

        // The first leg is 10 m, or 2 s at 5 m/s; the rest of the time must pass paused at the
        // second point.
        stepSeconds(5);
        EXPECT_LT(math::distance(mover->object().position(), Vec3(20, 0, 10)), 1.2f);
        mover->resume();
        stepSeconds(4);
        EXPECT_LT(math::distance(mover->object().position(), Vec3(30, 0, 10)), 0.1f);
        EXPECT_GT(mover->object().forward().x, 0.9f);
        EXPECT_FALSE(mover->isMoving());
        destroyNow(site);
    }
}

TEST_F(MoversTest, ASplineLoopsAtAnEvenSpeedUntilItsLoopModeIsCleared) {
    const Ref<kits::PathMover> mover = buildWith<kits::PathMover>(R"(object { kits.SplineMover {
        speed = 12, loopMode = "Loop", startOnEnable = false,
        points = { { 0, 0, 0 }, { 0, 0, 20 }, { 4, 0, 24 }, { 15, 0, 0 } },
    } })");
    stepFrames(5);
    EXPECT_EQ(mover->object().position(), math::kZero);

    mover->start();
    for (int frame = 0; frame < 900; ++frame) {
        const Vec3 before = mover->object().position();
        stepFrames();
        // 12 m/s is 0.2 m in a frame of 1/60 s. The 900 frames cover about 180 m, so the bends and
        // the seam from the last point to the first are checked too.
        ASSERT_NEAR(math::distance(before, mover->object().position()), 0.2f, 0.03f) << frame;
    }
    // Clearing the mode in mid-lap must let the lap run out to the last point, not stop it where
    // it is.
    mover->loopMode = kits::LoopMode::None;
    stepSeconds(12);
    EXPECT_LT(math::distance(mover->object().position(), Vec3(15, 0, 0)), 0.01f);
}

}  // namespace
