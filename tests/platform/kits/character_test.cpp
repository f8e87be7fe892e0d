/*
 * Runs a character on a small course by feeding the stick axes or calling jump, with a camera that
 * follows it. The stick is read relative to the camera, so a test sets the camera's yaw to choose
 * the direction of the run. The fixture builds the course and lets everything settle before a test
 * begins, and conditions that must hold throughout are asserted after each frame.
 */
#include "platform/kits/character/character.h"

#include "platform/input/input.h"
#include "platform/kits/character/character_camera.h"
#include "platform/physics/body.h"
#include "support/game_test.h"

namespace {

/// A character on flat ground, with a kerb 5 m to its right and a wall 10 m behind it.
class CharacterTest : public GameTest {
protected:
    CharacterTest() {
        const Ref<Object> root = build(R"(object {
            object { position = { 0, -0.5, 0 }, physics.BoxCollider { size = { 200, 1, 200 } } },
            object { position = { 7, 0.1, 0 }, physics.BoxCollider { size = { 4, 0.2, 40 } } },
            object { position = { 0, 5, -10.5 }, physics.BoxCollider { size = { 40, 10, 1 } } },
            object {
                name = "Hero", layer = "Player",
                physics.Body { mass = 50, frozenRotation = "All" },
                physics.CapsuleCollider { radius = 0.35, height = 1.8, center = { 0, 0.9, 0 }, friction = 0 },
                kits.Character { runSpeed = 6, jumpHeight = 2 },
                kits.CharacterInput { camera = ref "Rig" },
            },
            object { name = "Rig", kits.CharacterCamera { target = ref "Hero", followTurn = 0 } },
        })");
        hero = named("Hero");
        character = hero->get<kits::Character>();
        camera = root->getInChildren<kits::CharacterCamera>();
        // These frames let the hero come to rest on the ground, so that the tests start from a
        // grounded state.
        stepFrames(10);
    }

    void pushStick(float x, float y) {
        input::feedAxis("Horizontal", this, x);
        input::feedAxis("Vertical", this, y);
    }

    Ref<Object> hero;
    Ref<kits::Character> character;
    Ref<kits::CharacterCamera> camera;
};

TEST_F(CharacterTest, RunsWhereTheCameraLooksAndOverAKerbWithoutLeavingTheGround) {
    // At a yaw of 90 the camera looks along x, so pushing the stick forward leads to the kerb,
    // which is 0.2 m high and spans x from 5 to 9.
    camera->yaw = 90;
    pushStick(0, 1);
    for (int frame = 0; frame < 150; ++frame) {
        stepFrames();
        ASSERT_TRUE(character->grounded) << "at x " << hero->position().x;
    }
    pushStick(0, 0);
    stepSeconds(1);

    // 150 frames are 2.5 s, which at 6 m/s would be 15 m; the tolerance leaves room for speeding
    // up and slowing down.
    EXPECT_NEAR(hero->position().x, 14.7f, 0.8f);
    EXPECT_NEAR(hero->position().z, 0, 0.05f);
    EXPECT_NEAR(hero->eulerAngles().y, 90, 1);
    EXPECT_LT(hero->get<physics::Body>()->speed(), 0.05f);
}

TEST_F(CharacterTest, JumpsItsHeightAndNotAgainInTheAir) {
    float highest = 0;
    for (int frame = 0; frame < 100; ++frame) {
        // The jump is asked for in each of the first 50 frames, also while the hero is in the air.
        // A second jump there would carry it above the 2 m of jumpHeight.
        if (frame < 50) character->jump();
        stepFrames();
        highest = std::max(highest, hero->position().y);
    }
    EXPECT_NEAR(highest, 2, 0.15f);
    EXPECT_TRUE(character->grounded);
}

TEST_F(CharacterTest, FliesLevelWhileItsHeightIsFrozenButKeepsTheSpeedOfASwing) {
    const Ref<physics::Body> body = hero->get<physics::Body>();
    hero->setPosition({0, 30, 0});
    body->useGravity = false;
    body->velocity = {0, 0, 20};
    pushStick(0, 1);
    stepSeconds(1);
    // In free flight the stick must not pull the hero down to its run speed of 6, so the 20 it
    // came with stay.
    EXPECT_NEAR(body->velocity.z, 20, 0.1f);

    body->useGravity = true;
    // With the height frozen, gravity cannot pull the hero down, and the stick now brings it to
    // its run speed although it is not grounded.
    body->frozenPosition = physics::Axes::Y;
    stepSeconds(1);
    EXPECT_NEAR(body->velocity.z, 6, 0.1f);
    EXPECT_NEAR(hero->position().y, 30, 0.01f);
    EXPECT_FALSE(character->grounded);
}

TEST_F(CharacterTest, TheCameraStaysOutOfWallsAndEasesToItsState) {
    camera->states[0].defaultDistance = 8;
    stepSeconds(2);
    // The distance is measured to a point 2 m above the hero's feet, not to its origin.
    EXPECT_NEAR(math::distance(camera->object().position(), hero->position() + Vec3(0, 2, 0)), 8, 0.1f);

    pushStick(0, -1);
    for (int frame = 0; frame < 180; ++frame) {
        stepFrames();
        // The face of the wall is at z = -10. The hero runs towards it for 3 s, about 18 m at 6
        // m/s, so the camera behind it is pressed against the wall and must stay in front.
        ASSERT_GT(camera->object().position().z, -9.9f);
    }
}

}  // namespace
