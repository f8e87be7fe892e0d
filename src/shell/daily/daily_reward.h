#pragma once

#include "platform/core/component.h"

/// The daily gift of 1 to 99 coins, with its icon's clock and status light.
class DR_Coin : public Component {
public:
    Ref<Object> Gift;      ///< The icon: child 0 carries the clock's text, child 1 the status image.
    Ref<Object> DR_Panel;  ///< Its child 0 holds the headline, the amount, the claim button and the footer.
    int x = 0;             ///< The amount on offer.
    std::string C_Day;     ///< The name of the day on which it was created.
    bool Get = false;      ///< Today's gift is taken.

    /// Opens the panel; an untaken gift is drawn anew each time.
    void DR_P_On();
    void DR_P_Off() { hide(DR_Panel); }
    /// Claims the gift.
    void Reward();
    /// Refreshes the status light now, and again every second.
    void Check_Get_No_Yes();

private:
    void onCreate() override;
    void showClock();
    void fillPanel(const char* headline, int amount, const char* footer);

    DESCRIBED(DR_Coin);
};
