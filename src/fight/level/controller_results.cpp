/*
 * Ends a level: pays the rewards, offers a hero or shows the success panel, and leads on to the
 * next level, a replay, the home screen or the city game. The win runs once per scene, and
 * progress is stored only when the player moves on through next().
 */
#include <algorithm>

#include "ads/requests.h"
#include "fight/level/balances.h"
#include "fight/level/controller.h"
#include "fight/level/level_grid.h"
#include "fight/menu/fight_menu.h"
#include "fight/selection/hero_unlock.h"
#include "fight/sound/sound_manager.h"
#include "platform/services/settings.h"
#include "progress/coins.h"
#include "progress/keys.h"
#include "progress/modes.h"
#include "shell/links/links.h"

namespace {

constexpr int kBaseCoins = 200;
constexpr int kMostCoinsPerLevel = 4;
constexpr int kBaseDiamonds = 3;
constexpr int kMostDiamondsPerLevel = 2;

// One roll is multiplied by the level, then the base is added: level 5 with base 200 and at most 4
// gives 205, 210, 215 or 220. Level 0 pays the base alone.
int payout(int base, int mostPerLevel) { return rng::range(1, mostPerLevel + 1) * *MainMenu::LevelSelected + base; }

}  // namespace

void FightMode_GameManager::LevelCompleteShow() {
    // Later calls stop here, so the rewards are paid once. The flag must also be true before
    // ShowRewardedPanel, which opens a hero's panel only after a win.
    if (std::exchange(isCompleted, true)) return;
    // Finds the first hero not yet owned; GiveReward then ends the loop. With 0 and 1 owned, hero
    // 2 is offered, and the success panel stays hidden.
    for (int hero = 0; hero < PlayerBgs.count() && !GiveReward; ++hero) {
        if (fight::isOwned(Pref, hero)) continue;
        CompleteRewardNum = hero;
        ShowRewardedPanel();
        GiveReward = true;
    }
    if (!GiveReward) show(levelSuccess_Pannel);
    ScoreReward();
    DiamondReward();
    CompleteEvent.run();
}

void FightMode_GameManager::ShowRewardedPanel() {
    if (isCompleted) {
        // Clears the other heroes' panels first, so that only the offered one is open.
        for (const Ref<PlayerUnlock_Ad>& panel : PlayerBgs) hide(panel->object());
        UnlockPlayerBtn(CompleteRewardNum);
    }
    hide(PlayerControls);
    hide(OtherUi);
}

void FightMode_GameManager::UnlockPlayerBtn(int hero) {
    show(PlayerRewardPanel);
    show(PlayerBgs[hero]->object());
}

void FightMode_GameManager::ScoreReward() {
    LevelRewardInt = payout(kBaseCoins, kMostCoinsPerLevel);
    coins::add(LevelRewardInt);
    fight::showNumber(LevelRewardTxt, LevelRewardInt);
    fight::showNumber(LevelRewardOnPuzzle, LevelRewardInt);
    // Read after the reward was added, so the total includes it.
    fight::showNumber(LevelRewardTotalScore, coins::balance());
}

void FightMode_GameManager::DiamondReward() {
    const int amount = payout(kBaseDiamonds, kMostDiamondsPerLevel);
    diamonds::add(amount);
    fight::showNumber(LevelRewardDiamond, amount);
    fight::showNumber(LevelRewardTotalDiamond, diamonds::balance());
}

void FightMode_GameManager::next() {
    report("_Win");
    int& level = fightmode_levelController::FightLevel;
    const int reached = fight::reachedLevel();
    // Only a win on the furthest level moves the stored one: with 5 reached, winning 5 stores 6,
    // while winning 3 stores 5 again. Level 29 stays 29.
    settings::setInt(keys::kFightLevel, std::min(level == reached ? reached + 1 : reached, fight::kLastLevel));
    level = std::min(level + 1, fight::kLastLevel);
    scenes::reload();
    fight::click(&SoundManagerVq::Next);
}

void FightMode_GameManager::restart() {
    // Taken by onStart in the next scene, which then starts play without the selection screen.
    replaying = true;
    show(Loading);
    fight::click(&SoundManagerVq::Ok);
}

void FightMode_GameManager::home() {
    show(LoadingHome);
    fight::click(&SoundManagerVq::Ok);
}

void FightMode_GameManager::NextModeUnlock() {
    MainMenu::selectedGameMode = 1;
    MainMenu::selectedLevel = 0;
    settings::setInt("ModeCityBattle", 1);
    // The city game ends its levels only in one of its own modes.
    progress::setCurrentMode(progress::GameMode::Shoot);
    scenes::load("GamePlay");
}

void FightMode_GameManager::RateUs() { links::openStorePage(); }

void FightMode_GameManager::Btn_2x_Coin() {
    ads::offer(*this, Reward, [this] {
        ads::announce(ads::kCoinsGranted);
        hide(Reward);
        coins::multiply(2);
        // The member is a copy, so it is read again after the balance has changed.
        coins = coins::balance();
    });
}
