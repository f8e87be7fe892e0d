/*
 * Counts steps towards one hero in the settings and unlocks the hero when there are enough. A step
 * comes from an advert, through OnClick and Chk_Coins, or from a won level, through onEnable; both
 * end in Watch_Now, which stores the count. Reward follows a moment later, writes the unlock key,
 * swaps the buttons and lets the bar grow again.
 */
#include "fight/selection/hero_unlock.h"

#include "ads/requests.h"
#include "fight/level/controller.h"
#include "fight/rewards/offers.h"
#include "fight/screens/buttons.h"
#include "fight/selection/hero_selection.h"
#include "fight/sound/sound_manager.h"
#include "platform/kits/tween/tween.h"
#include "platform/services/settings.h"

namespace {

constexpr float kShortDelay = 0.1f;
constexpr float kFillSeconds = 1;

void updateLocks() {
    if (const auto panel = PlayerSelection_FightM::instance) panel->UpdateLockSystem();
}

}  // namespace

COMPONENT(PlayerUnlock_Ad, Component) {
    FIELDS(isFightMode, Pref, PrefVC, Number, VideoCount, CounterTxt, Filler, RewardBtn, ClaimBtn, Hirebtn, CloseBtn);
    FIELDS(NoInternetPanel, RewardShow, CurrentPlayer);
    OPERATIONS(OnClick, Chk_Coins, Watch_Now, Reward, ClickOnHirePlayer, Close, FillerFun, OffHire, OffShow);
}

int PlayerUnlock_Ad::count() const { return settings::getInt(PrefVC + Number); }

// The controller is read only in fight mode, so elsewhere the panel can open without one.
bool PlayerUnlock_Ad::afterWin() const { return isFightMode && FightMode_GameManager::instance->isCompleted; }

void PlayerUnlock_Ad::onEnable() {
    const bool free = afterWin();
    FillerFun();
    // A won level is itself a step towards the hero: it is counted as the panel opens, not left to a second tap.
    hide(ClaimBtn->object());
    setShown(RewardBtn->object(), !free);
    // The flag is set in the same step as it is tested, so opening the panel again does not count
    // the same win twice.
    if (free && !std::exchange(winCounted_, true)) Watch_Now();
    // Without a win to count, a hero that is already unlocked leaves the panel nothing to do.
    if (!free && settings::getInt(Pref + Number) != 0) {
        hide(object());
    } else if (!free && isFightMode) {
        OffHire();
    }
    fight::bindClick(RewardBtn, *this, [this] { OnClick(); });
    fight::bindClick(CloseBtn, *this, [this] { Close(); });
    fight::bindClick(ClaimBtn, *this, [this] { Watch_Now(); });
    fight::bindClick(Hirebtn, *this, [this] { ClickOnHirePlayer(); });
    callAfter(kShortDelay, &PlayerUnlock_Ad::OffHire);
}

void PlayerUnlock_Ad::onFrame() {
    if (RewardShow) CounterTxt->setText(text::percent(Filler->fillAmount()));
}

void PlayerUnlock_Ad::FillerFun() {
    RewardShow = true;
    // Both sides are made float, since a whole-number division would give 0 until the count is
    // full: 2 of 5 fills the bar to 0.4.
    const float fraction = static_cast<float>(count()) / static_cast<float>(VideoCount);
    kits::tween::fill(Filler, fraction, kFillSeconds).onComplete(*this, [this] { OffShow(); });
}

void PlayerUnlock_Ad::OffShow() {
    CounterTxt->setText(text::percent(Filler->fillAmount()));
    RewardShow = false;
}

void PlayerUnlock_Ad::OnClick() {
    if (fight::onlineOrShow(NoInternetPanel)) {
        // The count moves only in the callback, not on the tap itself.
        ads::offer(*this, FightMode_GameManager::instance->Reward_GP, [this] { Chk_Coins(); });
    }
    fight::click();
}

void PlayerUnlock_Ad::Watch_Now() {
    settings::setInt(PrefVC + Number, count() + 1);
    // Equality shows the congratulations only on the step that completes the count: with 3 needed,
    // a stored 2 becomes 3 and matches, while a later 4 does not.
    if (count() == VideoCount) {
        if (const auto controller = FightMode_GameManager::instance) show(controller->CongratsPanel);
        updateLocks();
    }
    callAfter(kShortDelay, &PlayerUnlock_Ad::Reward);
    fight::click();
}

void PlayerUnlock_Ad::Reward() {
    const bool enough = count() >= VideoCount;
    if (enough) settings::setInt(Pref + Number, 1);
    hide(ClaimBtn->object());
    setShown(RewardBtn->object(), !enough);
    setShown(Hirebtn->object(), enough);
    FillerFun();
    updateLocks();
}

void PlayerUnlock_Ad::ClickOnHirePlayer() {
    fight::chooseHero(CurrentPlayer);
    Close();
}

void PlayerUnlock_Ad::Close() {
    if (afterWin()) show(FightMode_GameManager::instance->levelSuccess_Pannel);
    if (isFightMode) hide(FightMode_GameManager::instance->PlayerRewardPanel);
    fight::click();
}
