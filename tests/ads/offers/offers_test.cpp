/*
 * Checks what each advert offer pays, and that it pays only once its advert has been watched or
 * its reward granted. Each test builds an offer from a text description, presses its button or
 * lets it run, steps the clock and compares the balance with the starting 100. Timing matters
 * throughout, as the steps are chosen to fall before or after a payment.
 */
#include "ads/offers/coin_offers.h"
#include "ads/offers/countdown_offer.h"
#include "ads/offers/idle_advert.h"
#include "ads/offers/multipliers.h"
#include "ads/placement/coin_panel.h"
#include "ads/service/advert_fixture.h"
#include "platform/services/settings.h"
#include "progress/coins.h"

namespace {

/// A running advert service, the rewarded offer with its cover, and a balance of 100.
class OffersTest : public AdvertFixture {
protected:
    OffersTest() {
        startService();
        build("object { Game_Reward { Reward_UnLock = ref 'Cover' }, object { name = 'Cover', shown = false } }");
        coins::set(100);
    }

    // The parts are pasted inside one object, so they may list components and child objects,
    // separated by commas.
    template <class Offer>
    Ref<Offer> openOffer(const std::string& parts) {
        const Ref<Offer> offer = buildWith<Offer>("object { name = 'Offer', " + parts + " }");
        stepSeconds(1.1f);
        return offer;
    }

    bool watchOffer() { return watchAdvert(ads::kOfferWait + 3.5f); }
};

TEST_F(OffersTest, EachOfferPaysItsOwnGrantAfterTheAdvert) {
    // The last column is the total expected under the key, not the grant: add = 30 on top of 100
    // gives 130.
    const std::tuple<const char*, const char*, const char*, int> cases[] = {
        {"XReward {}", "Get_Coins_Jorvu", "TotalCoins", 200},
        {"xxxxxReward {}", "Get_Coins_Jorvu", "TotalCoins", 500},
        {"new_AD_Call {}", "Get_Coins_Jorvu", "TotalCoins", 200},
        {"Code_InApp_AD { add = 30 }", "Btn_InApp_AD", "TotalCoins", 130},
        {"my_AD_RewVid { Name_pps = 'Gems' }", "Get_Coins", "Gems", 500},
    };
    for (const auto& [component, button, key, paid] : cases) {
        SCOPED_TRACE(component);
        // Several cases pay into the same balance, so without this the second would start from
        // 200.
        coins::set(100);
        openOffer<RewardedOffer>(component)->object().send(button);
        stepSeconds(5.9f);
        EXPECT_NE(settings::getInt(key), paid);
        EXPECT_TRUE(watchAdvert(4));
        EXPECT_EQ(settings::getInt(key), paid);
        EXPECT_FALSE(named("Cover")->shown());
    }
}

TEST_F(OffersTest, ShopEntryComesBackUnpaidWhenTheAdvertIsClosedEarly) {
    const auto offer = openOffer<Code_InApp_AD>("Code_InApp_AD { add = 30, Bottom = ref 'B' }, object { name = 'B' }");
    offer->Btn_InApp_AD();
    EXPECT_TRUE(watchAdvert(ads::kOfferWait + 2));
    // The cover is still up just after the early close and must be gone 1.1 s later, with the
    // balance at 100 rather than 130.
    EXPECT_TRUE(named("Cover")->shown());
    stepSeconds(1.1f);
    EXPECT_FALSE(named("Cover")->shown());
    EXPECT_TRUE(named("B")->shown());
    EXPECT_EQ(coins::balance(), 100);
}

TEST_F(OffersTest, SelfPlayingOfferDoublesUnlessSkipped) {
    const std::string panel = "RewardON { tiMe = 4, thIs = ref 'Offer' }";
    openOffer<RewardON>(panel)->Btn_Skip();
    EXPECT_FALSE(watchOffer());
    // This second offer is left alone and plays by itself. The total of 200 also shows that the
    // skipped one paid nothing, as two doublings would give 400.
    openOffer<RewardON>(panel);
    EXPECT_TRUE(watchOffer());
    EXPECT_EQ(coins::balance(), 200);
}

TEST_F(OffersTest, IdleAdvertPaysOnlyWhenItsRewardIsGranted) {
    // Offline no advert can show: the idle offer pays only where the rewarded advert is switched off.
    device::setOffline(true);
    ads->_Name = true;
    for (const auto& [switchedOff, paid] : {std::pair{true, 300}, std::pair{false, 100}}) {
        SCOPED_TRACE(switchedOff);
        coins::set(100);
        ads->Skip_Ads_Rew = switchedOff;
        const auto idle = buildWith<dnt_Touch_AD>("object { dnt_Touch_AD { Time_MaxT = 3 } }");
        stepSeconds(7);
        EXPECT_EQ(coins::balance(), paid);
        // The old offer must be gone before the next case, or it could still pay into the new
        // balance.
        destroy(idle);
        stepSeconds(0.1f);
    }
}

TEST_F(OffersTest, CountdownKeepsItsPaceWhenShownAgainAndRestartsOnItsGrant) {
    const auto countdown = openOffer<TimerAD>(R"(ui.Text {}, object { name = "Panel", shown = false },
        TimerAD { Timer = 65, TxT = ref "Offer", TAD_Pannel = ref "Panel" })");
    restart(countdown->object());
    countdown->Btn_TAD_Enable(true);
    stepSeconds(2.5f);
    // 65 - 2.5 leaves 62.5 s, shown as 62 whole seconds. A count that ran twice as fast after the
    // restart would stand at 01:00.
    EXPECT_EQ(countdown->TxT->text, "01:02");
    stepSeconds(63);
    EXPECT_TRUE(named("Panel")->shown());

    countdown->Btn_TAD_Get();
    EXPECT_TRUE(watchOffer());
    EXPECT_TRUE(countdown->Active);
    EXPECT_NEAR(countdown->Timer, 65, 0.1f);
}

}  // namespace
