/*
 * Fills up to two slots with powers that the current hero does not own yet, and sells them for
 * coins. onEnable picks the hero's entry and findOffers chooses the powers; if GiveReward is still
 * false after that, the panel hides itself and shows the results. fillSlot gives each buy button
 * its own copy of the offer, which BuyClick later works from.
 */
#include "fight/shop/power_offer.h"

#include "fight/level/balances.h"
#include "fight/level/controller.h"
#include "fight/screens/buttons.h"
#include "fight/sound/sound_manager.h"
#include "platform/services/settings.h"
#include "progress/coins.h"

RECORD(PlayerPowers) { FIELDS(PowerPref, PowerName, PowerIcon, Videos, backPowerNum, backPowerNum2, PowerPrice); }

COMPONENT(PowerUnlockLComplete, Component) {
    FIELDS(CompleteCalc_Panel, PlayerCoins, Powers, Videos, VPlayer, PowerNameShow, PriceShow, BuyBtn, ClaimDone);
    FIELDS(BackPowerNumber, BackPowerNumber2, BackPowerChk, PlayerNum, GiveReward);
    OPERATIONS(BtnClick);
}

void PowerUnlockLComplete::onEnable() {
    fight::showNumber(PlayerCoins, coins::balance());
    const int hero = static_cast<int>(*FightMode_GameManager::CurrentPlayer);
    if (hero >= 0 && hero < fight::kHeroCount) {
        // The entries run from the last hero to the first: hero 0 uses entry 2, and hero 2 uses
        // entry 0.
        PlayerNum = fight::kHeroCount - 1 - hero;
        logging::info("Player num {}", PlayerNum);
        findOffers(Powers[PlayerNum]);
    }
    if (GiveReward) return;
    hide(object());
    show(CompleteCalc_Panel);
}

void PowerUnlockLComplete::findOffers(const PlayerPowers& hero) {
    const auto owns = [&](int power) { return fight::isOwned(hero.PowerPref, power); };
    for (int power = 0; power < hero.PowerPrice.count(); ++power) {
        if (owns(power)) continue;
        // The first power that is not owned takes slot 0, and what it needs is kept to find its
        // partner.
        if (!std::exchange(BackPowerChk, true)) {
            BackPowerNumber = hero.backPowerNum[power];
            BackPowerNumber2 = hero.backPowerNum2[power];
            fillSlot(0, hero, power);
            // With power 0 still to buy the search stops before GiveReward is set.
            if (power == 0) return;
            // The second slot goes to a later power with the same first need: if 3 and 4 both name
            // power 1 there, 3 takes slot 0 and 4 takes slot 1.
            GiveReward = true;
        } else if (hero.backPowerNum[power] == BackPowerNumber && owns(BackPowerNumber) && owns(BackPowerNumber2)) {
            fillSlot(1, hero, power);
            GiveReward = true;
        }
    }
}

void PowerUnlockLComplete::fillSlot(int slot, const PlayerPowers& hero, int power) {
    const VideoShow offer{.PowerObj = Videos[slot],
                          .VideoP = VPlayer[slot],
                          .VClip = hero.Videos[power],
                          .Price = hero.PowerPrice[power],
                          .PowerPref = hero.PowerPref + std::to_string(power),
                          .PowerIcon = hero.PowerIcon[power],
                          .BuyBtn = BuyBtn[slot]};
    fight::showNumber(PriceShow[slot], offer.Price);
    PowerNameShow[slot]->setText(hero.PowerName[power]);
    offer.VideoP->clip = offer.VClip;
    show(offer.PowerObj);
    offer.VideoP->play();
    // The offer is captured by value, because the local one is gone when the button is clicked.
    fight::bindClick(offer.BuyBtn, *this, [this, offer] { BuyClick(offer); });
}

void PowerUnlockLComplete::BuyClick(const VideoShow& offer) {
    logging::info("BuyClicked  Price {}", offer.Price);
    BtnClick();
    // A panel that is shown again can offer one power in both of its slots.
    if (settings::getInt(offer.PowerPref) == 1) return;
    if (coins::balance() < offer.Price) return FightMode_GameManager::instance->ShopOn();
    coins::add(-offer.Price);
    settings::setInt(offer.PowerPref, 1);
    fight::setPicture(offer.BuyBtn, ClaimDone);
    fight::showNumber(PlayerCoins, coins::balance());
    // This comes last: offer refers to the copy held by the listener that is removed here.
    offer.BuyBtn->onClick.clearListeners();
}

void PowerUnlockLComplete::BtnClick() { fight::click(); }
