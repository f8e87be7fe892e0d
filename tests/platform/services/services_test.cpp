#include <gmock/gmock.h>

#include "platform/services/advert_network.h"
#include "platform/services/advert_stage.h"
#include "platform/services/device.h"
#include "platform/services/update.h"
#include "platform/services/views.h"
#include "platform/ui/text.h"
#include "support/game_test.h"

namespace {

using namespace services;
using testing::ElementsAre;

/// Notes the calls that it gets.
class AdvertWitness : public Component {
public:
    std::vector<std::string> seen;
    // Stands still while the game is stopped, which shows that components got no frames.
    int frames = 0;

    auto noting(const char* what) {
        // Takes any arguments, so one helper fits callbacks of different signatures. It holds a
        // plain pointer to the witness and to the text, so both must outlive the callback.
        return [this, what](const auto&...) { seen.emplace_back(what); };
    }

private:
    void onAppPause(bool paused) override { seen.emplace_back(paused ? "paused" : "resumed"); }
    void onFrame() override { ++frames; }

    DESCRIBED(AdvertWitness);
};

/// Adverts of the local services, each of whose calls a witness writes down.
class Services : public GameTest {
protected:
    Shared<FullScreenAdvert> rewardedAdvert() {
        auto advert = Shared<FullScreenAdvert>::make(*witness, AdvertKind::Rewarded, "unit");
        advert->onOpened = witness->noting("opened");
        advert->onImpression = witness->noting("impression");
        advert->onPaid = witness->noting("paid");
        advert->onClosed = witness->noting("closed");
        advert->onFailedToOpen = witness->noting("failed");
        return advert;
    }

    void closeAdvert() {
        systemOf<AdvertStage>().close();
        // The calls that follow from closing are awaited for one frame before the test looks at
        // them.
        stepFrames();
    }

