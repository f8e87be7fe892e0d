/*
 * Walks agents over ground made of box colliders and checks route finding, surface sampling,
 * avoidance and how an agent is held to the ground. The fixture provides the surface and the
 * ground, and each test adds blocks before it sends an agent off. Most tests then use walk(),
 * which steps frames until arrival or a time limit, and judge the trail it returns. The rest step
 * frames themselves, because the goal moves, several agents are involved or the agent is moved by
 * hand.
 */
#include "platform/navigation/agent.h"
#include "platform/navigation/surface.h"
#include "support/game_test.h"

namespace {

/// Flat ground, 400 m square, with whatever a test puts on it.
class NavigationTest : public GameTest {
protected:
    NavigationTest() {
        // The volume reaches from 2 m below the ground to 6 m above it.
        surface = buildWith<nav::Surface>("object { nav.Surface { center = { 0, 2, 0 }, size = { 400, 8, 400 } } }");
        addBlock({0, -1, 0}, {400, 1, 400});
    }

    // `base` is the middle of the underside, while a collider is centred on its object, hence the
    // added half height. The ground has its base at -1 and a height of 1, so its top is at 0.
    static void addBlock(Vec3 base, Vec3 size, float yaw = 0) {
        build(
            fmt::format("object {{ position = {{ {}, {}, {} }}, rotation = {{ 0, {}, 0 }}, "
                        "physics.BoxCollider {{ size = {{ {}, {}, {} }} }} }}",
                        base.x, base.y + size.y / 2, base.z, yaw, size.x, size.y, size.z));
    }

    static Ref<nav::Agent> addAgent(Vec3 at) {
        return buildWith<nav::Agent>(
            fmt::format("object {{ position = {{ {}, {}, {} }}, nav.Agent {{ speed = 6 }} }}", at.x, at.y, at.z));
    }

    /// Steps until the agent has arrived, and gives the points that it passed.
    std::vector<Vec3> walk(const Ref<nav::Agent>& agent, Vec3 to, int seconds) {
        std::vector<Vec3> trail;
        agent->setDestination(to);
        for (int frame = 0; frame < seconds * timing::kFramesPerSecond && !agent->hasArrived(); ++frame) {
            stepFrames();
            trail.push_back(agent->object().position());
        }
        return trail;
    }

