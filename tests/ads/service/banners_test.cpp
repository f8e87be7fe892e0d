/*
 * Drives the banner calls of the advert service and compares the number of banner views in the
 * scene with what was asked for. Loads take simulated time, so a test reaches the state before or
 * after loading by how long it steps, and plans for failing requests steer the rest.
 */
#include "ads/service/advert_fixture.h"
#include "platform/services/views.h"
#include "platform/ui/rect.h"

namespace {

/// The advert service, counting the banners on the screen.
class Banners : public AdvertFixture {
protected:
    static int onScreen() { return scenes::findAll<services::BannerView>().count(); }
};

TEST_F(Banners, AWantedBannerAppearsWhenItLoadsAndAnUnwantedOneDoesNot) {
    // The service starts with the next frame, so both wishes and the withdrawal are made before
    // anything has loaded. The load must then honour the last wish: small yes, medium no.
    createService();
    ads->ShowSmallBanner();
    ads->ShowMediumBanner();
    ads->hideMediumBanner();
    EXPECT_EQ(onScreen(), 0);
    stepSeconds(1);
    ASSERT_EQ(onScreen(), 1);
    EXPECT_NEAR(scenes::findFirst<services::BannerView>()->panel->screenArea().max.y, 720, 1);

    ads->hideSmallBanner();
    stepSeconds(100);
    EXPECT_EQ(onScreen(), 0);
}

TEST_F(Banners, SkippedBannersNeverShow) {
    startService("service.Skip_Ads_Banner = true; service.Skip_Ads_MedRec = true");
    ads->ShowSmallBanner();
    ads->ShowMediumBanner();
    ads->Btn_Show_Bottom(MediationHandler::Position::Bottom);
    stepSeconds(100);
    EXPECT_EQ(onScreen(), 0);
    // The two flags differ when skipped: the small banner counts as showing although nothing is on
    // the screen, the medium one does not.
    EXPECT_TRUE(*AdmobAdsManager::isSmallBannerShowing);
    EXPECT_FALSE(*AdmobAdsManager::isMRecShowing);
}

TEST_F(Banners, AFailedLoadAllowsOneNewRequestAtATime) {
    fail(Request::BannerLoad);
    startService();
    EXPECT_EQ(*MediationHandler::smallBannerStatus, AdLoadingStatus::NoInventory);
    // Without the failing plan the new request can succeed. The second call finds the first still
    // pending and must not add another.
    services::resetPlans();
    const int before = timesAsked(Request::BannerLoad);
    ads->LoadSmallBanner();
    ads->LoadSmallBanner();
    EXPECT_EQ(timesAsked(Request::BannerLoad), before + 1);
    stepSeconds(1);
    EXPECT_TRUE(ads->IsSmallBannerReady());
}

TEST_F(Banners, ARefusedShowIsOnlyLogged) {
    startService();
    fail(Request::BannerShow);
    ads->ShowMediumBanner();
    EXPECT_TRUE(logged("MRec Error: "));
    EXPECT_EQ(onScreen(), 0);
}

TEST_F(Banners, TheFirstEarlyShowOfTheBottomBannerShowsNothing) {
    createService();
    stepSeconds(1);
    ads->Btn_Show_Bottom(MediationHandler::Position::BottomRight);
    EXPECT_EQ(onScreen(), 0);
    ads->Btn_Show_Bottom(MediationHandler::Position::BottomRight);
    EXPECT_EQ(onScreen(), 1);
    ads->Btn_Hide_Bottom();
    EXPECT_EQ(onScreen(), 0);
}

// The show before the switch must not use up a turn: the first one after it still gets panel 0,
// and the fourth wraps round to 0 again.
TEST_F(Banners, CrossPromotionPanelsTakeTurnsOnlyWhenSwitchedOn) {
    fail(Request::BannerLoad);
    startService();
    for (int count = 0; count < 3; ++count) ads->CPSmallBanner.push_back(build("object { shown = false }"));
    ads->ShowSmallBanner();
    EXPECT_FALSE(ads->CPSmallBanner[0]->shown());

    PWT_AdIDs::UseCrossPermotion = true;
    for (const int expected : {0, 1, 2, 0}) {
        ads->ShowSmallBanner();
        for (int index = 0; index < 3; ++index) EXPECT_EQ(ads->CPSmallBanner[index]->shown(), index == expected);
    }
}

TEST_F(Banners, ACrossPromotionInterstitialPausesAndPutsTheBannersBack) {
    startService();
    PWT_AdIDs::UseCrossPermotion = true;
    ads->CPInterstitial.push_back(build("object { shown = false }"));
    ads->ShowSmallBanner();
    ads->ShowMediumBanner();
    ads->ShowCrossPermotion_Interstitial();
    EXPECT_EQ(onScreen(), 0);
    // The interstitial stops game time; closing it has to restore both the scale and the two
    // banners it took down.
    EXPECT_EQ(timing::scale(), 0);
    ads->Close_CP_Interstitial(ads->CPInterstitial[0]);
    EXPECT_EQ(onScreen(), 2);
    EXPECT_EQ(timing::scale(), 1);
}

}  // namespace
