/*
 * Fills a bar while a rewarded advert loads and settles the outcome when it is full. Enabling the
 * panel picks the speed: slow if an advert has to be loaded, quick if one is ready or the device
 * is offline. At the full bar onFrame either shows the advert, whose reward leads to GiveReward,
 * or opens the message panel with a reason, and then hides the panel for good until it is enabled
 * again.
 */
#include "ads/offers/loading_panel.h"

#include "ads/requests.h"
#include "ads/service/advert_service.h"
#include "platform/services/device.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace {

constexpr auto kNoConnection = "INTERNET CONNECTION FAILED \n PLEASE CHECK YOUR INTERNET CONNECTION";

}  // namespace

COMPONENT(Reward_Video_Loading, Component) {
    FIELDS(Bar, Loading_Time, check, rewardnumber, MessagePanel, Notification);
    OPERATIONS(GiveReward);
}

void Reward_Video_Loading::onEnable() {
    ins = this;
    check = false;
    Loading_Time = kSlowFill;
    Bar->setFillAmount(0);
    timing::setScale(1);

    const auto service = AdmobAdsManager::Instance;
    if (!service) return;
    const bool ready = service->IsRewardedAdReady();
    if (!ready && device::reachable()) {
        service->LoadRewardedVideo();
    } else {
        notify(ready ? "CONGRATULATIONS YOUR REWARDED COINS HAS BEEN ADDED \n " : kNoConnection);
        Loading_Time = kQuickFill;
    }
}

void Reward_Video_Loading::onFrame() {
    if (check) return;
    // Each step is a share of the whole: if kFrame were 0.02, the slow fill of 8 seconds would add
    // 0.0025 a frame and take 400 frames.
    Bar->setFillAmount(Bar->fillAmount() + timing::kFrame / Loading_Time);
    if (Bar->fillAmount() < 1) return;

    const auto service = AdmobAdsManager::Instance;
    // Asked again here, since the advert may have arrived while the bar filled.
    if (service && service->IsRewardedAdReady()) {
        ads::showRewarded(*this, [this] { GiveReward(); });
    } else {
        notify(service ? "Reward Video Not AVAILABLE  \n PLEASE TRY AGAIN " : kNoConnection);
        show(MessagePanel);
    }
    hide(object());
    check = true;
}

void Reward_Video_Loading::GiveReward() {
    logging::info("Reward is given");
    notify(rewardnumber == 0 ? "Health is refilled start your mission"
                             : "CONGRATULATIONS YOUR REWARDED COINS HAS BEEN ADDED ");
    show(MessagePanel);
}

void Reward_Video_Loading::notify(const char* message) {
    if (Notification) Notification->setText(message);
}
