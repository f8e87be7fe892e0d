/*
 * Opens and closes small screens built from text while the advert service runs, and checks which
 * adverts they request or bring up. The static flags of the service, the counted requests and the
 * advert stage serve as evidence, so simulated time has to pass between an action and its effect.
 */
#include "ads/service/advert_fixture.h"

namespace {

using PlacementTest = AdvertFixture;

TEST_F(PlacementTest, PanelHasTheRectangleOnlyWhileItIsOpen) {
    startService();
    const Ref<Object> pause = build("object { newAD_Call { Pause = true } }");
    EXPECT_TRUE(*AdmobAdsManager::isMRecShowing);
    hide(pause);
    EXPECT_FALSE(*AdmobAdsManager::isMRecShowing);

    // Hidden at once, the panel still has its delayed request ahead of it; two seconds give that
    // request time to show itself.
    hide(build("object { newAD_Call { ADs = true } }"));
    stepSeconds(2);
    EXPECT_FALSE(*AdmobAdsManager::isMRecShowing) << "the delayed request outlived its panel";
}

TEST_F(PlacementTest, PanelAsksForAMissingRectangleEverySecondUntilItCloses) {
    fail(Request::BannerLoad);
    startService();
    const int before = timesAsked(Request::BannerLoad);
    const Ref<Object> pause = build("object { newAD_Call { Pause = true } }");
    // At one-second spacing, 2.5 seconds hold three requests if the first comes on opening (0, 1
    // and 2 s). The three seconds after the hide must add none.
    stepSeconds(2.5f);
    hide(pause);
    stepSeconds(3);
    EXPECT_EQ(timesAsked(Request::BannerLoad) - before, 3);
}

TEST_F(PlacementTest, WaitBetweenScreensShowsAnInterstitialUnlessItLeadsHome) {
    startService();
    build("object { name = 'Wait', newAD_Call {}, Load_Reward { AD_wala = ref 'Wait', This_P = ref 'Wait' } }");
    EXPECT_TRUE(watchAdvert(6.5f));
    stepSeconds(0.3f);
    EXPECT_FALSE(named("Wait")->shown());

    build("object { Load_Reward { Home = true, Name = 'First' } }");
    EXPECT_FALSE(watchAdvert(6.5f));
    EXPECT_EQ(scenes::currentName(), "First");
}

TEST_F(PlacementTest, BreakEndsInAnInterstitialOnlineAndDoesNotBeginOffline) {
    startService();
    for (const bool online : {true, false}) {
        SCOPED_TRACE(online);
        device::setOffline(!online);
        const std::string name = online ? "Online" : "Offline";
        build(fmt::format(
            "object {{ onexit {{ time = 2, Break = ref '{0}' }}, object {{ name = '{0}', shown = false }} }}", name));
        // At 1.9 of 2 seconds the break screen is already up when online, but the advert is still
        // to come.
        stepSeconds(1.9f);
        EXPECT_EQ(named(name)->shown(), online);
        EXPECT_EQ(watchAdvert(1), online);
        stepSeconds(0.2f);
        EXPECT_FALSE(named(name)->shown());
    }
}

}  // namespace
