/*
 * Calls the reward and shop screens directly while they stay hidden, and checks what they leave in
 * the coin balance, the saved settings and the reward notice. The fixture is the one for adverts,
 * because the notice belongs to the advert service, which has to be created before a screen can
 * announce a grant.
 */
#include "ads/service/advert_fixture.h"
#include "fight/level/controller.h"
#include "fight/rewards/gift_box.h"
#include "fight/rewards/multiplier.h"
#include "fight/rewards/prize_cards.h"
#include "fight/shop/power_offer.h"
#include "platform/services/settings.h"
#include "progress/coins.h"

using FightRewards = AdvertFixture;

TEST_F(FightRewards, AGrantIsAnnouncedOnlyWhenItPays) {
    createService();
    const Ref<Object> screens = build("object { shown = false, RewardPuzzle {}, MultiRewardSc {}, Gift_Sc {} }");
    screens->get<RewardPuzzle>()->Chk_Coins();
    screens->get<MultiRewardSc>()->Chk_Coins();
    const Ref<Gift_Sc> gift = screens->get<Gift_Sc>();
    gift->Chk_Coins();
    // Three checks with nothing granted must leave the notice off, so its later appearance is due
    // to GiveReward alone.
    EXPECT_FALSE(ads->_Reward_On->active());

    gift->GiveReward = true;
    gift->Chk_Coins();
    EXPECT_TRUE(ads->_Reward_On->active());
}

TEST_F(FightRewards, TheHandOverPutsTheCityGameIntoAModeOfItsOwn) {
    addScene("GamePlay");
    settings::setInt("Current_Mode", 1);
    buildWith<FightMode_GameManager>("object { shown = false, FightMode_GameManager {} }")->NextModeUnlock();
    stepFrames();
    EXPECT_EQ(scenes::currentName(), "GamePlay");
    // The saved mode starts at 1 so that the 0 read here proves a write and not a default.
    EXPECT_EQ(settings::getInt("Current_Mode"), 0);
    EXPECT_EQ(settings::getInt("ModeCityBattle"), 1);
}

TEST_F(FightRewards, APowerOnOfferTwiceIsPaidForOnce) {
    const auto panel = buildWith<PowerUnlockLComplete>("object { shown = false, PowerUnlockLComplete {} }");
    VideoShow offer;
    offer.Price = 400;
    offer.PowerPref = "P1";
    offer.BuyBtn = buildWith<ui::Button>("object { ui.Rect {}, ui.Image {}, ui.Button {} }");
    coins::set(1000);
    panel->BuyClick(offer);
    panel->BuyClick(offer);
    // One payment leaves 1000 - 400 = 600. A second charge would leave 200.
    EXPECT_EQ(coins::balance(), 600);
}
