#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/ui/text.h"

namespace coins {

/// Seconds between two readings of the balance by a screen that shows it.
inline constexpr float kRefreshPeriod = 1;

/// An amount as the player sees it: "$ 100".
std::string label(int amount);
/// Does nothing for an absent text.
void show(const Ref<ui::Text>& text, int amount);
/// Shows the balance and returns it.
int showBalance(const Ref<ui::Text>& text);

/// Shows the balance, returns it, and has the screen's `refresh` run again in a second:
/// `void Shop::Coins() { coin = coins::keepShown(cash, *this, &Shop::Coins); }`.
template <class Screen>
int keepShown(const Ref<ui::Text>& text, Screen& screen, void (Screen::*refresh)()) {
    screen.rearm(kRefreshPeriod, refresh);
    return showBalance(text);
}

}  // namespace coins

/// Keeps the balance in its object's text, for a screen whose controller shows none.
class BalanceText : public Component {
    void onEnable() override;
    void refresh();

    DESCRIBED(BalanceText);
};
