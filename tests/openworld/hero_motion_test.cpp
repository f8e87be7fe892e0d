/*
 * Drops a hero onto flat ground and later walks him along a row of door zones, checking cameras,
 * sticks, effects and who controls him. BareHero fills in what HeroMotion leaves to its heirs,
 * mostly with empty bodies, and keeps the few requests that the tests read. The fixture builds the
 * scene anew for each test with the hero 20 units up, so the opening fall has to play out before
 * later behaviour can be checked.
 */
#include "openworld/hero/hero_motion.h"

#include "movement/walking/hero_character.h"
#include "platform/render/camera.h"
#include "support/game_test.h"

/// The moving half of the hero controller on its own, noting what it asks of the rest.
class BareHero : public HeroMotion {
public:
    bool doorButtonShown = false;
    // Set by a test to answer isDriving, since there is no car in this scene to board.
    bool driving = false;
    int tiltResets = 0;

private:
    void stepPowers() override {}
    void startCoinTimer() override {}
    void resetCameraTilt() override { ++tiltResets; }
    void showDoorButton(bool shown) override { doorButtonShown = shown; }
    bool isDriving() const override { return driving; }
    void setSprinting(bool /*sprinting*/) override {}
    void _Kick() override {}
    void _Rope() override {}
    void _Foot_Force() override {}
    void _Punch() override {}
    void _PowerFly() override {}
    void _PowerFire() override {}
    void _Web() override {}
    DESCRIBED(BareHero);
};

COMPONENT(BareHero, HeroMotion) {}

namespace {

/// A bare hero controller on flat ground beside a car door's chain of zones, with its cameras and sticks.
class HeroMoving : public GameTest {
protected:
    // The ground box is 1 high and centred at -0.5, so its top is at height 0. The zones stand at
    // x 10, 12 and 14, turned to face along x, and are numbered 0, 1 and 3. The last names itself
    // as its successor, which marks the end of the chain.
    HeroMoving() {
        hero_ = buildWith<BareHero>(R"(
          local traversal = require "traversal.open_world"
          local function zone(number, x, following)
            return object { name = "Zone" .. number, tag = "Enemy", position = { x, 0, 0 }, rotation = { 0, 90, 0 },
              physics.BoxCollider { size = { 0.4, 2, 1 }, isTrigger = true },
              KRV_Door_Right { DR_Number = number, DR_Current = ref("Zone" .. number), DR_Next = ref(following) } }
          end
          return object {
            object { position = { 0, -0.5, 0 }, physics.BoxCollider { size = { 100, 1, 100 } } },
            zone(0, 10, "Zone1"), zone(1, 12, "Zone3"), zone(3, 14, "Zone3"),
            object { name = "AirCamera", render.Camera {} }, object { name = "AirSticks" },
            object { name = "GroundSticks" }, traversal.camera {}, traversal.crosshair(),
            require("art.people").figure("spider_1", { name = "Hero", tag = "Player", position = { 0, 20, 0 },
              BareHero(traversal.controller_fields("Hero", {
                Main_Camera_A = ref "AirCamera", _JS_Air = ref "AirSticks", _JS_CF2 = ref "GroundSticks",
                DR_Tag = "Enemy", GroundShake = template { name = "Shock" },
                m_AirJump_Obj = template { name = "Crater" }, m_Grounded_Obj = template { name = "Dust" },
              })),
              traversal.hero { graph = traversal.graph { parameters = { DoorRight = false } } } }),
          })");
    }
    static long copiesOf(const std::string& name) {
        // Objects made from a template carry its name with "(Clone)" added, so the count leaves
        // the template out.
        return std::ranges::count_if(scenes::activeObjects(),
                                     [&](auto& object) { return object->name() == name + "(Clone)"; });
    }
    void putAt(Vec3 place) { hero_->object().setPosition(place); }

    Ref<BareHero> hero_;
};

TEST_F(HeroMoving, OnlyTheFirstLandingHandsOverAndOnlyLaterLongFallsShake) {
    stepSeconds(1);
    EXPECT_TRUE(named("AirSticks")->shown());
    EXPECT_FALSE(hero_->Main_Camera_G->enabled());
    EXPECT_FALSE(named("FallCamera")->shown());
    stepSeconds(1);
    // The sticks change over at the first landing, while the ground camera is still off and
    // follows within the next two seconds.
    EXPECT_TRUE(named("GroundSticks")->shown());
    EXPECT_FALSE(hero_->Main_Camera_G->enabled());
    stepSeconds(2);
    EXPECT_TRUE(hero_->Main_Camera_G->enabled());
    EXPECT_EQ(copiesOf("Shock"), 0);

    // A fall from 3 is the short one and a fall from 15 the long one. Together with the opening
    // fall they make three landings, hence three copies of Dust but a single Shock.
    putAt({0, 3, 0});
    stepSeconds(2);
    putAt({0, 15, 0});
    stepSeconds(0.5f);
    EXPECT_TRUE(named("FallCamera")->shown());
    stepSeconds(2.5f);
    EXPECT_FALSE(named("FallCamera")->shown());
    EXPECT_EQ(copiesOf("Shock"), 1);
    EXPECT_EQ(copiesOf("Dust"), 3);
    EXPECT_EQ(copiesOf("Crater"), 1);
    EXPECT_EQ(hero_->tiltResets, 1);
}

TEST_F(HeroMoving, WalksTheZonesToTheDoorAndStaysOffOnlyIfHeDrives) {
    // Four seconds cover the opening fall and the hand-over to the ground camera.
    stepSeconds(4);
    // The pass without boarding comes first because it gives the character back. After boarding he
    // stays switched off and could not be used for another walk.
    for (const bool boards : {false, true}) {
        putAt({10, 0, 0});
        stepSeconds(0.2f);
        ASSERT_TRUE(hero_->doorButtonShown);
        hero_->Btn_T2V_Door_Go();
        // Set after the walk has begun, so the result depends on the answer at the end of the
        // chain and not at its start.
        hero_->driving = boards;
        EXPECT_FALSE(hero_->_TPC_character->enabled());
        stepSeconds(6);
        EXPECT_GT(hero_->object().position().x, 13);
        EXPECT_FALSE(hero_->DR_Going || hero_->doorButtonShown);
        EXPECT_EQ(hero_->_TPC_character->enabled(), !boards);
    }
}

}  // namespace
