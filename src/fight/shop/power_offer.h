#pragma once

#include "platform/render/picture.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

/// One hero's powers. The lists are by power number.
struct PlayerPowers {
    std::string PowerPref;
    List<std::string> PowerName;
    List<Shared<render::Texture>> PowerIcon;
    List<Shared<render::Picture>> Videos;
    List<int> backPowerNum;  ///< The two powers that each needs.
    List<int> backPowerNum2;
    List<int> PowerPrice;

    DESCRIBED_DATA(PlayerPowers);
};

/// An offer, as its buy button knows it.
struct VideoShow {
    Ref<Object> PowerObj;
    Ref<render::PreviewPlayer> VideoP;
    Shared<render::Picture> VClip;
    int Price = 0;
    std::string PowerPref;  ///< The whole key of the power.
    Shared<render::Texture> PowerIcon;
    Ref<ui::Button> BuyBtn;
};

/// After a win, offers up to two of the hero's next powers; with none to offer it gives way to the results.
class PowerUnlockLComplete : public Component {
public:
    Ref<Object> CompleteCalc_Panel;  ///< The results.
    Ref<ui::Text> PlayerCoins;
    List<PlayerPowers> Powers;  ///< From the last hero to the first.

    // Two slots each.
    List<Ref<Object>> Videos;
    List<Ref<render::PreviewPlayer>> VPlayer;
    List<Ref<ui::Text>> PowerNameShow;
    List<Ref<ui::Text>> PriceShow;
    List<Ref<ui::Button>> BuyBtn;

    Shared<render::Texture> ClaimDone;  ///< Put on the button of a bought offer.
    int BackPowerNumber = 0;            ///< What the first offer needs.
    int BackPowerNumber2 = 0;
    bool BackPowerChk = false;  ///< The first offer is placed.
    int PlayerNum = 0;          ///< The entry of `Powers` in use.
    bool GiveReward = false;    ///< There is an offer to show.

    void BuyClick(const VideoShow& offer);
    void BtnClick();

private:
    void onEnable() override;
    void findOffers(const PlayerPowers& hero);
    void fillSlot(int slot, const PlayerPowers& hero, int power);

    DESCRIBED(PowerUnlockLComplete);
};
