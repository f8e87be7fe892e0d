#pragma once

#include "ads/requests.h"

/// Holds the scene's shared waiting covers.
class Game_Reward : public Component {
public:
    static inline Ref<Game_Reward> gr;

    Ref<Object> Reward_UnLock;    ///< The cover of most offers.
    Ref<Object> Reward_Complete;  ///< The cover of the level-end panel's offer.

private:
    void onCreate() override;

    DESCRIBED(Game_Reward);
};

/// A screen with a rewarded offer: its button runs `AD_LS`, and `Chk_Coins` is its grant.
/// A screen with further offers runs those through `ads::offer`.
class RewardedOffer : public Component {
public:
    Ref<Game_Reward> gr;
    Ref<Object> Reward;  ///< The waiting cover.

    /// Takes the scene's shared cover.
    void gr_u();
    /// Starts the offer: loads an advert and shows the cover for the wait.
    virtual void AD_LS();
    void load_rew();
    /// Ends the wait: shows the advert and hides the cover.
    virtual void waitAD_now();
    void show_rew();
    /// Hides the cover.
    virtual void off_R();
    /// The grant.
    virtual void Chk_Coins() = 0;

protected:
    /// Seconds after being enabled at which a screen takes its cover.
    static constexpr float kCoverDelay = 1;

    /// Arms `gr_u`. A screen with a cover of its own does not call this from its override.
    void onEnable() override;
    /// `AD_LS` with another wait.
    void startOffer(float wait);
    /// The commonest grant: doubles the balance, says so and hides the cover.
    void grantDoubling();

    DESCRIBED(RewardedOffer);
};
