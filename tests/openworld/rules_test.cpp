// The rules of the scene controller, the health bar and the missions, on a scene of bare objects.
#include "openworld/missions/offers.h"
#include "openworld/missions/phone_missions.h"
#include "openworld/missions/story.h"
#include "openworld/scene/health_bar.h"
#include "openworld/scene/scene_controller.h"
#include "platform/services/settings.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "progress/coins.h"
#include "support/game_test.h"

namespace {

// The helper part() makes a named object and collects it in parts, which the scene returns last so
// that they are built with it. A part without a component starts hidden, so seeing it shown means
// that a rule has shown it. The components on "Rules" find each other and the panels by name.
// Timers are cut to a few seconds, and the health step of 0.125 takes eight hits to empty a full
// bar and has no rounding error in binary.
constexpr auto kScene = R"(
local parts = {}
local function part(name, component)
  table.insert(parts, object { name = name, shown = component ~= nil, component and { ui.Rect {}, component } or false })
  return parts[#parts]
end
local function label(name) return part(name, ui.Text {}) end
local stars = {}
for index = 1, 5 do stars[index] = part("Star" .. index) end

return object {
  VN_Pannel {
    vn_Reward = ref "Rules", g2xc_Inst = ref "Rules", krv_ai_police = ref "Rules", Ui = part("Ui", ui.Canvas {}),
    _AC_Obj = { part("Intro", kits.Tween { enabled = false }) }, GM_Code = ref "Missions", P_Coins_Name = "Token",
    DA_Obj = part "MoneyPopUp", CA_Timer = 1, _P_Total = 5, _P_Star = stars, _P_LvL_Timer = 1,
    _P_Alart = part "Alert", _P_Sound = part "Siren", P_Fail = part "FailPanel", Restart_Scene = true,
  },
  name = "Rules",
  Game_Reward {},
  KRV_Ai_Police { _Player = ref "Hero", _Points = { ref "Parking" }, _Already_Police = true },
  VN_Health {
    vn_Pannel = ref "Rules", Health = part("Bar", ui.Image {}), PH_Text = { label "Percent" }, _Full = 1, _Down = 0.125,
    _H30s_Pannel = part "TimedPanel", _H20p_Button = part "Alarm", _H0p_Pannel = part "EmptyPanel",
  },
  Game_2x_Coins { g2xc_Max = 6, g2xc_Minus = 2, g2xc_Timer = 1, g2xc_Text = label "Count", g2xc_Pannel = part "Offer" },
  Code_Mission_Wise {
    Player = ref "Hero", _Level_Text = label "Story", _Slider = part("StoryBar", ui.Slider {}),
    UI_Text_Mission = label "Tally", _L_AI = { part "Raider1", part "Raider2" }, _Dnc_Active = { false, false },
  },
  object {
    name = "Missions",
    Game_Mission {
      _Level = label "Level", _GM_Timer = 2, _Call_Timer = 3, _Call_Ring = part "Phone", _MB_Level = label "Brief",
      _Human = label "Kills", _Traffic = label "Burns", _Coins = label "Coins", _Human_Kon = label "KillCount",
      _Traffic_Kon = label "BurnCount", _Coins_Kon = label "CoinCount",
      Bg_Active = true, Bg_Bar = part("GoalBar", ui.Slider {}), Bg_End = 1, _Bg_Lvl_Timer = 1,
      _Bg_Mc = part "Banner", Bg_Level = part "LevelPanel", g2xc_Inst = ref "Rules",
      Player_Obj = ref "Hero", Player_PRS = ref "Parking", Player_PRS_Temp = part "LastStand",
    },
  },
  object { name = "Hero", position = { 5, 0, 7 } },
  object { name = "Parking", position = { 100, 0, 0 } },
  object { name = "Token7" },
  parts,
}
)";

/// The open world's scene at a chosen story mission, with its panels at hand.
class OpenWorldRules : public GameTest {
protected:
    void open(int story = 2, int missionsWon = 0) {
        // Both settings are written before the scene is built, so that its components find them
        // when they start. The 1.1 seconds afterwards let timers of one second tick once, and the
        // tests count from there.
        settings::setInt("Game_Mission_Wise", story);
        settings::setInt("Game_Mission_Level", missionsWon);
        build(kScene);
        stepSeconds(1.1f);
    }
    // The accessors below go through the static instances of the components, so they may be used
    // only after open().
    static VN_Pannel& scene() { return *VN_Pannel::vn_Pannel; }
    static VN_Health& health() { return *VN_Health::vn_Health; }
    static Game_Mission& mission() { return *Game_Mission::gm_Inst; }
    static bool shows(const std::string& name) { return named(name)->shown(); }
    static std::string textOf(const std::string& name) { return named(name)->get<ui::Text>()->text; }
    static int stars() { return static_cast<int>(std::ranges::count_if(scene()._P_Star, &Object::shown)); }

