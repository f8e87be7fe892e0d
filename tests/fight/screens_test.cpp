/*
 * Presses the buttons of shops, reward panels and menus from code and compares balances, open
 * panels and the selected button. Tests that involve money set the balance first, so the expected
 * sums don't depend on saved progress. Where a panel works with a timer or a selection, time or
 * frames are stepped between the calls.
 */
#include <limits>

#include "fight/level/balances.h"
#include "fight/menu/fight_menu.h"
#include "fight/rewards/doubling.h"
#include "fight/rewards/gift_box.h"
#include "fight/rewards/prize_cards.h"
#include "fight/screens/scene_menus.h"
#include "fight/shop/power_shop.h"
#include "progress/coins.h"
#include "support/game_test.h"

using FightScreens = GameTest;

TEST_F(FightScreens, APowerIsPaidForOnceAndOnlyWhenItIsForSale) {
    const auto shop = buildWith<PowersHandling_Fighting>(R"(object { shown = false,
        PowersHandling_Fighting { PowerPref = "P", PowerBtns = { ref "A", ref "B" }, PowersPriceInCoins = { 400, 10 },
                                  UnlockCelebration = { false, false } },
        object { name = "A", PowerBtnHandler {} }, object { name = "B", PowerBtnHandler { ComingSoon = true } } })");
    coins::set(1000);
    // Power 0 is bought, asked for again, and then power 1, which is marked as coming soon, is
    // tried. Only the first press may cost anything: 1000 - 400 = 600. A repeated charge would
    // leave 200, and selling power 1 would take 10 more.
    for (const int power : {0, 0, 1}) {
        shop->CurrentPower = power;
        shop->OnBuyClick();
    }
    EXPECT_EQ(coins::balance(), 600);
    EXPECT_TRUE(fight::isOwned("P", 0));
    EXPECT_FALSE(fight::isOwned("P", 1));
}

TEST_F(FightScreens, DoublingPaysOnlyWhenArmedAndStopsAtTheLargestBalance) {
    constexpr int kLargest = std::numeric_limits<int>::max();
    const auto panel = buildWith<DoubleReward>("object { DoubleReward {} }");
    // Both balances start 5 below the largest int, so a plain doubling would overflow. The
    // expected result is the limit itself.
    coins::set(kLargest - 5);
    diamonds::set(kLargest - 5);
    // This check comes before Get_Coins, which arms the panel, and must therefore pay nothing.
    panel->Chk_Coins();
    EXPECT_EQ(coins::balance(), kLargest - 5);
    panel->Get_Coins();
    panel->Chk_Coins();
    EXPECT_EQ(coins::balance(), kLargest);
    EXPECT_EQ(diamonds::balance(), kLargest);
}

TEST_F(FightScreens, ACardPickedAtOncePaysItsPrizeAndNotTheBalance) {
    coins::set(5000);
    // All six scores are 7, so the prize is the same whichever entry is used. The expected 5007 is
    // the old balance plus one prize, and a payment based on the balance would be far larger.
    const auto cards = buildWith<RewardPuzzle>(R"(
        local card = object { ui.Rect {}, ui.Button {} }
        return object { card, RewardPuzzle { RewardBtns = { card }, FreeClickBtns = { card }, ClaimedBtns = { false },
                                             ShowCoinsRewarded = { false }, ScoreArray = { 7, 7, 7, 7, 7, 7 } } })");
    cards->ShowVideo(7, 0);
    stepSeconds(3);
    cards->Chk_Coins();
    EXPECT_EQ(coins::balance(), 5007);
}

TEST_F(FightScreens, OverlaysOpenedFromEachOtherCanAllBeClosed) {
    const auto menu = buildWith<MainMenu>("object { MainMenu {} }");
    stepFrames();
    menu->PlayBtn();
    menu->Exit();
    // The store opens on top of the exit question, which itself lies over the mode selection.
    // Closing them must lead back one layer at a time, so one remembered panel that the store
    // overwrites would not be enough.
    menu->StoreOn();
    menu->StoreOff();
    EXPECT_EQ(menu->CurrentPanel, PanelType::Exit);
    menu->ExitNo();
    EXPECT_EQ(menu->CurrentPanel, PanelType::ModeSelection);
}

TEST_F(FightScreens, ATappedReviveOfferStaysAndCanBeClosed) {
    const auto offer = buildWith<PlayerRevive_Ad>(R"(object {
        PlayerRevive_Ad { TimerOffPanel = 1, ShowTime = ref "Time", CloseBtn = ref "Close" },
        object { name = "Time", ui.Rect {}, ui.Text {} }, object { name = "Close" } })");
    EXPECT_FALSE(offer->CloseBtn->active());
    // The tap comes before the one second of TimerOffPanel has run. The two seconds that follow go
    // past it, so a timer still running would have shown its effect by then.
    offer->OnClick();
    stepSeconds(2);
    EXPECT_TRUE(offer->CloseBtn->active());
}

TEST_F(FightScreens, ADirectionMovesTheSelectionByOneShownButtonAndSubmitPressesIt) {
    // Hidden, at x 0.5, is nearer to the start than Middle at x 1 and has to be passed over. The
    // button at x 2 would be reached if one press moved two steps. Flag is hidden by Middle's
    // click, which makes a press visible to the test.
    const auto input = buildWith<InputManager>(R"(object { InputManager {},
        object { UIButtonEvents { selectOnStart = true } },
        object { name = "Hidden", shown = false, position = { 0.5, 0, 0 }, UIButtonEvents {} },
        object { name = "Middle", position = { 1, 0, 0 }, UIButtonEvents {}, ui.Rect {},
                 ui.Button { onClick = { hide(ref "Flag") } } },
        object { position = { 2, 0, 0 }, UIButtonEvents {} },
        object { name = "Flag" } })");
    stepFrames();
    input->OnTouchScreenInputEvent("Right", BUTTONSTATE::PRESS);
    EXPECT_EQ(UIButtonEvents::selected->object().name(), "Middle");
    // Moving the selection must not click the button it arrives at.
    EXPECT_TRUE(named("Flag")->active());
    stepFrames();
    input->OnTouchScreenInputEvent("Submit", BUTTONSTATE::PRESS);
    EXPECT_FALSE(named("Flag")->active());
}
