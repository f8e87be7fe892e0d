/*
 * Drives cars round a small closed road for simulated minutes and checks their spacing, their
 * queueing and the refilling of the pool. The fixture builds the road and steps a frame, so that
 * the cars exist before a test begins. The tests then fetch them through cars() and let time pass,
 * mostly with driveFor(), which checks the gaps as it goes.
 */
#include "platform/kits/traffic/traffic.h"

#include "support/game_test.h"

namespace {

/// Eight cars on a figure of eight that crosses itself at the origin, where the player stands.
class TrafficTest : public GameTest {
protected:
    TrafficTest() {
        // Entries of `next` count lanes from 1. The lanes are 16, 184, 16 and 184 m long, 400 m in
        // all, so eight cars have 50 m each on average. The farthest corner is about 71 m from
        // Hero, within `farthest`.
        traffic = buildWith<kits::Traffic>(R"(object {
            object { name = "Hero" },
            object { kits.Traffic {
                Player = ref "Hero", count = 8, nearest = 10, farthest = 100, stopFor = { "Player" },
                cars = { template { name = "Car", kits.TrafficCar {} } },
                lanes = {
                    { points = { { -8, 0, 0 }, { 8, 0, 0 } }, next = { 2 } },
                    { points = { { 8, 0, 0 }, { 50, 0, 0 }, { 50, 0, 50 }, { 0, 0, 50 }, { 0, 0, 8 } }, next = { 3 } },
                    { points = { { 0, 0, 8 }, { 0, 0, -8 } }, next = { 4 } },
                    { points = { { 0, 0, -8 }, { 0, 0, -50 }, { -50, 0, -50 }, { -50, 0, 0 }, { -8, 0, 0 } },
                      next = { 1 } },
                },
            } },
        })");
        stepFrames();
    }

    List<Ref<kits::TrafficCar>> cars() const { return traffic->object().getAllInChildren<kits::TrafficCar>(); }

    /// Checks all the while that no two cars touch, and gives the metres covered by the slowest.
    float driveFor(int seconds) {
        // Fetched once, so that an index means the same car in every frame.
        const List<Ref<kits::TrafficCar>> all = cars();
        List<float> covered(all.size());
        float closest = math::kInfinity;
        for (int frame = 0; frame < seconds * timing::kFramesPerSecond; ++frame) {
            List<Vec3> before;
            for (const auto& car : all) before.push_back(car->object().position());
            stepFrames();
            for (int i = 0; i < all.count(); ++i) {
                covered[i] += math::distance(before[i], all[i]->object().position());
                // Stopping at i compares each pair once and never a car with itself.
                for (int other = 0; other < i; ++other)
                    closest = std::min(closest, math::distance(before[i], before[other]));
            }
        }
        EXPECT_GT(closest, 3);
        return std::ranges::min(covered);
    }

    Ref<kits::Traffic> traffic;
};

TEST_F(TrafficTest, CarsKeepMovingThroughAJunctionWithoutTouching) {
    ASSERT_EQ(cars().count(), 8);
    EXPECT_GT(driveFor(180), 1000);
}

TEST_F(TrafficTest, CarsQueueBehindWhatStandsInTheRoad) {
    const Ref<Object> barrier =
        build("object { layer = 'Player', position = { 25, 1, 50 }, physics.BoxCollider { size = { 1, 2, 1 } } }");
    // Time for the cars to come round and close up behind the barrier, which stands on the second
    // lane.
    driveFor(80);
    // The result is that of the slowest car, so zero means that at least one car stood still
    // throughout.
    EXPECT_EQ(driveFor(2), 0);
    for (const auto& car : cars()) EXPECT_GT(math::distance(car->object().position(), barrier->position()), 3);

    hide(barrier);
    EXPECT_GT(driveFor(30), 100);
}

TEST_F(TrafficTest, ThePoolFollowsThePlayerAndReusesRemovedCars) {
    const Ref<kits::TrafficCar> car = cars()[3];
    traffic->RemoveVehicle(car->index);
    // No car has this index; the call must change nothing.
    traffic->RemoveVehicle(99);
    EXPECT_FALSE(car->object().shown());
    destroy(cars()[0]->object());
    stepSeconds(3);
    EXPECT_TRUE(car->object().shown());
    // The removed car came back as the same object, and a new one replaced the destroyed car, so
    // the count is 8 again.
    EXPECT_EQ(traffic->object().childCount(), 8);

    // The nearest road is now 450 m away, far beyond `farthest`.
    named("Hero")->setPosition({500, 0, 0});
    stepSeconds(1);
    EXPECT_TRUE(cars().empty());
}

}  // namespace
