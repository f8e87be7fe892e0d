/*
 * Shows the advert offer while a mode is locked, and on the grant lets `Unlocker` store the
 * unlocks.
 */
#include "shell/modes/modes_offer.h"

#include "platform/services/settings.h"
#include "progress/keys.h"
#include "progress/modes.h"
#include "shell/modes/mode_scroller.h"

namespace {

constexpr auto kAllOpened = "You Got Successfully Unlocked.";

/// Whether the unlocker still has a mode to open.
bool anyLocked() {
    // The puzzle is left out to match `ForLevelsUnlock`; counting it could keep the offer up with
    // nothing left to open.
    for (int card = 0; card < static_cast<int>(progress::GameMode::Puzzle); ++card) {
        if (settings::getInt(keys::kModeUnlocked.at(card)) != 1) return true;
    }
    return false;
}

}  // namespace

COMPONENT(ModesOffer, RewardedOffer) {
    FIELDS(Offer, Unlocker, Scroller);
    OPERATIONS(Btn_Unlock_All);
}

void ModesOffer::onEnable() {
    RewardedOffer::onEnable();
    hide(Unlocker);
    setShown(Offer, anyLocked());
}

void ModesOffer::Btn_Unlock_All() {
    if (anyLocked()) {
        AD_LS();
    } else {
        hide(Offer);
    }
}

void ModesOffer::Chk_Coins() {
    ads::announce(kAllOpened);
    // Comes before the redraw, because `Lock` reads the keys that the unlocker stores.
    show(Unlocker);
    if (Scroller) Scroller->Lock();
}
