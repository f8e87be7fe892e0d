#pragma once

#include "ads/service/advert_service.h"
#include "platform/services/advert_stage.h"
#include "support/game_test.h"

/// The shipped advert service in an empty scene after the launch screens, where no consent is needed.
class AdvertFixture : public GameTest {
protected:
    using Request = services::Request;

    AdvertFixture() { device::traits().consentRequired = false; }

    /// Creates the service, after running `changes` on its description `service`. Its start comes with the next frame.
    void createService(const std::string& changes = "") {
        for (const char* scene : {"First", "Second", "Later"}) addScene(scene);
        scenes::load("Later");
        stepFrames();
        build("local objects = require('ads.service')\nlocal service = objects[1][1]\n" + changes +
              "\nreturn object { objects }");
        ads = AdmobAdsManager::Instance;
    }

    /// Creates the service and waits until both networks have loaded their adverts.
    void startService(const std::string& changes = "") {
        createService(changes);
        stepSeconds(6);
    }

    static void fail(Request request) { services::setPlan(request, {services::Outcome::Failure}); }
    static int timesAsked(Request request) { return static_cast<int>(services::asked(request).size()); }
    static bool advertIsUp() { return systemOf<services::AdvertStage>().isUp(); }

    /// Closes the advert that is up or about to open. Returns whether there was one.
    bool watchAdvert(float seconds = 3.5f) {
        stepSeconds(seconds);
        const bool wasUp = advertIsUp();
        systemOf<services::AdvertStage>().close();
        stepFrames(2);
        return wasUp;
    }

    void leaveAndReturn() {
        app::notifyPause(true);
        app::notifyPause(false);
        stepFrames();
    }

    Ref<AdmobAdsManager> ads;
};
