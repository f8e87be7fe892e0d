/*
 * Puts the hero and enemies of the arena through hits, blocks, movement, powers and waves, and
 * checks the states, health and layers that result. Fighters start with 20 health, and most blows
 * cost 1, so the remaining health tells how many blows counted. The pauses between blows matter:
 * too short a gap makes a hit void, and a longer one ends a series of hits.
 */
#include "fight/arena.h"
#include "fight/enemies/enemy_manager.h"
#include "fight/fighters/unit_animator.h"
#include "fight/hero/movement.h"
#include "fight/level/waves.h"
#include "fight/powers/spider_powers.h"
#include "fight/powers/sword_powers.h"
#include "platform/input/events.h"
#include "platform/ui/image.h"

using enum UNITSTATE;

TEST_F(Arena, TheThirdQuickHitFloorsTheHeroWhoRisesEvenIfTheAttackerIsGone) {
    hero->Hit(blow(1));
    // Comes with no time in between, so it must cost nothing: 20 health drop to 19, not 18.
    hero->Hit(blow(1));
    EXPECT_EQ(healthOf(*hero), 19) << "a hit right after another is ignored";
    for (const UNITSTATE expected : {HIT, KNOCKDOWN}) {
        stepSeconds(0.5f);
        // At half-second gaps the next two hits count as the second and third of the series. The
        // blows have no attacker, so getting up must work without one to turn towards.
        hero->Hit(blow(1));
        EXPECT_EQ(hero->state(), expected);
    }
    stepSeconds(4);
    EXPECT_EQ(hero->state(), IDLE);
    EXPECT_EQ(hero->currentDirection, DIRECTION::Right);
}

TEST_F(Arena, ABlockStopsOnlyPlainBlowsFromTheFront) {
    // The hero faces -x, which puts the enemy at -5 in front of him and the one at 5 behind his
    // back.
    const Ref<Object> ahead = addEnemy(-5)->object();
    const Ref<Object> behind = addEnemy(5)->object();
    const struct {
        Ref<Object> from;
        bool overrides;
        int lost;
    } cases[] = {{ahead, false, 0}, {behind, false, 1}, {ahead, true, 1}};
    InputManager::instance->OnTouchScreenInputEvent("Defend", BUTTONSTATE::PRESS);
    for (const auto& [from, overrides, lost] : cases) {
        // Three seconds separate the cases, so that no blow is ignored as following the last one
        // too closely.
        stepSeconds(3);
        const int before = healthOf(*hero);
        const fight::Attack attack = blow(1, from);
        attack->DefenceOverride = overrides;
        hero->Hit(attack);
        EXPECT_EQ(before - healthOf(*hero), lost);
    }
}

TEST_F(Arena, ALongWalkGathersNoFallingSpeed) {
    InputManager::instance->OnTouchScreenJoystickEvent({1, 0});
    stepSeconds(60);
    // A walker pressed to the floor for a minute would fall far faster than 1 if gravity kept
    // adding up. Going right leads towards -x, and the floor is long enough for the whole walk.
    EXPECT_GT(hero->PlayerMov->vel.y, -1);
    EXPECT_NEAR(hero->object().position().y, 0, 0.05f);
    EXPECT_LT(hero->object().position().x, -150);
}

TEST_F(Arena, KeysSteerWhileTheKeyboardIsInUseWhereADoubleTapRuns) {
    const auto holdRight = [this](bool down, float seconds) {
        input::postKey(input::Key::D, down);
        stepSeconds(seconds);
    };
    InputManager::instance->keyBoardControls = {{"Right", INPUTTYPE::KEYBOARD, input::Key::D}};
    stepFrames();
    EXPECT_EQ(InputManager::instance->inputType, INPUTTYPE::TOUCHSCREEN);
    holdRight(true, 0.5f);
    EXPECT_EQ(InputManager::instance->inputType, INPUTTYPE::KEYBOARD);
    EXPECT_LT(hero->object().position().x, -1);
    holdRight(false, 0.1f);
    // This press starts 0.6 seconds after the first, too late for a double tap, so the hero only
    // walks. The next one follows after 0.2 seconds and makes him run.
    holdRight(true, 0.1f);
    EXPECT_EQ(hero->state(), IDLE);
    holdRight(false, 0.1f);
    holdRight(true, 0.1f);
    EXPECT_EQ(hero->state(), RUN);
    holdRight(false, 0.1f);

    // A key held still does not outweigh the on-screen stick, and a touch hands over to it.
    holdRight(true, 0.1f);
    InputManager::instance->OnTouchScreenJoystickEvent({0, 1});
    stepSeconds(0.3f);
    EXPECT_EQ(InputManager::instance->CheckingDir, Vec2(0, 1));
    holdRight(false, 0.1f);
    // Press and release fall in different frames, so the touch is seen as held for at least one of
    // them.
    input::postPointerDown(1, {5, 5});
    stepFrames();
    input::postPointerUp(1, {5, 5});
    stepFrames();
    EXPECT_EQ(InputManager::instance->inputType, INPUTTYPE::TOUCHSCREEN);
}