    Ref<nav::Surface> surface;
};

TEST_F(NavigationTest, FindsTheWayOutOfALargeDeadEndAndBakesOnlyAlongIt) {
    // Three walls 0.1 m thick form a pocket around the agent, open only at z = -20. The goal lies
    // behind the closed end, so the way there starts in the opposite direction.
    addBlock({0, 0, 30}, {80, 3, 0.1f});
    addBlock({-40, 0, 5}, {0.1f, 3, 50});
    addBlock({40, 0, 5}, {0.1f, 3, 50});
    const Ref<nav::Agent> agent = addAgent({0, 0, 0});
    // Nothing is baked until a route asks for it.
    EXPECT_EQ(surface->bakedTiles(), 0);

    const std::vector<Vec3> trail = walk(agent, {5, 0, 150}, 120);

    EXPECT_LT(math::distance(trail.back(), Vec3(5, 0, 150)), 0.2f);
    EXPECT_TRUE(std::ranges::any_of(trail, [](Vec3 point) { return point.z < -20; })) << "it crossed a thin wall";
    EXPECT_LT(surface->bakedTiles(), 150);  // Of 1024.
}

TEST_F(NavigationTest, CrossesOpenGroundInANearlyStraightLine) {
    const Vec3 goal{90, 0, 55};
    const std::vector<Vec3> trail = walk(addAgent({0, 0, 0}), goal, 30);

    EXPECT_LT(math::distance(trail.back(), goal), 0.2f);
    // Frames times frame length times 6 m/s is the distance that the time would allow at full
    // speed. For a line of about 105.5 m it must stay below 116 m, so slowing down counts against
    // the agent as much as a detour.
    EXPECT_LT(float(trail.size()) * timing::kFrame * 6, math::length(goal) * 1.1f);
}

TEST_F(NavigationTest, StandsOnKerbsAndClimbsRamps) {
    // The kerb spans z = 7 to 13, so the first point beyond 11 is still on top of it.
    addBlock({0, 0, 10}, {40, 0.15f, 6});
    // A negative pitch raises the far end. Over 10 m at 12 degrees the ramp climbs about 2.1 m,
    // from just below the ground to the top of the 2 m block that begins at z = 29.8.
    build(
        "object { position = { 0, 0.9, 25 }, rotation = { -12, 0, 0 }, physics.BoxCollider { size = { 6, 0.2, 10 } } "
        "}");
    addBlock({0, 0, 34.8f}, {10, 2, 10});

    const std::vector<Vec3> trail = walk(addAgent({0, 0, 0}), {0, 2, 36}, 20);

    EXPECT_NEAR(std::ranges::find_if(trail, [](Vec3 point) { return point.z > 11; })->y, 0.15f, 0.02f);
    EXPECT_LT(math::distance(trail.back(), Vec3(0, 2, 36)), 0.2f);
}

TEST_F(NavigationTest, SamplesNeitherInsideNorOnTopOfABuilding) {
    addBlock({0, 0, 0}, {30, 20, 30}, 45);

    // Inside the building, just above its roof and high over it.
    for (const Vec3& from : {Vec3(3, 0, 3), Vec3(3, 21, 3), Vec3(3, 120, 3)}) {
        const std::optional<Vec3> found = nav::sample(from, 150);
        ASSERT_TRUE(found);
        EXPECT_NEAR(found->y, 0, 0.01f);
        // Turned by 45 degrees, the building has a face square to the diagonal x = z, 15 m from
        // the centre. Ground can be walked on only from a little way off the wall, hence 15.7.
        EXPECT_NEAR((found->x + found->z) / std::sqrt(2.0f), 15.7f, 0.6f);
    }
    // The start is only 4.2 m along that diagonal, so the nearest ground is more than 10 m away,
    // out of reach of a 5 m search.
    EXPECT_FALSE(nav::sample({3, 0, 3}, 5));
    EXPECT_FALSE(nav::sample({50, 30, 50}, 5));
    EXPECT_EQ(nav::bounds().max.x, 200);
}

TEST_F(NavigationTest, ComesAsNearAsItCanToAnUnreachableGoal) {
    addBlock({0, 0, 20}, {8, 3, 8});
    const Ref<nav::Agent> agent = addAgent({0, 0, 0});

    const std::vector<Vec3> trail = walk(agent, {0, 3, 18}, 20);

    // The goal is on top of a block with no way up. Stopping at the nearest reachable point, in
    // front of the face at z = 16, counts as arrival.
    EXPECT_TRUE(agent->hasArrived());
    EXPECT_LT(math::distance(trail.back(), Vec3(0, 0, 15.4f)), 1);
}

TEST_F(NavigationTest, ChasesAMovingGoalAndKeepsItsStoppingDistance) {
    addBlock({10, 0, 10}, {8, 5, 8});
    const Ref<nav::Agent> agent = addAgent({10, 0, 0});
    agent->stoppingDistance = 3;
    Vec3 goal{0, 0, 0};
    for (int frame = 0; frame < 900; ++frame) {
        // The goal goes 20 m along z and then 25 m along x. At 0.08 m a frame that takes about 563
        // of the 900 frames, which leaves the agent over 5 s to settle. The turn relies on
        // moveTowards landing on exactly 20.
        goal = math::moveTowards(goal, goal.z < 20 ? Vec3(0, 0, 20) : Vec3(25, 0, 20), 0.08f);
        agent->setDestination(goal);
        stepFrames();
    }
    EXPECT_NEAR(math::distance(agent->object().position(), goal), 3, 0.3f);
    EXPECT_EQ(agent->desiredVelocity(), math::kZero);
}

TEST_F(NavigationTest, PassesOtherAgentsAndObstaclesWithoutTouching) {
    const Ref<Object> obstacle = build("object { position = { 2, 0, 6 }, nav.Obstacle { radius = 0.6 } }");
    const Ref<nav::Agent> oncoming = addAgent({2, 0, 30});
    const Ref<nav::Agent> agent = addAgent({2, 0, 0});
    oncoming->setDestination({2, 0, 0});
    agent->setDestination({2, 0, 30});
    // 30 m at 6 m/s takes 5 s; 480 frames are 8 s, which leaves time to swerve. Both agents and
    // the obstacle are on the line x = 2, so nobody gets through without giving way.
    for (int frame = 0; frame < 480; ++frame) {
        stepFrames();
        ASSERT_GT(math::distance(agent->object().position(), obstacle->position()), 0.85f);
        ASSERT_GT(math::distance(agent->object().position(), oncoming->object().position()), 0.65f);
    }
    EXPECT_TRUE(agent->hasArrived() && oncoming->hasArrived());
}

TEST_F(NavigationTest, UndoesSmallMovesButIsSeatedAnewAfterATeleport) {
    const Ref<nav::Agent> agent = addAgent({0, 0, 0});
    stepFrames();
    agent->object().moveBy({0.3f, 0, 0});
    stepFrames();
    // The agent owns its position, so a small push from outside is taken back.
    EXPECT_NEAR(agent->object().position().x, 0, 0.001f);

    agent->object().setPosition({100, 3, 50});
    // An infinite goal must neither move the agent nor spoil its position.
    agent->setDestination(Vec3(math::kInfinity));
    stepFrames(5);
    // The long jump is accepted, and the agent is set down from a height of 3 onto the ground.
    EXPECT_LT(math::distance(agent->object().position(), Vec3(100, 0, 50)), 0.01f);

    surface->setEnabled(false);
    agent->setDestination({100, 0, 60});
    stepFrames(5);
    EXPECT_TRUE(logged("no walkable ground"));
}

}  // namespace
