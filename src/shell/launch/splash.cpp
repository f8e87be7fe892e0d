/*
 * Sets up the splash each time it is enabled, then leaves for one of two scenes when its timer
 * ends.
 */
#include "shell/launch/splash.h"

#include "platform/ui/text.h"
#include "progress/coins.h"

namespace {

constexpr int kStartingCoins = 100;

}  // namespace

COMPONENT(StartUp_A, Component) {
    FIELDS(MM, Next_Scene, Next_Scene_MM, use_VC, v_Number, v_Text, Animation, time_load);
    OPERATIONS(_Next);
}

void StartUp_A::onEnable() {
    // Only the balance is tested, so coins spent down to zero also become 100.
    if (coins::balance() == 0) coins::set(kStartingCoins);
    restart(Animation);
    v_Text->setText(use_VC ? " Version " + text::shortest(v_Number) : " ");
    callAfter(time_load, &StartUp_A::_Next);
}

void StartUp_A::_Next() { scenes::load(MM ? Next_Scene_MM : Next_Scene); }
