// The advert service's start-up, consent flow and reward message.

#include "ads/service/advert_service.h"

#include "ads/service/advert_log.h"
#include "platform/services/consent.h"
#include "platform/services/settings.h"
#include "platform/ui/text.h"

namespace {

namespace consent = services::consent;

// Holds 1 once consent is obtained or not required. CheckGDPRConsentObtained takes 0 as still
// unanswered and asks again.
constexpr const char* kConsentKey = "GDPRConsentAd";
constexpr float kReachabilityPeriod = 1;
constexpr float kRestartPause = 20;
// Inclusive: a device with exactly 1200 counts as low on memory.
constexpr int kLowMemoryMegabytes = 1200;

}  // namespace

COMPONENT(AdmobAdsManager, MediationHandler) {
    FIELDS(ID_Live, Apk_Aab, Test_Ads, Check_Firebase, AndroidAdmob_ID, TestAdmob_ID, ADMOB_ID, consentTestDevice);
    FIELDS(Skip_Ads_AppOpen, Skip_Ads_Banner, Skip_Ads_MedRec, Skip_Ads_Int, Skip_Ads_Rew);
    FIELDS(_Reward_Timer, _Reward_On, _Reward_Text, _AppOpen_On, RewardLoadingPanel);
    FIELDS(CPSmallBanner, CPMRec, CPInterstitial, Internet, _Name, isAdmobInitialized);
    OPERATIONS(ShowRewardVideo2x, CloseRewardVideoNotification);
    OPERATIONS(Btn_Reward_Done, Btn_Off_Other, Btn_AppOpen_Start, Btn_AppOpen_End, hideLoading);
    OPERATIONS(CheckGDPRConsentObtained, ShowRewardedVideoBtnEvent, Btn_App_Load, Btn_App_Show, Btn_Skip_Ads_AppOpen);
    OPERATIONS(Btn_Create_Bottom, Btn_Create_Show, Btn_Show_Bottom, Btn_Hide_Bottom);
    OPERATIONS(Btn_Create_Bottom_Ab, Btn_Create_Show_Ab, Btn_Show_Bottom_Ab, Btn_Hide_Bottom_Ab);
    OPERATIONS(ShowCrossPermotion_SmallBanner, ShowCrossPermotion_MediumBanner, ShowCrossPermotion_Interstitial);
    OPERATIONS(Hide_CP_SmallBanner, Hide_CP_MediumBanner, HideAllBannersOn_CpInterstitial, Close_CP_Interstitial);
    // Bindings reach the forms without a position; `ShowSbanner` and `ShowMbanner` take one.
    describedClass.addOperations({
        detail::describeOperation("ShowSmallBanner", static_cast<void (Self::*)()>(&Self::ShowSmallBanner)),
        detail::describeOperation("ShowMediumBanner", static_cast<void (Self::*)()>(&Self::ShowMediumBanner)),
    });
}

void AdmobAdsManager::onCreate() {
    logging::setEnabled(!Apk_Aab);  // Already here, or a store build would write its first lines.
    Instance = this;
    scenes::keep(object());
    requestConsent();
    checkMemory();
    // The set is chosen before onStart calls Init, because a ready adapter starts loading adverts
    // straight away. Btn_Internet likewise takes its first reading now, so that Internet is up to
    // date before the first load.
    ADMOB_ID = Test_Ads ? TestAdmob_ID : AndroidAdmob_ID;
    Btn_Internet();
    Btn_Name();
}

void AdmobAdsManager::onEnable() { logging::setEnabled(!Apk_Aab); }

void AdmobAdsManager::onStart() {
    // The events are class-wide and may still hold earlier listeners. Clearing first leaves one
    // listener, so an event does not run the same operation twice. The parameter's type also picks
    // the forms of ShowSmallBanner and ShowMediumBanner that take no position.
    const auto subscribeAlone = [this](Bindings& event, void (AdmobAdsManager::*operation)()) {
        event.clearListeners();
        event.listen(*this, [this, operation] { (this->*operation)(); });
    };
    subscribeAlone(SM_ShowEvent, &AdmobAdsManager::ShowSmallBanner);
    subscribeAlone(MRec_ShowEvent, &AdmobAdsManager::ShowMediumBanner);
    subscribeAlone(RewardVideoLoadedEvent, &AdmobAdsManager::RewardAdReadytoShow);
    // Comes last, so that the listeners are in place before adverts start to load.
    Init();
}

// Checked every second, and told only when it changes, or the log would fill with the same line.
void AdmobAdsManager::Btn_Internet() {
    const bool reachable = device::reachable();
    // Internet starts as false, so without internetChecked_ a device that starts offline would get
    // no first line in the log.
    if (!internetChecked_ || reachable != Internet) logging::warning("Internet == {}", reachable ? "Yes" : "No");
    Internet = reachable;
    internetChecked_ = true;
    callAfter(kReachabilityPeriod, &AdmobAdsManager::Btn_Internet);
}

void AdmobAdsManager::Btn_Name() {
    const std::string zone = device::timeZoneName();
    // Without ID_Live this is true in whatever zone. With it, a match with either string gives
    // true, despite their names: PKT gives true, CET gives false.
    _Name = !ID_Live || zone == _name_Yes || zone == _name_No;
}

void AdmobAdsManager::checkMemory() {
    if (device::memoryMegabytes() <= kLowMemoryMegabytes) {
        Logging::Log("TR >> System Memory is less than or equal to 1024, Not Showing Ads");
        return;
    }
    logging::info("TR >> System Memory is greater than 1024, Showing Ads- Memory Size_{}", device::memoryMegabytes());
    isSmallBannerLoaded = false;
    isSmallBannerShowing = false;
    isMediumBannerLoaded = false;
    isMRecShowing = false;
    canShowAppOpen = true;
}

