/*
 * Lets a fighter find its way round a wall to the hero and checks when it strikes or shoots. The
 * fixture joins a weapon's scene text to a common scene, and the tests then step frames until
 * something happens or a limit runs out. A strike is recognised by the hit box being shown, a shot
 * by a spawned bullet in the scene.
 */
#include "platform/kits/fighters/damage_receiver.h"
#include "platform/kits/fighters/fighter.h"
#include "support/game_test.h"

namespace {

/// The hero stands behind a wall, 12 m from a fighter.
class FightersTest : public GameTest {
protected:
    void addFighter(const std::string& weapon) {
        build(R"(object {
            nav.Surface {},
            object { position = { 0, -0.5, 0 }, physics.BoxCollider { size = { 200, 1, 200 } } },
            object { position = { 0, 2, 6 }, physics.BoxCollider { size = { 10, 4, 1 } } },
            object {
                name = "Hero", layer = "Player", position = { 0, 0, 12 },
                physics.Body { kinematic = true }, physics.CapsuleCollider { center = { 0, 1, 0 } },
            },
            object {
                name = "Fighter",
                nav.Agent { turnsObject = false }, kits.FighterControl {}, kits.DamageReceiver {},
                kits.FighterBrain { foes = { "Player" } },
                object { name = "Hand", shown = false, position = { 0, 1.2, 0.5 } },
            )" +
              weapon + "} }");
        // The weapon has to be the last part of the text, since the closing braces of the fighter
        // and the root follow it.
        fighter = named("Fighter");
    }

    template <class Test>
    bool happensWithin(int frames, Test test) {
        // The test is asked before each frame, so stepping stops as soon as it holds, and once
        // more after the last frame.
        for (int frame = 0; frame < frames && !test(); ++frame) stepFrames();
        return test();
    }

    Ref<Object> fighter;
};

TEST_F(FightersTest, ABrawlerRunsUpStrikesAndIsStoppedByABlow) {
    addFighter("kits.MeleeWeapon { hitBox = ref 'Hand' }");
    const auto striking = [] { return named("Hand")->shown(); };

    ASSERT_TRUE(happensWithin(600, striking));
    const Vec3 toHero = named("Hero")->position() - fighter->position();
    // The wall is 6 m from the start, so being this close means that the fighter has gone round
    // it.
    EXPECT_LT(math::length(toHero), 1.5f);
    EXPECT_LT(math::angle(fighter->forward(), toHero), 15);

    fighter->get<kits::DamageReceiver>()->flinchTime = 4;
    fighter->get<kits::DamageReceiver>()->takeDamage({});
    // A flinch of 4 s lasts 240 frames, so no strike may come in the first 230, and one must come
    // within the 60 after them.
    EXPECT_FALSE(happensWithin(230, striking));
    EXPECT_TRUE(happensWithin(60, striking));

    // With its only foe hidden, the brain must fall back to searching.
    hide(named("Hero"));
    stepSeconds(2);
    EXPECT_EQ(fighter->get<kits::FighterBrain>()->state, kits::FighterBrain::State::Searching);
}

TEST_F(FightersTest, AShooterFiresOnlyOnceItHasAClearLine) {
    addFighter("kits.ShooterWeapon { muzzle = ref 'Hand', bullet = template { name = 'Bullet' } }");

    // The search does not find the template itself, so a hit means that a shot was fired.
    ASSERT_TRUE(happensWithin(600, [] { return bool(scenes::find("Bullet(Clone)")); }));

    const Ref<Object> bullet = named("Bullet(Clone)");
    const Vec3 toHero = kits::chestOf(*named("Hero")) - bullet->position();
    // The wall spans x from -5 to 5 between the two, so the fighter has to step far aside before
    // its line to the hero is clear.
    EXPECT_GT(std::abs(fighter->position().x), 4);
    // It must shoot from a distance and not run up as the brawler does.
    EXPECT_GT(math::length(toHero), 4);
    EXPECT_LT(math::angle(bullet->forward(), toHero), 2.1f);
}

}  // namespace
