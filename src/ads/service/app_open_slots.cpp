/*
 * Keeps up to three app-open adverts loaded and shows the first one available in the order High,
 * Med, Low. Every load goes through loadSlot and every show through SwitchAppOpen, and both work
 * on a Slot, a bundle of references to one slot's fields in the manager. A show that finds a slot
 * empty starts its load and moves on to the next, and closing an advert loads its slot again.
 * AdmobAdsManager::ForeGroundedAD is shared with the advert service and keeps the return from an
 * advert from bringing up another. Just_AppOpen drives the same load and show by way of the
 * service.
 */
#include "ads/service/app_open_slots.h"

#include "ads/service/advert_service.h"
#include "platform/ui/text.h"

namespace {

// The order is the priority in which PrioritySettingAppOpen tries the slots, and the index of each
// slot's unit in ADMOB_AppOpen_ID.
enum SlotIndex { kHigh, kMed, kLow, kSlotCount };

constexpr float kMedLoadDelay = 0.5f;
constexpr float kLowLoadDelay = 1.5f;
constexpr float kReloadDelay = 1;
/// The scenes up to this index show no advert on a return to the foreground.
constexpr int kLastLaunchScene = 1;

/// The words in which the slots differ.
struct SlotWords {
    const char* name;
    char letter;
    const char* alreadyLoaded;
    const char* firstLoadFailed;
    const char* reloadErrorStart;
};

// Indexed by SlotIndex, so the rows must stay in that order.
constexpr SlotWords kWords[kSlotCount] = {
    {"High", 'H', "Load already High", "Load Fail High", "App Open Failed"},
    {"Med", 'M', "Load Already Med", "Load fail Med", "Failed"},
    {"Low", 'L', "Load already low", "Load fail Low", "App Open Failed"},
};

}  // namespace

/// The fields that make up one slot.
struct AppOpenManager::Slot {
    // The references point into the manager, so a copy of a Slot held by a callback still writes
    // the real fields, even from const methods. Such a copy must not outlive the manager.
    Shared<services::FullScreenAdvert>& advert;
    bool& loaded;
    int& counter;
    Ref<ui::Text> text;
    const SlotWords& words;

    void report(std::string_view status) const {
        // With a counter of 1, the status "Loaded High" becomes "Loaded High AppOpen 1".
        if (text) text->text = fmt::format("{} AppOpen {}", status, counter);
    }

    // Stores the outcome of a load. A failure leaves the advert pointer as it was, so the loaded
    // flag, not the pointer, tells whether there is something to show.
    void take(Shared<services::FullScreenAdvert> result, const services::Failure& failure, bool reload) const {
        loaded = static_cast<bool>(result);
        if (loaded) {
            advert = std::move(result);
            report(fmt::format("Loaded {}", words.name));
            if (!reload) logging::info("App Open Ad loaded successfully. {}", words.letter);
        } else if (reload) {
            report(fmt::format("Load fail {}", words.name));
            logging::error("{} to load {} 2 Ad: {}", words.reloadErrorStart, words.letter, failure.value_or(""));
        } else {
            report(words.firstLoadFailed);
            logging::error("App Open Failed to load {} 1 Ad: {}", words.letter, failure.value_or(""));
        }
    }
};

COMPONENT(AppOpenManager, Component) {
    FIELDS(Test_Ads, Skip_Ads_AppOpen, _AO_Load, ADMOB_AppOpen_ID, ADMOB_AppOpen_ID_Test, _AppOpen);
    FIELDS(AppOpenHighText, AppOpenMedText, AppOpenLowText);
    OPERATIONS(Btn_App_Load, Btn_App_Show, LoadAllAppOpen, HighAppOpenLoadAd, MedAppOpenLoadAd, LowAppOpenLoadAd);
    OPERATIONS(isHighAppOpenLoad, isMedAppOpenLoad, isLowAppOpenLoad, PrioritySettingAppOpen, SwitchAppOpen);
}

AppOpenManager::Slot AppOpenManager::slotAt(int index) {
    switch (index) {
        case kHigh:
            return {HighAppOpen, isloadHighAppOpen, TestAppOpenHighCounter, AppOpenHighText, kWords[kHigh]};
        case kMed:
            return {MedAppOpen, isloadMedAppOpen, TestAppOpenMedCounter, AppOpenMedText, kWords[kMed]};
        case kLow:
            return {LowAppOpen, isloadLowAppOpen, TestAppOpenLowCounter, AppOpenLowText, kWords[kLow]};
        default:
            raiseOutOfRange(index, kSlotCount);
    }
}

void AppOpenManager::onCreate() { Instance = this; }

void AppOpenManager::onEnable() {
    logging::info("App Open ID {}", Test_Ads ? "Test" : "Orignal");
    // Replaces whatever units were configured with three copies of the test unit, so each slot
    // index has an entry.
    if (Test_Ads) ADMOB_AppOpen_ID.assign(kSlotCount, ADMOB_AppOpen_ID_Test);
    callAfter(_AO_Load, &AppOpenManager::LoadAllAppOpen);
}

void AppOpenManager::Btn_App_Load() { LoadAllAppOpen(); }

