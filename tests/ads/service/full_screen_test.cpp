/*
 * Shows rewarded, interstitial and app-open adverts and checks what is granted, which network is
 * asked and what follows when an advert closes. A test usually offers or triggers an advert, lets
 * the fixture watch and close it, then tries to watch again to prove that no second one was
 * waiting.
 */
#include "ads/service/advert_fixture.h"
#include "ads/service/app_open_slots.h"
#include "ads/service/second_network.h"
#include "platform/ui/text.h"

namespace {

/// The advert service, counting what its rewarded adverts grant.
class FullScreenAdverts : public AdvertFixture {
protected:
    // Waits two seconds between load and show so that the advert can be ready. The service itself
    // is the owner of the callback, so the reward stays valid as long as the service exists.
    void offer() {
        ads->LoadRewardedVideo();
        stepSeconds(2);
        ads->ShowRewardedVideo({*ads, [this] { ++grants; }});
    }

    int grants = 0;
};

TEST_F(FullScreenAdverts, RewardsAlternateBetweenTheNetworksAndNoAppOpenAdvertFollows) {
    startService("service.ID_Live = true");
    for (int turn = 0; turn < 4; ++turn) {
        const bool secondNetwork = turn % 2 == 1;
        offer();
        // The second network's reward is already counted right after the show call, the first
        // network's only after watching. Turn 1 therefore expects 2 grants here, while turn 2
        // still expects 2 and reaches 3 later.
        EXPECT_EQ(grants, secondNetwork ? turn + 1 : turn);
        EXPECT_TRUE(watchAdvert());
        EXPECT_EQ(grants, turn + 1);
        EXPECT_FALSE(watchAdvert());
    }
    EXPECT_EQ(timesAsked(Request::AdvertShow), 2);
    EXPECT_EQ(timesAsked(Request::PlacementShow), 2);
}

TEST_F(FullScreenAdverts, NothingIsGrantedUnlessTheAdvertIsWatched) {
    startService("service.ID_Live = false");
    offer();
    // Closed after one second, the advert has not run long enough to earn its reward. The count is
    // compared once below, after the failed loads and the refused show as well.
    EXPECT_TRUE(watchAdvert(1));

    for (const auto outcome : {services::Outcome::Failure, services::Outcome::Empty}) {
        services::setPlan(Request::RewardedLoad, {outcome});
        offer();
        EXPECT_FALSE(watchAdvert());
    }
    services::resetPlans();
    fail(Request::AdvertShow);
    offer();
    EXPECT_FALSE(watchAdvert());
    EXPECT_EQ(grants, 0);

    services::resetPlans();
    // A normal offer at the end shows that the earlier failures did not block the service or leave
    // a reward owing.
    offer();
    watchAdvert();
    EXPECT_EQ(grants, 1);
}

TEST_F(FullScreenAdverts, ASkippedAdvertGrantsAtOnceAndAForbiddenOneNever) {
    startService("service.Skip_Ads_Rew = true");
    offer();
    // The first offer granted without an advert; this one must neither grant nor advance the turn,
    // so the count stays at 1.
    ads->ADMOB_ID.ADMOB_Int_Rew_Allow = false;
    offer();
    EXPECT_EQ(grants, 1);
    EXPECT_EQ(*AdmobAdsManager::xyz_rwd, 0);
}

TEST_F(FullScreenAdverts, TheRewardGoesToTheLastCallbackIfItsOwnerIsStillThere) {
    startService("service.ID_Live = false");
    const auto screen = buildWith<KADM_Test>("object { KADM_Test {} }");
    offer();
    // Replaces the callback of the offer that is already up. With the new owner destroyed, neither
    // callback may run: the first would raise the count, the second would fail the test.
    ads->ShowRewardedVideo({*screen, [] { ADD_FAILURE(); }});
    destroy(screen);
    EXPECT_TRUE(watchAdvert());
    EXPECT_EQ(grants, 0);
}

TEST_F(FullScreenAdverts, InterstitialTurnsPassEvenWhenNothingShows) {
    startService("service.ID_Live = true");
    ads->ShowInterstitial();
    EXPECT_TRUE(watchAdvert(0.1f));
    Kalvo_Ads_Manager::Instance->Skip_Ads = true;
    // The turn was at 1 after the advert that did show; two skipped ones take it to 0 and back to
    // 1.
    for (const int next : {0, 1}) {
        ads->ShowInterstitial();
        EXPECT_FALSE(watchAdvert(0.1f));
        EXPECT_EQ(*AdmobAdsManager::xyz_int, next);
    }
}

TEST_F(FullScreenAdverts, EachReturnToTheForegroundShowsOneAppOpenAdvert) {
    startService();
    for (int round = 0; round < 2; ++round) {
        leaveAndReturn();
        EXPECT_TRUE(watchAdvert());
        // Closing an app-open advert must not count as another return to the foreground.
        EXPECT_FALSE(watchAdvert());
    }
    ads->Btn_Skip_Ads_AppOpen();
    leaveAndReturn();
    EXPECT_FALSE(advertIsUp());
}

TEST_F(FullScreenAdverts, BesideTheSlotsEachReturnStillBringsOneAdvertAndTheReturnFromItNone) {
    startService();
    buildWith<AppOpenManager>(R"(object { AppOpenManager { ADMOB_AppOpen_ID = { "high", "med", "low" } } })");
    stepSeconds(2);
    for (int round = 1; round <= 2; ++round) {
        leaveAndReturn();
        EXPECT_TRUE(watchAdvert());
        EXPECT_FALSE(watchAdvert());
        // Both the slots and the service could answer a return, so the total of show requests has
        // to grow by exactly one per round.
        EXPECT_EQ(timesAsked(Request::AdvertShow), round);
    }
}

TEST_F(FullScreenAdverts, AnAppOpenAdvertIsReplacedOnlyAfterFourHours) {
    startService();
    // 3.9 hours keep the old advert; 0.2 more make 4.1 and bring a second request. The show
    // directly after it finds nothing loaded yet.
    device::traits().hour += 3.9f;
    ads->Btn_App_Load();
    EXPECT_EQ(timesAsked(Request::AppOpenLoad), 1);
    device::traits().hour += 0.2f;
    ads->Btn_App_Load();
    ads->Btn_App_Show();
    EXPECT_EQ(timesAsked(Request::AppOpenLoad), 2);
    EXPECT_FALSE(watchAdvert());
}

TEST_F(FullScreenAdverts, TheSlotsAreTriedInOrderAndReloadAfterTheirShow) {
    startService("service.AndroidAdmob_ID.ADMOB_APP_OPEN_AD_Allow = false");
    const auto slots = buildWith<AppOpenManager>(R"(object {
        AppOpenManager { _AO_Load = 999, ADMOB_AppOpen_ID = { "high", "med", "low" }, AppOpenLowText = ref "Low" },
        object { name = "Low", ui.Text {} },
    })");
    // Loads the low slot by hand, and the service's show reaches it. The number in the text goes
    // from 1 to 2 with the reload that follows the closing.
    slots->LowAppOpenLoadAd();
    stepSeconds(1);
    ads->Btn_App_Show();
    EXPECT_EQ(slots->AppOpenLowText->text, "Show Low AppOpen 1");
    EXPECT_TRUE(watchAdvert());
    EXPECT_FALSE(watchAdvert(0.5f));
    EXPECT_EQ(slots->AppOpenLowText->text, "Loaded Low AppOpen 2");

    fail(Request::AdvertShow);
    leaveAndReturn();
    EXPECT_EQ(services::asked(Request::AdvertShow).back(), "high");
    stepSeconds(0.5f);
    // A refused show uses up the advert of the high slot too, so it no longer counts as loaded.
    EXPECT_FALSE(slots->isHighAppOpenLoad());
}

}  // namespace
