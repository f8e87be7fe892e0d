/*
 * Plays the level-end panels and checks what reaches the coin balance, and when the next button or
 * panel appears. The city tests go through `winCityLevel`, which sets up balance and score before
 * anything is built; the others write the settings or build a single component. Payment is checked
 * against repeated calls, restarts halfway and sums near the limit of an `int`.
 */
#include "shell/results/level_reward.h"

#include <limits>

#include "platform/services/settings.h"
#include "progress/coins.h"
#include "progress/keys.h"
#include "shell/game_flow.h"
#include "shell/results/level_counters.h"
#include "shell/results/rating.h"
#include "support/game_test.h"

/// A city controller with a given score target.
class CityFlowStub : public Component, public CityFlow {
public:
    int score = 0;

    void BackToMainMenu() override {}
    void NextLevel() override {}
    void restart_FP() override {}
    int levelScore() const override { return score; }

    DESCRIBED(CityFlowStub);
};
COMPONENT(CityFlowStub, Component) {}

namespace {

/// A game's level-end panels and its loading panel, built from the shipped content.
class LevelRewardTest : public GameTest {
protected:
    static void buildPanels(const std::string& game) {
        build("object { require('shell.level_end').panels { game = '" + game +
              "' }, require('shell.loading').in_level '" + game + "' }");
    }