void AppOpenManager::LoadAllAppOpen() {
    _AppOpen = true;
    logging::info("App Open Load Yes");
    callAfter(0, &AppOpenManager::HighAppOpenLoadAd);
    callAfter(kMedLoadDelay, &AppOpenManager::MedAppOpenLoadAd);
    callAfter(kLowLoadDelay, &AppOpenManager::LowAppOpenLoadAd);
}

void AppOpenManager::HighAppOpenLoadAd() { loadSlot(kHigh); }

void AppOpenManager::MedAppOpenLoadAd() { loadSlot(kMed); }

void AppOpenManager::LowAppOpenLoadAd() { loadSlot(kLow); }

// Requests an advert for one slot unless it holds a loaded one. A slot with no unit in the list is
// left out: with two units, High and Med load and Low does not. The counter rises only when a
// request really goes out.
void AppOpenManager::loadSlot(int index) {
    const Slot slot = slotAt(index);
    if (slot.advert && slot.loaded) {
        slot.report(slot.words.alreadyLoaded);
        return;
    }
    if (ADMOB_AppOpen_ID.empty() && AppOpenHighText) AppOpenHighText->text = "ADMOB_ID.ADMOB_AppOpen_ID 0";
    if (!ADMOB_AppOpen_ID.has(index)) return;

    // Read before the request, since it records whether the slot held an earlier advert; take
    // words its messages by it.
    const bool reload = static_cast<bool>(slot.advert);
    ++slot.counter;
    if (reload) slot.advert->destroy();
    services::FullScreenAdvert::load(
        *this, services::AdvertKind::AppOpen, ADMOB_AppOpen_ID[index], {},
        [slot, reload](auto advert, const auto& failure) { slot.take(std::move(advert), failure, reload); });
}

bool AppOpenManager::SwitchAppOpen(int index) {
    const Slot slot = slotAt(index);
    // Returning false after starting the load lets PrioritySettingAppOpen go on to the next slot
    // instead of waiting for this one.
    if (!slot.loaded) {
        logging::info("App Open Switch {} N", slot.words.letter);
        loadSlot(index);
        return false;
    }
    slot.counter = index == kLow ? 1 : slot.counter + 1;
    slot.report(fmt::format("Show {}", slot.words.name));
    // Set before the show, so that the return to the foreground after this advert does not bring
    // another.
    AdmobAdsManager::ForeGroundedAD = true;
    slot.advert->show();
    slot.advert->onClosed = [this, slot, index] {
        logging::info("App Open Event {}", slot.words.letter);
        // Must be cleared before loadSlot, which would otherwise report the used advert as already
        // loaded and request nothing.
        slot.loaded = false;
        loadSlot(index);
    };
    // Otherwise the slot would count as loaded, and so show nothing, for good.
    slot.advert->onFailedToOpen = [slot](const std::string& /*error*/) { slot.loaded = false; };
    logging::info("App Open Switch {} Y", slot.words.letter);
    return true;
}

// Stops at the first slot that shows. If High is empty and Med is loaded, High starts loading, Med
// shows and Low is not touched.
void AppOpenManager::PrioritySettingAppOpen() {
    for (int index = 0; index < kSlotCount && !SwitchAppOpen(index); ++index) logging::info("App Open Show {}", index);
    logging::info("App Open Loading On After Show");
    // This fills the slots that were passed over. The one on show still counts as loaded until it
    // closes, so it is skipped here and reloaded by its own onClosed.
    callAfter(kReloadDelay, &AppOpenManager::LoadAllAppOpen);
}

void AppOpenManager::Btn_App_Show() {
    if (Skip_Ads_AppOpen) {
        logging::info("AppOpen_Skip_All 3_ID's");
        return;
    }
    PrioritySettingAppOpen();
}

void AppOpenManager::onAppPause(bool paused) {
    if (paused || scenes::currentIndex() <= kLastLaunchScene) return;
    if (AdmobAdsManager::ForeGroundedAD) {
        AdmobAdsManager::ForeGroundedAD = false;
        return;
    }
    AdmobAdsManager::ForeGroundedAD = true;
    Btn_App_Show();
    logging::info("App Open Loading On Pause");
    // Scheduled here as well, so the slots are also refilled when Skip_Ads_AppOpen stops
    // Btn_App_Show before it gets that far.
    callAfter(kReloadDelay, &AppOpenManager::LoadAllAppOpen);
}

COMPONENT(Just_AppOpen, Component) {
    FIELDS(Skip_Ads_AppOpen, AppOpen, Timer);
    OPERATIONS(load, show);
}

// The flag can only switch adverts off: leaving it false does not undo an earlier skip. The show
// comes Timer seconds after the request whether or not the load has finished, and it may then find
// nothing to show.
void Just_AppOpen::onEnable() {
    if (Skip_Ads_AppOpen && AdmobAdsManager::Instance) AdmobAdsManager::Instance->Btn_Skip_Ads_AppOpen();
    if (!AppOpen) return;
    load();
    callAfter(Timer, &Just_AppOpen::show);
}

void Just_AppOpen::load() {
    if (AdmobAdsManager::Instance) AdmobAdsManager::Instance->Btn_App_Load();
}

void Just_AppOpen::show() {
    if (AdmobAdsManager::Instance) AdmobAdsManager::Instance->Btn_App_Show();
}
