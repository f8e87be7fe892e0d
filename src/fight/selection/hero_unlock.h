#pragma once

#include "fight/selection/player_type.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

/// Unlocks one hero for a number of adverts; after a won level one of them is free.
class PlayerUnlock_Ad : public Component {
public:
    bool isFightMode = false;       ///< It is part of the level-complete flow.
    std::string Pref = "Player";    ///< With `Number`, the unlock key.
    std::string PrefVC = "VideoC";  ///< With `Number`, the key of the count.
    std::string Number;
    int VideoCount = 0;  ///< Adverts needed.
    Ref<ui::Text> CounterTxt;
    Ref<ui::Image> Filler;
    Ref<ui::Button> RewardBtn;
    Ref<ui::Button> ClaimBtn;  ///< The free count.
    Ref<ui::Button> Hirebtn;
    Ref<ui::Button> CloseBtn;
    Ref<Object> NoInternetPanel;
    bool RewardShow = false;  ///< The percentage follows the fill.
    PlayerType CurrentPlayer = PlayerType::Spider;

    void OnClick();
    void Chk_Coins() { Watch_Now(); }
    /// Counts one advert.
    void Watch_Now();
    /// Shows the new count, and unlocks the hero when it is enough.
    void Reward();
    void ClickOnHirePlayer();
    void Close();
    /// Lets the bar grow to the count.
    void FillerFun();
    void OffHire() { hide(Hirebtn->object()); }
    void OffShow();

private:
    void onEnable() override;
    void onFrame() override;
    int count() const;
    bool afterWin() const;

    bool winCounted_ = false;  ///< The win of this scene was counted as a step.

    DESCRIBED(PlayerUnlock_Ad);
};