    static Ref<Reward_Get_New> winCityLevel(int balance, int score) {
        // Balance, score and current flow are all set before the panels are built and shown, so
        // the reward is worked out from them.
        coins::set(balance);
        const auto city = Object::create("City")->add<CityFlowStub>();
        city->score = score;
        CityFlow::current = city;
        buildPanels("city");
        show(named("LevelComplete"));
        return named("RewardPanel")->get<Reward_Get_New>();
    }
};

TEST_F(LevelRewardTest, HugeAmountsAreCountedWithinSecondsAndTheTotalStopsAtTheLimit) {
    constexpr int kLargest = std::numeric_limits<int>::max();
    // Only 50 coins fit below the limit, so adding the score of 100000 would overflow. The balance
    // has to stop at the largest `int`.
    const auto panel = winCityLevel(kLargest - 50, 100000);
    stepSeconds(5);
    // The button appears between 5 and 13 seconds, so the counting is neither skipped nor as long
    // as the amount is large.
    EXPECT_FALSE(panel->B_Next->shown());
    stepSeconds(8);
    EXPECT_TRUE(panel->B_Next->shown());
    EXPECT_EQ(timing::scale(), 1);
    EXPECT_EQ(panel->RP_Level->text, "$ 100000");
    panel->Btn_Save_Reward();
    EXPECT_EQ(coins::balance(), kLargest);
}

TEST_F(LevelRewardTest, SavingCarriesOverOtherPaymentsAndPaysOnce) {
    const auto panel = winCityLevel(100, 1500);
    // These coins arrive after the panel is up. Writing back a total worked out earlier would lose
    // them, so the save has to include them, and the second save must add nothing. If `m_c` were
    // 25, the balance would be 1665.
    coins::add(40);
    panel->Btn_Save_Reward();
    panel->Btn_Save_Reward();
    EXPECT_EQ(coins::balance(), 100 + 1500 + 40 + panel->m_c);
}

TEST_F(LevelRewardTest, DoublingOffersTwiceTheBalanceButNeverLess) {
    const auto poor = winCityLevel(100, 1500);
    const int total = poor->m_Total;
    // Twice 100 is 200, less than the 1500 that the score alone is worth, so the total stays as it
    // was.
    poor->Chk_Coins();
    EXPECT_EQ(poor->m_Total, total);

    // Without a new app, `named` would find the panels of the first win again.
    restartApp();
    const auto rich = winCityLevel(5000, 1500);
    rich->Chk_Coins();
    // Twice 5000 beats 5000 + 1500, but the offer alone pays nothing. The balance becomes 10000
    // only with the save.
    EXPECT_EQ(coins::balance(), 5000);
    rich->Btn_Save_Reward();
    EXPECT_EQ(coins::balance(), 10000);
}

TEST_F(LevelRewardTest, RatingComesFirstAtItsLevelUntilAHighOneIsGiven) {
    settings::setInt(keys::kRescueGame, 2);
    settings::setInt(keys::kAnimalRescueLevel, 2);
    settings::setInt(keys::kLevelCoins, 25);
    buildPanels("rescue");
    show(named("LevelComplete"));
    const auto rating = named("RateUs2")->get<Rate_US>();
    // Two stars bring up the submit button and hold the reward back. Three are stored at once and
    // let the reward panel come.
    rating->Star_Give(2);
    EXPECT_TRUE(rating->Submit->active());
    EXPECT_FALSE(named("RewardPanel")->active());

    rating->Star_Give(3);
    EXPECT_EQ(settings::getInt("Stars_Animal"), 3);
    EXPECT_EQ(named("RewardPanel")->get<Reward_Get_New>()->m_c, 25);
    // When the level end starts again, the stored 3 keeps the rating from asking a second time.
    restart(named("LevelComplete"));
    EXPECT_FALSE(rating->running());
    EXPECT_TRUE(named("RewardPanel")->active());
}

TEST_F(LevelRewardTest, ClockKeepsItsPaceWhenShownAgainAndGoesRoundAtTwelve) {
    const auto clock = buildWith<Reward_Timer>(
        "object { name = 'Clock', ui.Text {}, Reward_Timer { h = 11, m = 59, s = 58, Final_Time = ref 'Clock' } }");
    // The restart must not leave two clocks ticking. Three ticks from 11:59:58 give 0 : 0 : 1,
    // while a doubled pace would be at about 0 : 0 : 4.
    restart(clock->object());
    stepSeconds(3.2f);
    EXPECT_EQ(clock->Final_Time->text, "0 : 0 : 1");
}

TEST_F(LevelRewardTest, CoinByCoinPanelPaysTheLevelsCoinsThenMovesOn) {
    settings::setInt(keys::kLevelCoins, 3);
    const auto panel = buildWith<Reward_Get>(
        "object { Reward_Get { timer = 0.1, p_N = ref 'After' }, object { name = 'After', shown = false } }");
    panel->Get_Coin();
    // The first coin is paid within the call itself and the other two follow on the timer. The
    // panel then waits, and moves on between 2.2 and 2.5 seconds after the call.
    EXPECT_EQ(coins::balance(), 1);
    stepSeconds(2.2f);
    EXPECT_FALSE(named("After")->shown());
    stepSeconds(0.3f);
    EXPECT_TRUE(named("After")->shown());
    EXPECT_EQ(coins::balance(), 3);
}

TEST_F(LevelRewardTest, CoinByCoinPanelShownAgainPaysWhatIsLeftAndNoMore) {
    const auto panel = buildWith<Reward_Get>(
        "object { Reward_Get { Fight = true, timer = 0.1, Get_B = ref 'Collect', Next_B = ref 'Done' },"
        " object { name = 'Collect' }, object { name = 'Done' } }");
    const int owed = panel->r;
    panel->Get_Coin();
    // Stops partway through the payment, so that the restart comes with some coins paid and some
    // still owed.
    stepSeconds(0.25f);
    restart(panel->object());  // a dialog over the results hides them for a while
    EXPECT_TRUE(named("Collect")->shown());
    panel->Get_Coin();
    // Allows a tenth of a second for each coin of the full sum and three seconds to spare.
    stepSeconds(0.1f * static_cast<float>(owed) + 3);
    EXPECT_EQ(coins::balance(), owed);
    // With all paid, a restart offers "Done" instead of "Collect", and one more request leaves the
    // balance alone.
    restart(panel->object());
    EXPECT_EQ(panel->r, owed);
    EXPECT_TRUE(named("Done")->shown() && !named("Collect")->shown());
    panel->Get_Coin();
    stepSeconds(1);
    EXPECT_EQ(coins::balance(), owed);
}

}  // namespace
