/*
 * Checks that the rescuer's body and head materials get the textures that belong to the stored
 * hero, and that a material which is not set is passed over. Each test writes the settings first,
 * then builds the content and steps a frame before it reads the materials.
 */
#include "rescue/markers/skins.h"

#include "platform/render/material.h"
#include "platform/services/settings.h"
#include "progress/keys.h"
#include "support/game_test.h"

namespace {

using RobotSkinsTest = GameTest;

TEST_F(RobotSkinsTest, TheRescuersMaterialsTakeTheDetailPicturesOfTheStoredRobot) {
    // The heroes have odd numbers and the pictures count from 0, so hero 5 wears picture 2. The
    // last case also covers mode 3, where the keyword must be off.
    const struct {
        int number;  ///< The stored hero.
        int mode;
        int picture;  ///< The robot's place among the robots, whose pictures he wears.
    } cases[] = {{1, 1, 0}, {3, 2, 1}, {5, 1, 2}, {7, 3, 3}};
    for (const auto& [number, mode, picture] : cases) {
        // A new app for each case leaves no dressed rescuer of the case before.
        restartApp();
        settings::setInt(keys::kHeroNumber, number);
        settings::setInt(keys::kRescueGame, mode);
        const auto dressing = buildWith<AssignTexture>(R"(object { require("rescue.rescuer").looks("Robot") })");
        stepFrames();

        const std::string hero = fmt::format("hero {} in mode {}", number, mode);
        ASSERT_TRUE(dressing && dressing->bodyMat && dressing->headMat) << hero;
        const Shared<render::Texture>& body = dressing->bodyTextures[picture];
        const Shared<render::Texture>& head = dressing->headTextures[picture];
        // The picture must differ from its neighbour, or the comparisons below would prove little.
        // The remainder takes picture 3 round to picture 0.
        EXPECT_TRUE(body && head && body != dressing->bodyTextures[(picture + 1) % 4]) << hero;
        EXPECT_EQ(dressing->bodyMat->texture, body) << hero;
        EXPECT_EQ(dressing->bodyMat->textureIn(rescue::kDetailSlot), body) << hero;
        EXPECT_EQ(dressing->headMat->texture, head) << hero;
        EXPECT_EQ(dressing->headMat->textureIn(rescue::kDetailSlot), head) << hero;
        // The stunts draw the pictures, but without the detail keyword.
        EXPECT_EQ(dressing->bodyMat->hasKeyword(rescue::kDetailSlot), mode != 3) << hero;
        EXPECT_EQ(dressing->headMat->hasKeyword(rescue::kDetailSlot), mode != 3) << hero;
    }
}

TEST_F(RobotSkinsTest, AMissingMaterialIsLeftOut) {
    settings::setInt(keys::kHeroNumber, 3);
    // Hero 3 uses index 1, so two body pictures are enough. No head material is given, and a fault
    // logged over it would fail the test through `GameTest`.
    const auto dressing = buildWith<AssignTexture>(R"(
        local picture = require("art.people.robot_pictures").robot_2.body
        return object { AssignTexture { cape = true, bodyMat = render.Material {}, bodyTextures = { picture, picture } } }
    )");
    stepFrames();
    EXPECT_EQ(dressing->bodyMat->texture, dressing->bodyTextures[1]);
}

}  // namespace