TEST_F(Arena, HealingRefillsTheBar) {
    HealthSystem& health = *hero->sibling<HealthSystem>();
    health.FillerImage = buildWith<ui::Image>("object { ui.Rect {}, ui.Image {} }");
    health.SubstractHealth(15);
    health.AddHealth(5);
    // 20 - 15 + 5 leaves 10 of 20, which is half the bar.
    EXPECT_FLOAT_EQ(health.FillerImage->fillAmount(), 0.5f);
}

TEST_F(Arena, TheNearestOfAListIsNoneWhenTheKeptIndexIsStale) {
    const Ref<Object> far = addEnemy(9)->object();
    const Ref<Object> near = addEnemy(2)->object();
    hero->DistanceMin = 100;
    // The nearest is at index 2 here. A list of two has no such entry, and an empty one has none
    // at all, so the later calls must return nothing rather than read past the end.
    EXPECT_TRUE(hero->GetEnemy({far, far, near}) == near);
    EXPECT_FALSE(hero->GetEnemy({far, far}));
    EXPECT_FALSE(hero->GetEnemy({}));
}

TEST_F(Arena, APowerGivesTheHeroBackToTheEnemiesWhateverItsState) {
    const auto powers = hero->object().add<DeadXPowerHandler>([&](DeadXPowerHandler& made) { made.State = hero; });
    powers->WebShootClick();
    EXPECT_EQ(hero->object().layer(), layers::kDefault);
    // Changes the hero's state in the middle of the power. The return to the player layer must
    // still come, or enemies could no longer reach him.
    hero->Ready();
    stepSeconds(1.2f);
    EXPECT_EQ(hero->object().layer(), layers::index("Player"));
}

TEST_F(Arena, AWebShotEndsWithTheHeroInReachAndLeavesAnotherStateAlone) {
    const auto powers = buildWith<SpiderPower_Fight>(R"(object { shown = false, SpiderPower_Fight {} })");
    powers->State = hero;
    hero->animator->LayerChange(UnitAnimator::kOutOfReach);
    // The hero is already punching when the web shot ends: his layer has to be restored, but the
    // punch must not be cut off by an idle state.
    hero->playerState->SetState(PUNCH);
    powers->IdleNow();
    EXPECT_EQ(hero->object().layer(), layers::index("Player"));
    EXPECT_EQ(hero->state(), PUNCH);
}

TEST_F(Arena, ACorpseIsCountedOnceAndBlinksAway) {
    const Ref<EnemyAI> enemy = addEnemy(-3);
    for (int hit = 0; hit < 2; ++hit) {
        // 50 damage kills at the first blow; the second strikes a corpse and must not raise the
        // death count.
        enemy->Hit(blow(50, hero->object()));
        stepSeconds(0.5f);
    }
    EXPECT_EQ(*EnemyAI::EnemyDeathNumber, 1);
    stepSeconds(1.2f);
    // The reference turns false once the enemy's object has been destroyed.
    EXPECT_FALSE(enemy);
}

