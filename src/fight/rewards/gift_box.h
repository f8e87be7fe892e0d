#pragma once

#include "platform/animation/animator.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

/// A gift that is ready when its timer has run out, and pays coins for an advert. Enemies wait meanwhile.
class Gift_Sc : public Component {
public:
    float MaxTime = 0;
    float currentTime = 0;
    bool StartNow = false;   ///< The timer was started.
    bool StopTimer = false;  ///< It has run out.
    Ref<ui::Image> GiftFiller;
    Ref<ui::Text> TimeTxt;
    Ref<Object> TimeObj;
    Ref<anim::Animator> GiftAnim;  ///< With the states "Idle" and "Alert".
    Ref<ui::Button> GiftBtn;
    Ref<Object> Reward;  ///< The waiting cover.

    int RewardValue = 0;  ///< The coins of the armed grant.
    int xXx = 0;          ///< The last amount asked for.
    bool GiveReward = false;
    bool isGiftBoxClick = false;  ///< The grant restarts the timer.
    bool GiftBoxReward = false;   ///< Has no effect.

    void TimeStart() { StartNow = true; }
    void GiftBoxClick();
    void GiftBoxPickUp();
    void Get_Coins(int amount);
    void Chk_Coins();
    void ShowTime(float seconds);
    void coinShow() {}

private:
    void onEnable() override;
    void onFrame() override;
    void rewind();

    DESCRIBED(Gift_Sc);
};

/// A revive offer that counts down and closes itself; a paid advert puts the knocked-out hero back on its feet.
class PlayerRevive_Ad : public Component {
public:
    float TimerOffPanel = 0;
    bool TimeStart = false;
    Ref<ui::Text> ShowTime;
    Ref<Object> CloseBtn;
    Ref<Object> BG;  ///< The cover while the advert is awaited.
    Ref<Object> NoInternetPanel;

    void OnClick();
    void Watch_Now();
    void Close();
    /// Shows the advert whose grant is `Watch_Now`.
    void ShowVide();
    /// Revives the hero.
    void Reward();

private:
    void onEnable() override;
    void onDisable() override;
    void onFrame() override;

    DESCRIBED(PlayerRevive_Ad);
};

/// Asks for the small banner each time its panel is shown, and once more a little later.
class BannerShow : public Component {
public:
    void load_bann();
    void AgainCallBanner() { load_bann(); }
    void bann();

private:
    void onEnable() override;

    DESCRIBED(BannerShow);
};
