#pragma once

#include "ads/offers/rewarded_offer.h"

class ModeSelectionnew;

/// Opens every mode but the puzzle for one rewarded advert. It is offered only while one of them is still locked, so
/// that the advert always buys something; the opening itself is done by `Unlocker`, which is shown on the grant.
class ModesOffer : public RewardedOffer {
public:
    Ref<Object> Offer;               ///< The offer's button and its terms, shown while something is left to open.
    Ref<Object> Unlocker;            ///< Carries ForLevelsUnlock and unlock_mode; hidden until it has something to do.
    Ref<ModeSelectionnew> Scroller;  ///< Redraws its cards' locks afterwards.

    /// Starts the advert, or withdraws the offer when nothing is left to open.
    void Btn_Unlock_All();
    void Chk_Coins() override;

private:
    void onEnable() override;

    DESCRIBED(ModesOffer);
};
