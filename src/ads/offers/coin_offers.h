#pragma once

#include "ads/offers/rewarded_offer.h"
#include "progress/coin_text.h"

namespace ads {

/// The message of the try-this offers.
inline constexpr auto kEventEntered = "You Are Successfully Enter In Event.";

}  // namespace ads

/// Adds 500 to a stored counter for an advert.
class my_AD_RewVid : public RewardedOffer {
public:
    static inline Ref<my_AD_RewVid> my_AD_rv;

    bool Chk_pps = false;  ///< Show the counter when enabled.
    std::string Name_pps;  ///< The counter's settings key.
    int Cur_pps = 0;
    Ref<ui::Text> TxT_pps;

    void Get_Coins();
    /// Buttons may be bound to it; it has no effect.
    void Btn_My_Call(int /*number*/) {}
    void Chk_Coins() override;

private:
    void onCreate() override;
    void onEnable() override;
    void showCounter();

    DESCRIBED(my_AD_RewVid);
};

/// A shop entry that pays a fixed amount for an advert.
class Code_InApp_AD : public RewardedOffer {
public:
    Ref<Object> Bottom;  ///< Hidden during the wait, like `InApp`.
    Ref<Object> Right;   ///< Shown during the wait.
    Ref<Object> InApp;
    int coin = 0;
    int add = 0;  ///< The amount paid.
    Ref<ui::Text> coinsText;

    void Coins();
    void Btn_InApp_AD();
    /// Pays, with or without an advert.
    void Btn_TT();
    void Chk_Coins() override;

private:
    void onEnable() override;
    void waitAD_now_TT();
    void setWaiting(bool waiting);

    DESCRIBED(Code_InApp_AD);
};
