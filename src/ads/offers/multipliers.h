#pragma once

#include "ads/offers/rewarded_offer.h"

namespace ads {

/// The message of the multiplying offers, whatever their factor.
inline constexpr auto kCoinsMultiplied = "You Have Done Double Coins Reward";

}  // namespace ads

/// A panel that plays its doubling advert by itself unless the player skips it. `Reward` is a cover of its own.
class RewardON : public RewardedOffer {
public:
    bool acTive = false;  ///< The advert was not skipped.
    int coins = 0;        ///< The balance when the panel opened.
    float tiMe = 0;       ///< Seconds that the panel shows.
    Ref<Object> thIs;     ///< The panel: its own object, or skipping does not stop the advert.
    Ref<Object> neXt;

    void Get_Coins_Jorvu();
    void Btn_Skip();
    void AD_LS() override;
    void waitAD_now() override;
    void off_R() override;
    void Chk_Coins() override;

private:
    void onEnable() override;
    void onDisable() override;

    DESCRIBED(RewardON);
};

/// A pop-up that multiplies the balance for an advert. It is its own waiting cover.
class XReward : public RewardedOffer {
public:
    int c = 2;         ///< The factor.
    Ref<Object> This;  ///< The pop-up.
    int coins = 0;     ///< The balance after the last grant.

    void Get_Coins_Jorvu();
    void Chk_Coins() override;

private:
    void onEnable() override;

    DESCRIBED(XReward);
};

/// The pop-up that triples.
class xxxReward : public XReward {
public:
    xxxReward() { c = 3; }

    DESCRIBED(xxxReward);
};

/// The pop-up that quadruples.
class xxxxReward : public XReward {
public:
    xxxxReward() { c = 4; }

    DESCRIBED(xxxxReward);
};

/// The pop-up that multiplies by five.
class xxxxxReward : public XReward {
public:
    xxxxxReward() { c = 5; }

    DESCRIBED(xxxxxReward);
};

/// Shows the marker of one of the four multipliers.
class Arrow2x : public Component {
public:
    Ref<Object> x;
    Ref<Object> xx;
    Ref<Object> xxx;
    Ref<Object> xxxx;

    void x_Reward() { mark(0); }
    void xx_Reward() { mark(1); }
    void xxx_Reward() { mark(2); }
    void xxxx_Reward() { mark(3); }

private:
    void mark(int index);

    DESCRIBED(Arrow2x);
};
