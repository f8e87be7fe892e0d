/*
 * Lets a needle choose a multiple and pays the level's coins times that number once an advert is
 * granted. `SetRewardValue` feeds the numbers to `RewardValue` and presses the advert button
 * itself when its 7 seconds are over. `Get_Coins` then stops the needle, and `Chk_Coins` pays and
 * lets it swing again.
 */
#include "fight/rewards/multiplier.h"

#include "ads/requests.h"
#include "fight/level/balances.h"
#include "fight/level/controller.h"
#include "progress/coins.h"

namespace {

constexpr float kCountdown = 7;

}  // namespace

COMPONENT(MultiRewardSc, Component) {
    FIELDS(Reward, CoinValue, desiredNumber, RewardMultiple, GiveReward, totalcash, BtnText, NeedleAnim, OnReward);
    FIELDS(isGamePanel);
    OPERATIONS(RewardValue, Get_Coins, Chk_Coins);
}

void MultiRewardSc::onEnable() {
    GiveReward = false;
    desiredNumber = FightMode_GameManager::instance->LevelRewardInt;
    fight::showNumber(totalcash, desiredNumber);
}

void MultiRewardSc::RewardValue(int multiple) {
    RewardMultiple = multiple;
    BtnText->setText(fmt::format("{}X", multiple));
}

void MultiRewardSc::Get_Coins() {
    NeedleAnim->setEnabled(false);
    GiveReward = true;
    ads::offer(*this, Reward, [this] { Chk_Coins(); });
    OnReward.run();
}

void MultiRewardSc::Chk_Coins() {
    if (!std::exchange(GiveReward, false)) return;
    ads::announce(ads::kCoinsGranted);
    NeedleAnim->setEnabled(true);
    // Multiplied in 64 bits before it is brought back to an int, so a large product cannot
    // overflow on the way: 200 coins at 3X give 600.
    desiredNumber = CoinValue = coins::saturate(std::int64_t{desiredNumber} * RewardMultiple);
    fight::showNumber(totalcash, desiredNumber);
    coins::add(CoinValue);
    OnReward.run();
}

COMPONENT(SetRewardValue, Component) {
    FIELDS(cashM, AdBtn, TimeText, FillerImage, TimeToClick, MaxTime, Click, sound, pitchVal);
    OPERATIONS(SetValue, AdClick);
}

void SetRewardValue::onEnable() {
    TimeToClick = MaxTime = kCountdown;
    Click = false;
}

void SetRewardValue::onFrame() {
    if (Click || TimeToClick <= 0) return;
    TimeToClick -= timing::delta();
    FillerImage->setFillAmount(TimeToClick / MaxTime);
    TimeText->setText(text::fixed(TimeToClick));
    if (TimeToClick > 0) return;
    // Sets `Click` before the press, so the countdown is already over when the button's listeners
    // run.
    AdClick();
    AdBtn->click();
}

void SetRewardValue::AdClick() {
    Click = true;
    hide(TimeText->object());
}
