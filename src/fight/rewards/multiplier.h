#pragma once

#include "platform/animation/animator.h"
#include "platform/audio/source.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

/// Multiplies the level's coins, for an advert, by the number on which a swinging needle is stopped.
class MultiRewardSc : public Component {
public:
    Ref<Object> Reward;  ///< The waiting cover.
    int CoinValue = 0;
    int desiredNumber = 0;   ///< The amount on show.
    int RewardMultiple = 0;  ///< The number under the needle.
    bool GiveReward = false;
    Ref<ui::Text> totalcash;
    Ref<ui::Text> BtnText;
    Ref<anim::Animator> NeedleAnim;
    Bindings OnReward;         ///< At the press, and again at the payment.
    bool isGamePanel = false;  ///< Has no effect.

    void RewardValue(int multiple);
    void Get_Coins();
    void Chk_Coins();

private:
    void onEnable() override;

    DESCRIBED(MultiRewardSc);
};

/// Sits by the needle's animator: passes on its number, and presses the advert button when the time is up.
class SetRewardValue : public Component {
public:
    Ref<MultiRewardSc> cashM;
    Ref<ui::Button> AdBtn;
    Ref<ui::Text> TimeText;
    Ref<ui::Image> FillerImage;
    float TimeToClick = 47;
    float MaxTime = 0;
    bool Click = false;  ///< The button was pressed.

    // These have no effect.
    Ref<audio::Source> sound;
    float pitchVal = 0;

    void SetValue(int multiple) { cashM->RewardValue(multiple); }
    /// Stops the countdown.
    void AdClick();

private:
    void onEnable() override;
    void onFrame() override;

    DESCRIBED(SetRewardValue);
};
