/*
 * Follows the advert service from its creation: consent, network, retries of a failed start, the
 * time zone flag, reward messages and logging. Device traits and service fields are set before the
 * service is created, because it reads them while starting; what it did is then seen in the
 * recorded requests and saved settings.
 */
#include <gmock/gmock.h>

#include "ads/service/advert_fixture.h"
#include "platform/services/settings.h"
#include "platform/services/views.h"
#include "platform/ui/text.h"

namespace {

using AdvertStartUp = AdvertFixture;
using testing::ElementsAre;

TEST_F(AdvertStartUp, ConsentIsAskedOnceAndThePartnerHearsOfItOnlyAfterwards) {
    device::traits().consentRequired = true;
    startService();
    // Adverts load and the partner is told "no" while the question is still open. The answer is
    // saved, and the next run reports "yes" without asking again.
    EXPECT_THAT(services::asked(Request::PartnerConsent), ElementsAre("no"));
    EXPECT_TRUE(ads->IsRewardedAdReady());
    EXPECT_EQ(settings::getInt("GDPRConsentAd"), 0);

    scenes::findFirst<services::ConsentView>()->answer(true);
    stepSeconds(1);
    EXPECT_EQ(settings::getInt("GDPRConsentAd"), 1);

    restartApp();
    startService();
    EXPECT_FALSE(scenes::findFirst<services::ConsentView>());
    EXPECT_THAT(services::asked(Request::PartnerConsent), ElementsAre("yes"));
}

TEST_F(AdvertStartUp, OfflineNothingLoadsUntilTheNetworkIsBack) {
    device::setOffline(true);
    startService();
    EXPECT_FALSE(ads->Internet);
    EXPECT_EQ(timesAsked(Request::RewardedLoad), 0);
    EXPECT_EQ(settings::getInt("GDPRConsentAd"), 0);

    device::setOffline(false);
    // Once the network is back, the test makes the consent check and the load itself. No consent
    // is required here, so the check saves 1 without a question.
    ads->CheckGDPRConsentObtained();
    ads->LoadRewardedVideo();
    stepSeconds(1.1f);
    EXPECT_TRUE(ads->Internet && ads->IsRewardedAdReady());
    EXPECT_EQ(settings::getInt("GDPRConsentAd"), 1);
}

TEST_F(AdvertStartUp, AFailedStartIsTriedAgainAtMostEveryTwentySeconds) {
    fail(Request::AdvertStart);
    startService();
    // This show, about six seconds after the failed start, tries a second one. The next, 19
    // seconds later, is too early; at 20.1 seconds a third is allowed, and now it succeeds.
    ads->ShowInterstitial();
    stepSeconds(19);
    ads->ShowInterstitial();
    EXPECT_EQ(timesAsked(Request::AdvertStart), 2);
    EXPECT_EQ(*AdmobAdsManager::xyz_int, 0);

    services::resetPlans();
    stepSeconds(1.1f);
    ads->ShowInterstitial();
    stepSeconds(1);
    EXPECT_TRUE(ads->IsInterstitialAdReady());
}

TEST_F(AdvertStartUp, TheTimeZoneFlag) {
    const struct {
        const char* live;
        const char* zone;
        bool flag;
    } cases[] = {{"false", "UTC", true},
                 {"true", "UTC", false},
                 {"true", "PKT", true},
                 {"true", "Pakistan Standard Time", true}};
    for (const auto& [live, zone, flag] : cases) {
        restartApp();
        device::traits().timeZoneName = zone;
        createService(std::string("service.ID_Live = ") + live);
        EXPECT_EQ(ads->_Name, flag) << zone;
    }
}

TEST_F(AdvertStartUp, AnEarlierMessageClosesALaterOne) {
    createService("service._Reward_Timer = 3");
    ads->Btn_Reward_Done("first");
    stepSeconds(1);
    ads->Btn_Reward_Done("second");
    // Now 2.9 seconds after the first message, whose three seconds end at 3.0 and take the second
    // down with it, a second before its own time would be up.
    stepSeconds(1.9f);
    EXPECT_TRUE(ads->_Reward_On->active());
    EXPECT_EQ(ads->_Reward_Text->text, "second");
    stepSeconds(0.2f);
    EXPECT_FALSE(ads->_Reward_On->active());
}

TEST_F(AdvertStartUp, AStoreBuildWritesNoLog) {
    startService("service.Apk_Aab = true");
    EXPECT_TRUE(logging::recent().empty());
}

}  // namespace
