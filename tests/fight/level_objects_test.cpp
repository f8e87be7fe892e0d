/*
 * Builds small fights in the Arena fixture from scene text, lets game time run, and reads the
 * result off layers, velocities, labels and the current scene. A test places an enemy or dummy
 * first, then the object that acts on it, and steps time before it looks. Blows come from the
 * fixture's hero, so their direction follows from where the target stands. Ref handles are kept
 * across the steps because they turn false once their object is destroyed.
 */
#include "fight/level/level_objects.h"

#include "fight/arena.h"
#include "fight/fighters/head_look.h"
#include "fight/level/game_settings.h"
#include "fight/screens/hud_health_bar.h"
#include "fight/screens/scene_menus.h"

TEST_F(Arena, AKillBoxDestroysWhatEntersAndALayerChangerShieldsIt) {
    const Ref<EnemyAI> doomed = addEnemy(-4);
    const Ref<EnemyAI> shielded = addEnemy(4);
    build("object { position = { -4, 1, 0 }, physics.BoxCollider { isTrigger = true }, KillBox {} }");
    build("object { position = { 4, 1, 0 }, physics.BoxCollider { isTrigger = true }, EnemyLayerChanger {} }");
    stepSeconds(0.2f);
    EXPECT_FALSE(doomed);
    EXPECT_EQ(shielded->object().layer(), layers::kInterface);
    // Moving to x 9 carries the enemy out of the trigger at x 4. The old layer is expected back
    // only after 1.2 seconds, not in the same frame.
    shielded->object().setPosition({9, 0, 0});
    stepSeconds(1.2f);
    EXPECT_EQ(shielded->object().layer(), layers::index("Enemy"));
}

// A gunner that stops to shoot from inside the changer may not stay out of reach for the rest of the fight.
TEST_F(Arena, AFoeThatStaysInALayerChangerComesBackIntoReach) {
    const Ref<EnemyAI> lingering = addEnemy(4);
    build("object { position = { 4, 1, 0 }, physics.BoxCollider { isTrigger = true }, EnemyLayerChanger {} }");
    // Half a second short of the limit the shelter still holds. The next second ends half a second
    // past it, and one more shows that staying inside does not start a new shelter.
    stepSeconds(EnemyLayerChanger::kLongestShelter - 0.5f);
    EXPECT_EQ(lingering->object().layer(), layers::kInterface);
    stepSeconds(1);
    EXPECT_EQ(lingering->object().layer(), layers::index("Enemy"));
    stepSeconds(1);
    EXPECT_EQ(lingering->object().layer(), layers::index("Enemy")) << "still inside, it stays in reach";
}

TEST_F(Arena, ADummySlidesAwayFromTheBlow) {
    const auto dummy = buildWith<TrainingDummy>(R"(object { position = { -2, 3, 0 }, TrainingDummy {},
        physics.Body { useGravity = false },
        anim.Animator { graph = require("art.animation.graph").new { { "Idle" }, triggers = { "Hit" } } } })");
    stepFrames();
    const fight::Attack attack = blow(1, hero->object());
    // The dummy at x -2 must leave toward negative x, so a force of 3 becomes a velocity of -3.
    attack->knockBackForce = 3;
    dummy->Hit(attack);
    stepFrames(3);
    EXPECT_FLOAT_EQ(dummy->sibling<physics::Body>()->velocity.x, -3);
}

TEST_F(Arena, AHeadBendsTowardItsTargetNoFurtherThanItsLimit) {
    // The target lies straight to the side, about 90 degrees off, so the limit of 40 is what stops
    // the bend.
    build(R"(object {
        HeadLookController { target = { 100, 0, 0 }, segments = {
          { firstTransform = ref "Neck", lastTransform = ref "Head", maxBendingAngle = 40 } } },
        object { name = "Neck", object { name = "Head" } } })");
    stepSeconds(3);
    EXPECT_NEAR(math::heading(named("Head")->forward()), 40, 0.5f);
}

TEST_F(Arena, TheEnemyBarShowsWhoWasHitAndGoesAfterItsDeath) {
    // The raw string leaves the escapes to the scene script. The first line is blank and the
    // second ends in a carriage return, so a random pick can only give "Rex" if blanks are skipped
    // and the return is trimmed.
    const Ref<EnemyAI> enemy = addEnemy(-3, R"(pickARandomName = true, enemyNamesList = "\nRex\r\n")");
    const auto bar = buildWith<UIHUDHealthBar>(R"(object {
        UIHUDHealthBar { HpSlider = ref "Bar", nameField = ref "Bar" },
        object { name = "Bar", ui.Rect {}, ui.Slider {}, ui.Text {} } })");
    stepFrames(3);
    EXPECT_FALSE(named("Bar")->active());
    enemy->Hit(blow(5, hero->object()));
    EXPECT_TRUE(named("Bar")->active());
    EXPECT_EQ(bar->nameField->text, "Rex");
    // A blow of 5 takes a quarter of the bar, so the later blow of 50 is far more than what is
    // left.
    EXPECT_FLOAT_EQ(bar->HpSlider->currentValue(), 0.75f);
    enemy->Hit(blow(50, hero->object()));
    stepSeconds(2.2f);
    EXPECT_FALSE(named("Bar")->active());
}

TEST_F(Arena, TheGameOverScreenGoesOnToTheNextLevelAtAnyPress) {
    addScene("Second");
    GlobalGameSettings::LevelData->resize(2);
    // The last of the two entries names the scene to load, so it must be filled in before the
    // press.
    GlobalGameSettings::LevelData->back().sceneToLoad = "Second";
    const auto screen = buildWith<GameOverScrn>(
        R"(object { name = "Over", ui.Rect {}, ui.Text {}, GameOverScrn { subtext = ref "Over" } })");
    EXPECT_EQ(screen->subtext->text, "Press any key to continue");
    InputManager::instance->OnTouchScreenInputEvent("Any", BUTTONSTATE::PRESS);
    stepSeconds(1.2f);
    EXPECT_EQ(scenes::currentName(), "Second");
}