    Ref<AdvertWitness> witness = Object::create("Witness")->add<AdvertWitness>();
};

TEST_F(Services, AFullScreenAdvertStopsTheGameAndReportsInOrder) {
    rewardedAdvert()->show(witness->noting("earned"));
    // Showing reports nothing by itself; the first calls come with the next frame.
    EXPECT_TRUE(witness->seen.empty());
    stepFrames();
    // Taken after the frame that opened the advert, as the game still ran until then.
    const float time = timing::now();
    const int frames = witness->frames;
    app::notifyPause(true);  // Minimising and restoring under the advert is no return to the game.
    app::notifyPause(false);
    stepSeconds(AdvertStage::kRewardSeconds);
    EXPECT_EQ(timing::now(), time);
    EXPECT_EQ(witness->frames, frames);

    // Closed here and once more by the helper: a second close must not add another "closed" or
    // "resumed".
    systemOf<AdvertStage>().close();
    closeAdvert();
    // One "paused" and one "resumed" in spite of the two app notifications above, and the reward
    // comes before the closing.
    EXPECT_THAT(witness->seen, ElementsAre("opened", "impression", "paid", "paused", "earned", "closed", "resumed"));
    stepFrames();
    EXPECT_GT(timing::now(), time);
}

TEST_F(Services, AnAdvertClosedEarlyEarnsNothingAndNeitherItNorASecondOneOpensAgain) {
    const auto advert = rewardedAdvert();
    advert->show(witness->noting("earned"));
    stepSeconds(AdvertStage::kRewardSeconds - 0.2f);
    // Drops the calls of the opening, so that the list below holds just what happens from here on.
    witness->seen.clear();
    // The first advert is still open, so this one gives the first "failed". The last "failed"
    // comes from showing the used advert again.
    rewardedAdvert()->show();
    closeAdvert();
    advert->show();
    stepFrames();
    EXPECT_THAT(witness->seen, ElementsAre("failed", "closed", "resumed", "failed"));
}

TEST_F(Services, ResultsArriveAtTimeScaleZeroButNotToAnOwnerThatHasGone) {
    timing::setScale(0);
    setPlan(Request::UpdateInfo, {.delay = 0});
    device::traits().updateAvailable = true;
    const auto operation = UpdateClient().getInfo();
    // Even with a delay of 0 the result waits for a later frame, so a caller has time to attach to
    // the operation.
    EXPECT_FALSE(operation->done);
    startAdverts(*witness, [](const Adapters&) { ADD_FAILURE(); });
    // Gone before any frame is stepped, so the answer finds no owner and the callback must stay
    // silent.
    destroy(witness);
    stepSeconds(1);
    EXPECT_TRUE(operation->successful && operation->result.updateAvailable);
}

TEST_F(Services, ABannerShowsOnceLoadedUnlessHiddenAndOutlivesItsScene) {
    // Without this the owner of both banners would go with its scene, and the test would not show
    // that banners outlive one.
    scenes::keep(witness->object());
    auto shown = Shared<Banner>::make(*witness, "a", BannerSize::Standard, BannerAnchor::Top);
    const auto hidden = Shared<Banner>::make(*witness, "b", BannerSize::MediumRectangle, BannerAnchor::BottomLeft);
    shown->onLoaded = witness->noting("loaded");
    shown->load();
    hidden->load();
    hidden->hide();
    addScene("Next");
    stepSeconds(1);
    scenes::load("Next");
    // Long enough for the shown banner to load a second time, which accounts for the second
    // "loaded".
    stepSeconds(60);
    EXPECT_EQ(scenes::findAll<BannerView>().count(), 1);
    EXPECT_THAT(witness->seen, ElementsAre("loaded", "loaded"));

    // Letting go of the last reference is what takes the banner down; the frames after it must not
    // bring it back.
    shown = nullptr;
    stepSeconds(60);
    EXPECT_FALSE(scenes::findFirst<BannerView>());
}

TEST_F(Services, TheFixedClockRunsWithTheFramesAndCrossesMidnight) {
    device::traits().day = 5;
    // 0.0005 hours, or 1.8 seconds, before midnight, so three seconds of frames end in the next
    // day.
    device::traits().hour = 23.9995f;
    EXPECT_EQ(device::localNow().dayName, "Saturday");
    stepSeconds(3);
    EXPECT_EQ(device::localNow().weekday, 7);
    EXPECT_EQ(device::localNow().day, 12);
}

TEST(WebAddresses, OnlyWellFormedOnesAreTaken) {
    // The refused ones lack a host or a colon, hold a space or a line break, start the host with a
    // dot, have a port that is no number or use another scheme.
    const std::pair<const char*, bool> addresses[] = {
        {"https://example.com", true},
        {"http://example.com:8080/privacy?lang=en#top", true},
        {"https://shop.example.org/app/id123", true},
        {"http://", false},
        {"https://", false},
        {"https://example.com\n--flag", false},
        {"https://example.com/a b", false},
        {"https://exa mple.com", false},
        {"https://.example.com", false},
        {"https://example.com:port", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"HTTPS//example.com", false},
    };
    for (const auto& [address, good] : addresses) EXPECT_EQ(device::isWebAddress(address), good) << address;
}

TEST_F(Services, AScreenThatCannotBeOpenedGivesWayToAFaultViewWithAWayBack) {
    addScene("Good");
    // Valid Lua that names an unknown component, so the failure comes while the scene is being
    // built and not when it is asked for.
    addScene("Broken", "return scene { object { NoSuchComponent {} } }");
    scenes::load("Good");
    stepFrames();
    scenes::load("Broken");
    stepFrames();
    EXPECT_THAT(logging::takeFaults(), ElementsAre(testing::HasSubstr("NoSuchComponent")));
    const Ref<FaultView> view = scenes::findFirst<FaultView>();
    ASSERT_TRUE(view);
    EXPECT_THAT(view->message->text, testing::HasSubstr("could not be opened"));
    ASSERT_TRUE(view->back->shown());

    // Sends the message directly instead of touching the button, which was checked to be visible
    // above.
    view->object().send("goBack");
    stepFrames(2);
    EXPECT_EQ(scenes::currentName(), "Good");
    EXPECT_FALSE(scenes::findFirst<FaultView>());

    // An unknown name throws at once to the caller, and the fault view still appears with the next
    // frame.
    EXPECT_THROW(scenes::load("NoSuchScene"), Error);
    stepFrames();
    ASSERT_TRUE(scenes::findFirst<FaultView>());
    scenes::findFirst<FaultView>()->object().send("quit");
    EXPECT_TRUE(app::quitRequested());
}

}  // namespace

COMPONENT(AdvertWitness, Component) {}
