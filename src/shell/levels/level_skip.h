#pragma once

#include "ads/offers/rewarded_offer.h"

class LevelSelection;
class Level_Skip_Now;

/// The rescue grid's offer to skip the newest open level: a rewarded advert opens the next one, which then loads.
class Level_Skip : public RewardedOffer {
public:
    Ref<Object> Skip;  ///< The offer's button, shown while a level is still locked.
    Ref<LevelSelection> grid;
    Ref<Level_Skip_Now> Now;  ///< Disabled until the skip is paid; then it hands the page over to its loading panel.

    void on_skip() { show(Skip); }
    void Off_skip() { hide(Skip); }
    /// The button.
    void Get_Skip();
    /// The grant.
    void Chk_Coins() override;

private:
    void onEnable() override;

    int offeredLevel = -1;  ///< The level that the running offer skips.

    DESCRIBED(Level_Skip);
};

/// With `Skip`, swaps its own object for a loading view just after it is enabled.
class Level_Skip_Now : public Component {
public:
    bool Skip = false;
    Ref<Object> Loading;

private:
    void onEnable() override;
    void apply();

    DESCRIBED(Level_Skip_Now);
};
