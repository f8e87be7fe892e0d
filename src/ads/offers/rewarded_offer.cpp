/*
 * Carries an offer from button to grant: startOffer loads an advert and covers the screen, then
 * waitAD_now shows the advert and lifts the cover. The grant is separate and comes only through
 * the reward callback to Chk_Coins.
 */
#include "ads/offers/rewarded_offer.h"

#include "progress/coins.h"

COMPONENT(Game_Reward, Component) { FIELDS(Reward_UnLock, Reward_Complete); }

void Game_Reward::onCreate() { gr = this; }

COMPONENT(RewardedOffer, Component) {
    FIELDS(gr, Reward);
    OPERATIONS(gr_u, AD_LS, load_rew, waitAD_now, show_rew, off_R, Chk_Coins);
}

void RewardedOffer::onEnable() { callAfter(kCoverDelay, &RewardedOffer::gr_u); }

void RewardedOffer::gr_u() {
    gr = Game_Reward::gr;
    // Without a Game_Reward in the scene, a cover set beforehand stays in use.
    if (gr) Reward = gr->Reward_UnLock;
}

void RewardedOffer::AD_LS() { startOffer(ads::kOfferWait); }

void RewardedOffer::startOffer(float wait) {
    load_rew();
    show(Reward);
    callAfter(wait, &RewardedOffer::waitAD_now);
}

void RewardedOffer::load_rew() { ads::loadRewarded(); }

void RewardedOffer::waitAD_now() {
    show_rew();
    off_R();
}

void RewardedOffer::show_rew() {
    ads::showRewarded(*this, [this] { Chk_Coins(); });
}

void RewardedOffer::off_R() { hide(Reward); }

void RewardedOffer::grantDoubling() {
    ads::announce(ads::kCoinsGranted);
    coins::multiply(2);
    hide(Reward);
}
