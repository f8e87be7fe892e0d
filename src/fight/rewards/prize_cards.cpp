/*
 * Draws a prize for each card, then pays for the cards that are opened, by free choice or by
 * advert. Both paths store prize and card with `arm` and end in `Chk_Coins`, which pays whatever
 * was stored last and gives the card its claimed look. The free choice pays at once; an advert
 * pays from its callback.
 */
#include "fight/rewards/prize_cards.h"

#include <algorithm>

#include "ads/requests.h"
#include "fight/level/balances.h"
#include "fight/level/level_grid.h"
#include "fight/rewards/offers.h"
#include "fight/screens/buttons.h"
#include "fight/sound/sound_manager.h"
#include "progress/coins.h"

namespace {

constexpr int kEarlyLevels = 5;
constexpr int kEarlyPrizes = 6;
constexpr int kMiddleLevels = 15;
constexpr int kMiddlePrizes = 15;
constexpr int kAllLevels = 30;

}  // namespace

COMPONENT(RewardPuzzle, Component) {
    FIELDS(RewardBtns, FreeClickBtns, ClaimedBtns, ShowCoinsRewarded, ScoreArray, MaxPointValue, BestPrizeValue);
    FIELDS(bestPrize, CoinValue, BtnNumber, GiveReward, RewardPanel, NoInternetPanel, ExitBtn, Rewardtxt);
    OPERATIONS(ShowVideo, FreeCoins, BtnClicksound, Chk_Coins);
}

void RewardPuzzle::onEnable() {
    const int level = fightmode_levelController::FightLevel;
    // Higher levels draw from more of the list: level 4 from the first 6 prizes, level 5 from the
    // first 15, and levels 15 to 29 from all of it.
    if (level < kEarlyLevels) {
        MaxPointValue = kEarlyPrizes;
    } else if (level < kMiddleLevels) {
        MaxPointValue = kMiddlePrizes;
    } else if (level < kAllLevels) {
        MaxPointValue = ScoreArray.count();
    }
    for (int card = 0; card < RewardBtns.count(); ++card) {
        const int prize = ScoreArray[rng::range(0, MaxPointValue)];
        // Both buttons of a card carry the same prize, fixed by value at this draw; binding
        // replaces the listeners of an earlier showing.
        fight::bindClick(RewardBtns[card], *this, [=, this] { ShowVideo(prize, card); });
        fight::bindClick(FreeClickBtns[card], *this, [=, this] { FreeCoins(prize, card); });
        logging::info("Number Value  {}", card);
        bestPrize = std::max(bestPrize, prize);
    }
    fight::showNumber(BestPrizeValue, bestPrize);
    startRoutine(showBalanceSoon());
    GiveReward = false;
}

Routine RewardPuzzle::showBalanceSoon() {
    co_await until::realSeconds(fight::kBalanceDelay);
    // A card picked in the meantime keeps its prize: its advert would otherwise pay the whole balance.
    if (!GiveReward) CoinValue = coins::balance();
    fight::showNumber(Rewardtxt, coins::balance());
}

void RewardPuzzle::arm(int prize, int card) {
    CoinValue = prize;
    BtnNumber = card;
    GiveReward = true;
}

void RewardPuzzle::FreeCoins(int prize, int card) {
    arm(prize, card);
    logging::info("Score {}  btn Number {}", prize, card);
    for (const auto& button : FreeClickBtns) hide(button->object());
    // Must come before `Chk_Coins`, which hides the button of the card just paid; the other way
    // round it would appear again.
    for (const auto& button : RewardBtns) show(button->object());
    Chk_Coins();
    show(ExitBtn->object());
    fight::click(&SoundManagerVq::PickCoins);
}

void RewardPuzzle::ShowVideo(int prize, int card) {
    // Offline, nothing is armed, and the press only shows the panel and clicks.
    if (fight::onlineOrShow(NoInternetPanel)) {
        arm(prize, card);
        ads::offer(*this, RewardPanel, [this] { Chk_Coins(); });
    }
    BtnClicksound();
}

void RewardPuzzle::BtnClicksound() { fight::click(); }

void RewardPuzzle::Chk_Coins() {
    if (!GiveReward) return;
    ads::announce(ads::kCoinsGranted);
    coins::add(CoinValue);
    logging::info("Total Coins {}  Btn Number {}", CoinValue, BtnNumber);
    show(ClaimedBtns[BtnNumber]);
    fight::showNumber(ShowCoinsRewarded[BtnNumber], CoinValue);
    hide(RewardBtns[BtnNumber]->object());
    fight::showNumber(Rewardtxt, coins::balance());
}
