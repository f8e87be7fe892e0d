#pragma once

#include "platform/core/object.h"
#include "platform/services/device.h"

namespace fight {

/// Real seconds after which a reward screen reads the balances, so that the level's payout is in them.
inline constexpr float kBalanceDelay = 2;

/// Whether an offer can start. Offline, it shows the panel that says so.
inline bool onlineOrShow(const Ref<Object>& noInternetPanel) {
    if (!device::reachable()) show(noInternetPanel);
    return device::reachable();
}

}  // namespace fight