TEST_F(Arena, AnEnemysBarFoldsWhileHeLiesAndForGoodWhenHeIsBeaten) {
    constexpr int kLandingFrames = 180;
    const auto barOf = [](EnemyAI& enemy) {
        // The two clips set the holder's scale to 1 or 0, so the scale tells which one played
        // last. The bar is an object of its own, not a child of the enemy, and can still be
        // examined after the enemy has gone.
        enemy.HpCanvas = buildWith<anim::Animator>(R"(
            local clip = require "art.animation.clip"
            local function bar(name, size) return clip.new { name = name, { 0, { ["Holder:scale"] = size } } } end
            return object { anim.Animator { graph = require("art.animation.graph").new {
              { "Up", bar("Up", 1) }, { "Down", bar("Down", 0) } } }, object { name = "Holder" } })");
        return enemy.HpCanvas->object().findChild("Holder");
    };
    const struct {
        const char* how;
        bool knockDown, upSky, lethal;
    } cases[] = {{"knocked down", true, false, false},
                 {"thrown up", false, true, false},
                 {"beaten standing", false, false, true},
                 {"beaten lying", true, false, true}};
    for (const auto& [how, knockDown, upSky, lethal] : cases) {
        const Ref<EnemyAI> enemy = addEnemy(-3, "KnockdownTimeout = 1.5");
        const Ref<Object> bar = barOf(*enemy);
        const fight::Attack attack = blow(1, hero->object());
        attack->knockDown = knockDown;
        attack->UpSky = upSky;
        if (knockDown || upSky) {
            enemy->Hit(attack);
            // How long the fall takes depends on the physics, so the loop waits for the landing,
            // for at most 180 frames.
            for (int frame = 0; frame < kLandingFrames && enemy->enemyState != KNOCKDOWNGROUNDED; ++frame)
                stepFrames(1);
            ASSERT_EQ(enemy->enemyState, KNOCKDOWNGROUNDED) << how;
            EXPECT_EQ(bar->localScale(), Vec3(0)) << how << ": the bar of a fighter on the ground";
        }
        if (lethal) {
            attack->knockDown = attack->UpSky = false;
            // A fighter on the ground ignores other blows, so the lethal one has to be a ground
            // attack. The cleared flags keep it from throwing him again.
            attack->isGroundAttack = true;
            attack->damage = 50;
            enemy->Hit(attack);
        }
        // Longer than the 1.5 seconds a survivor stays down, so his bar is unfolded again by now.
        stepSeconds(3);
        ASSERT_TRUE(bar) << how;
        EXPECT_EQ(bar->localScale(), Vec3(lethal ? 0 : 1)) << how;
    }
}

TEST_F(Arena, AFallenEnemyFeelsOnlyGroundAttacks) {
    // Five seconds on the ground outlast the two stepped below, so the enemy is still lying when
    // the later blows come.
    const Ref<EnemyAI> enemy = addEnemy(-3, "KnockdownTimeout = 5");
    const fight::Attack attack = blow(1, hero->object());
    attack->knockDown = true;
    enemy->Hit(attack);
    stepSeconds(2);
    ASSERT_EQ(enemy->enemyState, KNOCKDOWNGROUNDED);
    // The same knocking blow again: health stays at 19, and the ground attack after it takes it to
    // 18.
    enemy->Hit(attack);
    EXPECT_EQ(healthOf(*enemy), 19);
    attack->isGroundAttack = true;
    enemy->Hit(attack);
    EXPECT_EQ(healthOf(*enemy), 18);
    EXPECT_EQ(enemy->enemyState, GROUNDHIT);
}

TEST_F(Arena, AFourthEnemyWaitsUntilOneOfThreeFalls) {
    List<Ref<EnemyAI>> enemies;
    for (const float x : {2.f, 4.f, 6.f, 8.f}) enemies.push_back(addEnemy(x));
    EnemyManager::SetEnemyTactics();
    EXPECT_EQ(enemies[2]->enemyTactic, ENEMYTACTIC::ENGAGE);
    EXPECT_EQ(enemies[3]->enemyTactic, ENEMYTACTIC::KEEPMEDIUMDISTANCE);
    // The death itself must hand out the free place, since the tactics are not set again by the
    // test.
    enemies[0]->Death();
    EXPECT_EQ(enemies[3]->enemyTactic, ENEMYTACTIC::ENGAGE);
}

TEST_F(Arena, ATwoStepWaveCallsItsRestAtItsKillCountAndMayHaveNone) {
    // With two enemies, the second stays inactive until the first has died. With one, the second
    // step is empty, and the wave must still end instead of waiting for it.
    for (const int size : {2, 1}) {
        EnemyWave wave;
        wave.crateOne = true;
        for (int i = 0; i < size; ++i) wave.EnemyList.push_back(addEnemy(static_cast<float>(2 + i))->object());
        const auto waves =
            Object::create("Waves")->add<EnemyWaveSystem>([&](EnemyWaveSystem& made) { made.EnemyWaves = {wave}; });
        stepFrames(2);
        EXPECT_EQ(wave.EnemyList.back()->active(), size == 1);
        for (const Ref<Object>& enemy : wave.EnemyList) {
            ASSERT_TRUE(enemy->active());
            enemy->send("Death");
            waves->callReinforcementsIfDue();
        }
        EXPECT_EQ(waves->currentWave, 1);
    }
}