    /// The stars that show now and after each of the next steps of the level.
    std::vector<int> starsOver(int steps) {
        // The result holds one entry more than steps, because the count before any waiting comes
        // first.
        std::vector<int> counts{stars()};
        for (int step = 0; step < steps; ++step) {
            // Slightly longer than the one second of _P_LvL_Timer, so that a tick falls within
            // each wait. The surplus adds up to 0.3 seconds over the longest run of six, too
            // little to let in an extra tick.
            stepSeconds(1.05f);
            counts.push_back(stars());
        }
        return counts;
    }
    static void report(std::initializer_list<Game_Mission::Deed> deeds) {
        for (const Game_Mission::Deed deed : deeds) {
            mission().Btn_H_T_C(deed);
            // A coin takes two calls, the deed itself and then the arrival of its image. The other
            // deeds take one.
            if (deed == Game_Mission::kCoin) mission().Btn_Image_Add_Coins();
        }
    }
    static void hit(int times) {
        for (int i = 0; i < times; ++i) health().Health_Down();
    }
};

using enum Game_Mission::Deed;

TEST_F(OpenWorldRules, OrdinaryKillsShowOneStarAndAPoliceKillFive) {
    open();
    scene()._Btn_Star_1();
    // The second kill must not add a star: one is showing, and after one step there is none.
    scene()._Btn_Star_1();
    EXPECT_TRUE(shows("Alert") && shows("Siren"));
    EXPECT_EQ(starsOver(1), (std::vector{1, 0}));
    EXPECT_FALSE(shows("Alert") || shows("Siren"));

    scene()._Btn_Star_5();
    EXPECT_EQ(starsOver(5), (std::vector{5, 4, 3, 2, 1, 0}));
}

TEST_F(OpenWorldRules, APoliceCarFillsTheStarsUntilItIsLeft) {
    open();
    scene()._Btn_Poilce_On();
    // Getting in twice must not start a second climb, which would fill the stars faster. The count
    // stays at 1 for the first step, rises by one a step to 5 and holds there.
    scene()._Btn_Poilce_On();
    EXPECT_EQ(starsOver(6), (std::vector{1, 1, 2, 3, 4, 5, 5}));
    scene()._Btn_Poilce_Off();
    // After leaving the car the stars fade one by one, the same way as after a police kill.
    EXPECT_EQ(starsOver(2), (std::vector{5, 4, 3}));
}

TEST_F(OpenWorldRules, TheStoryRaisesTheAlertWithoutTheSiren) {
    open(0);
    scene()._Btn_Star_1();
    EXPECT_TRUE(shows("Alert"));
    EXPECT_FALSE(shows("Siren"));
}

TEST_F(OpenWorldRules, APickupNeverOverflowsTheBalanceAndKeepsItsPopUpShowing) {
    open();
    // The first pickup of 10 leaves 5 to the limit. The second would pass it by 5 and is cut to
    // fit.
    coins::set(std::numeric_limits<int>::max() - 15);
    scene().Btn_Call_Dollor(10);
    // The pop-up lasts one second. The second pickup at 0.7 has to restart it, so it still shows
    // at 1.4, past its first end at 1.0, and is gone at 1.8, past its new end at 1.7.
    stepSeconds(0.7f);
    scene().Btn_Call_Dollor(10);
    EXPECT_EQ(coins::balance(), std::numeric_limits<int>::max());
    stepSeconds(0.7f);
    EXPECT_TRUE(shows("MoneyPopUp"));
    stepSeconds(0.4f);
    EXPECT_FALSE(shows("MoneyPopUp"));
}

TEST_F(OpenWorldRules, HealthRaisesTheAlarmWhenLowAndFreezesWhenEmpty) {
    open();
    // Five hits take 0.625 and leave 0.375, which is rounded to 38%. The sixth leaves 0.25, and
    // the alarm has to start between those two values.
    hit(5);
    EXPECT_EQ(textOf("Percent"), "38%");
    EXPECT_FALSE(shows("Alarm"));
    hit(1);
    EXPECT_TRUE(shows("Alarm"));
    // Adding 5 to 0.25 must stop at the full value of 1.
    health().Btn_Call_Health(5);
    EXPECT_EQ(health()._Current, 1);

    // From a full bar, eight hits of 0.125 reach exactly zero. Afterwards Hiting stays true and
    // the alarm gives way to the panels.
    health().Fail = true;
    hit(8);
    stepFrames(3);
    EXPECT_TRUE(shows("EmptyPanel") && shows("FailPanel") && health().Hiting);
    EXPECT_FALSE(shows("Alarm"));
}

TEST_F(OpenWorldRules, TheTimedHealthOfferComesOnceAndShieldsTheHero) {
    open();
    // The 20 paused seconds must not count. Without them about 48 seconds have passed at the first
    // check and 52 at the second. With them it would be 68 and the offer would already be open.
    health().Btn_Pause_Wala(true);
    stepSeconds(20);
    health().Btn_Pause_Wala(false);
    stepSeconds(47);
    EXPECT_FALSE(shows("TimedPanel"));
    stepSeconds(4);
    EXPECT_TRUE(shows("TimedPanel"));
    // While the offer is up, three hits must leave the bar full.
    hit(3);
    EXPECT_EQ(health().Health->fillAmount(), 1);

    health().Btn_30Sec_Skip();
    // Another 60 seconds is longer than the first wait, so an offer that came back would be seen.
    stepSeconds(60);
    EXPECT_FALSE(shows("TimedPanel") || health().Hiting);
}

TEST_F(OpenWorldRules, ThePhoneRingsInCyclesAndNothingCountsUntilItIsTaken) {
    // Four missions won make this the fifth level, whose brief asks for 6 of each deed.
    open(2, 4);
    EXPECT_EQ(textOf("Level"), "Level:_ 5");
    EXPECT_EQ(textOf("Brief"), "1.  You Kill 6 Human.  OR  You Burn 6 Traffic. \n\n2.  You Collect 6 Coins.");
    mission().Btn_GM_Start();
    // The waits add up, so the phone is looked at 2.5, 5.5, 8.5 and 9.5 seconds after the start:
    // ringing, silent, still silent, and ringing again.
    for (const auto& [seconds, ringing] : {std::pair{2.5f, true}, {3.0f, false}, {3.0f, false}, {1.0f, true}}) {
        stepSeconds(seconds);
        EXPECT_EQ(shows("Phone"), ringing);
    }
    // This kill comes before the call is taken, so the tally must still begin at "0 / 6".
    report({kKill});
    mission().Btn_Call_Pick();
    EXPECT_EQ(textOf("KillCount"), "0 / 6");
    stepSeconds(10);
    EXPECT_FALSE(shows("Phone"));
}

TEST_F(OpenWorldRules, AMissionNeedsOneWholeGoalAndTheCoinsAndThenGoesOnInPlace) {
    open();
    mission().Btn_Call_Pick();
    // One kill and one burn don't add up to a goal, since the two tallies are separate. The coins
    // are done here, but they are not enough alone.
    report({kKill, kBurn, kCoin, kCoin, kCoin});
    EXPECT_EQ(textOf("Coins"), "Complete");
    EXPECT_FALSE(shows("Banner"));

    // The second burn completes that goal, and the kill tally shows the message too because either
    // of the two is enough.
    report({kBurn});
    EXPECT_EQ(textOf("Kills"), " Congratuation ");
    EXPECT_EQ(named("GoalBar")->get<ui::Slider>()->currentValue(), 1);
    report({kKill});
    EXPECT_TRUE(shows("Banner") && shows("Hero"));
    stepSeconds(1.1f);
    EXPECT_TRUE(shows("LevelPanel"));
    // The hero has been moved to Parking by the time the level panel opens. The next mission puts
    // him back where he stood, at (5, 0, 7), without loading the scene again.
    EXPECT_EQ(named("Hero")->position(), Vec3(100, 0, 0));

    scene().Btn_Next_Mission();
    stepSeconds(0.2f);
    EXPECT_EQ(named("Hero")->position(), Vec3(5, 0, 7));
    EXPECT_EQ(textOf("Level"), "Level:_ 2");
    EXPECT_EQ(textOf("Burns"), " Wait For Mission Call..! ");
    // Token7 begins with the configured coin name "Token" and must not be carried over into the
    // next mission.
    EXPECT_FALSE(scenes::find("Token7"));
}

TEST_F(OpenWorldRules, TheCoinCountdownStandsUnderAPanelAndOpensItsOfferATickAfterZero) {
    open();
    // The count goes down by 2 each second from 4, the maximum of 6 less one step, so one tick
    // during open() leaves 2. Closing the offer starts again from 4.
    EXPECT_EQ(textOf("Count"), "2");
    scene().Btn_Pause_Check(true);
    stepSeconds(3);
    EXPECT_EQ(textOf("Count"), "2");
    scene().Btn_Pause_Check(false);
    stepSeconds(1.1f);
    EXPECT_EQ(textOf("Count"), "0");
    EXPECT_FALSE(shows("Offer"));
    stepSeconds(1);
    EXPECT_TRUE(shows("Offer"));
    Game_2x_Coins::g2xc_Inst->Btn_2X_Close();
    EXPECT_EQ(textOf("Count"), "4");
}

TEST_F(OpenWorldRules, TheRunOutOfferWaitsForAMomentWithoutHitsOrStars) {
    open();
    const std::function<void()> troubles[] = {[] { health().Health_Down(); }, [] { scene()._Btn_Star_1(); }};
    // Both troubles run in the same scene, since closing the offer restarts the countdown. A
    // single hit or star holds the offer back for more than 8 seconds but less than 12.
    for (const auto& trouble : troubles) {
        stepSeconds(1.5f);
        trouble();
        stepSeconds(8);
        EXPECT_FALSE(shows("Offer"));
        stepSeconds(4);
        EXPECT_TRUE(shows("Offer"));
        Game_2x_Coins::g2xc_Inst->Btn_2X_Close();
    }
}

TEST_F(OpenWorldRules, AHuntEndsOnceEvenWhenItsCountPassedTheTotalBeforehand) {
    open(0);
    Code_Mission_Wise& story = *Code_Mission_Wise::cmw_Inst;
    // Three deaths are counted before the hunt begins, although its total is 2. Starting must not
    // end it at once. The next death does, so the end can't depend on the count being equal to the
    // total.
    for (int i = 0; i < 3; ++i) story.Btn_AI_Add();
    story.Btn_Work_Start();
    EXPECT_EQ(textOf("Tally"), "3 / 2");
    EXPECT_TRUE(shows("Raider2"));
    EXPECT_FALSE(shows("Banner"));

    story.Btn_AI_Add();
    EXPECT_TRUE(shows("Banner"));
    stepSeconds(1.1f);
    // By now the banner has gone down, and a further death must not raise it again.
    story.Btn_AI_Add();
    EXPECT_FALSE(shows("Banner"));
}

TEST_F(OpenWorldRules, ADeathInTheBabyRescueIsCountedButNeitherShownNorFilledIn) {
    open(1);
    const Ref<ui::Slider> bar = named("StoryBar")->get<ui::Slider>();
    const float before = bar->currentValue();
    Code_Mission_Wise::cmw_Inst->Btn_AI_Add();
    EXPECT_EQ(Code_Mission_Wise::cmw_Inst->_L_Current, 1);
    // "1 / 0" is what the tally would read if this death were shown as in a hunt.
    EXPECT_NE(textOf("Tally"), "1 / 0");
    EXPECT_EQ(bar->currentValue(), before);
}

}  // namespace