void AdmobAdsManager::Init() {
    Logging::Log("TR >> Admob:Start_Initializing");
    services::startAdverts(*this, [this](const services::Adapters& adapters) {
        Logging::Log("TR >> Admob:Initialized");
        for (const auto& [name, status] : adapters) {
            if (status.ready) {
                logging::info("TR >> Adapter: {} is initialized.", name);
                adapterReady(name);
            } else {
                logging::info("TR >> Adapter: {} not ready.Name={}", status.description, name);
            }
        }
    });
}

// Tells adapters apart by a piece of their name, in exact case. The first loads wait here until
// the MobileAds adapter reports ready. The flag set before them makes TryingtoInitializedAgain
// return at once from then on.
void AdmobAdsManager::adapterReady(const std::string& name) {
    if (name.find("MobileAds") != std::string::npos) {
        Logging::Log("TR >> Admob consent is send");
        isAdmobInitialized = true;
        LoadAppOpenAd();
        LoadSmallBanner();
        LoadMediumBanner();
        Btn_Create_Bottom();
        Btn_Create_Bottom_Ab();
        LoadInterstitial();
        LoadRewardedVideo();
    } else if (name.find("Applovin") != std::string::npos) {
        // Reads the answer as stored at this moment: 1 passes on consent, while 0, the state
        // before an answer, passes on none.
        services::setPartnerConsent(settings::getInt(kConsentKey) == 1);
        Logging::Log("Applovin initialized");
    }
}

void AdmobAdsManager::TryingtoInitializedAgain() {
    // A try shuts the gate for 20 seconds. After one at 0 s, a call at 5 s is ignored, and a call
    // at 25 s tries again if isAdmobInitialized is still false and the device is reachable.
    if (isAdmobInitialized || !device::reachable() || !trytoInitializeOnceMore) return;
    trytoInitializeOnceMore = false;
    Init();
    callAfter(kRestartPause, &AdmobAdsManager::CanTryAgain);
}

void AdmobAdsManager::CanTryAgain() { trytoInitializeOnceMore = true; }

void AdmobAdsManager::CheckGDPRConsentObtained() {
    if (settings::getInt(kConsentKey) == 0 && device::reachable()) requestConsent();
}

// Starts a chain of callbacks: update, load the form, look at the status, show the form if it is
// required. A failure ends the chain without touching the stored value, so while that is 0
// CheckGDPRConsentObtained can start the chain again.
void AdmobAdsManager::requestConsent() {
    Logging::Log("Call ConsentInfoUpdate");
    const consent::Parameters parameters{
        .underAge = false, .debugGeographyEea = true, .testDevices = {consentTestDevice}};
    consent::update(*this, parameters, [this](const services::Failure& failure) {
        if (failure) {
            Logging::Log("Error On OnConsentInfoUpdated");
            Logging::Log(*failure);
            logging::error("{}", *failure);
            return;
        }
        Logging::Log("OnConsentInfoUpdated run");
        if (consent::isFormAvailable()) loadConsentForm();
    });
}

void AdmobAdsManager::loadConsentForm() {
    Logging::Log("OnLoading call ConsentForm");
    consent::loadForm(*this, [this](Shared<consent::Form> form, const services::Failure& failure) {
        if (failure) {
            Logging::Log("Error On OnLoadConsentForm");
            logging::error("{}", *failure);
            return;
        }
        Logging::Log("OnLoadConsentForm run");
        // Stored before the status is followed, because showConsentForm uses the form from this
        // member.
        _consentForm = std::move(form);
        followConsentStatus();
    });
}

void AdmobAdsManager::followConsentStatus() {
    switch (consent::status()) {
        case consent::Status::Required:
            showConsentForm();
            break;
        case consent::Status::Obtained:
            settings::setInt(kConsentKey, 1);
            Logging::Log(" Consent Obtained ///");
            break;
        case consent::Status::NotRequired:
            settings::setInt(kConsentKey, 1);
            break;
        // Stores nothing, so a 0 stays and consent can be asked for again.
        case consent::Status::Unknown:
            Logging::Log("Error On Geting Consent Unknown");
            break;
    }
}

void AdmobAdsManager::showConsentForm() {
    _consentForm->show(*this, [this](const services::Failure& failure) {
        if (failure) {
            Logging::Log("Error On OnShowForm");
            logging::error("{}", *failure);
            return;
        }
        Logging::Log("OnShowForm run");
        // Closing the form does not itself store an answer. Loading a form again leads back to
        // followConsentStatus, which writes 1 if the status is now Obtained and shows the new form
        // if it is still Required.
        loadConsentForm();
    });
}

void AdmobAdsManager::Btn_Reward_Done(const std::string& message) {
    // The text is optional; without it the panel is still shown, with no message set.
    if (_Reward_Text) _Reward_Text->text = message;
    show(_Reward_On);
    callAfter(_Reward_Timer, &AdmobAdsManager::Btn_Off_Other);
}

void AdmobAdsManager::Btn_Off_Other() {
    hide(_Reward_On);
    // The reward message's timer ends in this method too, so an app-open notice that is up at that
    // moment goes with it.
    hide(_AppOpen_On);
}

void AdmobAdsManager::Btn_AppOpen_Start() { hide(_AppOpen_On); }

void AdmobAdsManager::Btn_AppOpen_End() { hide(_AppOpen_On); }

// Puts nothing on the screen; like hideLoading, it just marks the moment in the log.
void AdmobAdsManager::showLoading() { Logging::Log("TR >> Showing loading Screen for App Open AD"); }

void AdmobAdsManager::hideLoading() { Logging::Log("TR >> Hiding loading Screen After App Open AD"); }
