#pragma once

#include "ads/service/advert_ids.h"
#include "ads/service/mediation_handler.h"
#include "platform/services/device.h"

namespace ui {
class Text;
}
namespace services::consent {
class Form;
}

/// The game's one advert service: consent, banners, full-screen adverts and the reward message. It outlives scenes.
class AdmobAdsManager : public MediationHandler {
public:
    static inline Ref<AdmobAdsManager> Instance;
    /// The game has just shown a full-screen advert, so the next return to the foreground shows no app-open one.
    static inline ClassWide<bool> ForeGroundedAD;
    static inline ClassWide<RewardUserDelegate> NotifyReward;
    static inline ClassWide<bool> isSmallBannerLoaded;
    static inline ClassWide<bool> isSmallBannerShowing;  ///< Wanted: it shows as soon as it is loaded.
    static inline ClassWide<bool> isMediumBannerLoaded;
    static inline ClassWide<bool> isMRecShowing;  ///< Wanted, likewise.
    static inline ClassWide<int> xyz_int;         ///< 1 when the next interstitial is the second network's.
    static inline ClassWide<int> xyz_rwd;         ///< The same for rewarded adverts.
    static inline ClassWide<Bindings> SM_ShowEvent;
    static inline ClassWide<Bindings> MRec_ShowEvent;
    static inline ClassWide<Bindings> RewardVideoLoadedEvent;

    bool ID_Live = false;   ///< Live identifiers; without them the second network is never used.
    bool Apk_Aab = false;   ///< A store build, which writes no log.
    bool Test_Ads = false;  ///< Use `TestAdmob_ID`.
    bool Skip_Ads_AppOpen = false;
    bool Skip_Ads_Banner = false;
    bool Skip_Ads_MedRec = false;
    bool Skip_Ads_Int = false;
    bool Skip_Ads_Rew = false;    ///< Rewards are granted at once, without an advert.
    bool Check_Firebase = false;  ///< Analytics events are allowed.
    float _Reward_Timer = 0;      ///< Seconds for which the reward message shows.
    Ref<Object> _Reward_On;
    Ref<ui::Text> _Reward_Text;
    Ref<Object> _AppOpen_On;  ///< The app-open notice.
    Ref<Object> RewardLoadingPanel;
    AdmobId AndroidAdmob_ID;
    AdmobId TestAdmob_ID;
    AdmobId ADMOB_ID;  ///< The set in use.
    std::string consentTestDevice;
    List<Ref<Object>> CPSmallBanner;  ///< Cross-promotion panels, as are the next two.
    List<Ref<Object>> CPMRec;
    List<Ref<Object>> CPInterstitial;

    bool Internet = false;  ///< Refreshed every second.
    bool _Name = false;     ///< Set by the time zone: every full-screen advert goes to the first network.
    bool isAdmobInitialized = false;

    // Start-up and messages.
    void Btn_Reward_Done(const std::string& message);
    void Btn_Off_Other();
    void Btn_AppOpen_Start();
    void Btn_AppOpen_End();
    void showLoading() override;
    void hideLoading();
    void SHowBannerAfterAppOpenAd() override {}
    void CheckGDPRConsentObtained();

    // The small banner at the top and the medium rectangle at the bottom left.
    bool IsSmallBannerReady() override { return isSmallBannerLoaded; }
    bool IsMediumBannerReady() override { return isMediumBannerLoaded; }
    void LoadSmallBanner() override;
    void LoadMediumBanner() override;
    void ShowSmallBanner(Position position) override;
    void ShowMediumBanner(Position position) override;
    /// These two show the advert in its usual place, now or as soon as it has loaded.
    void ShowSmallBanner();
    void ShowMediumBanner();
    void HideSmallBannerEvent() override;
    void HideMediumBannerEvent() override;

    // The bottom banners: the standard one and the adaptive one (`_Ab`).
    void Btn_Create_Bottom();
    void Btn_Create_Bottom_Ab();
    void Btn_Create_Show();
    void Btn_Create_Show_Ab();
    void Btn_Show_Bottom(Position position);
    void Btn_Show_Bottom_Ab();
    void Btn_Hide_Bottom();
    void Btn_Hide_Bottom_Ab();

    // Cross-promotion panels.
    void ShowCrossPermotion_SmallBanner();
    void ShowCrossPermotion_MediumBanner();
    void ShowCrossPermotion_Interstitial();
    void Hide_CP_SmallBanner();
    void Hide_CP_MediumBanner();
    void HideAllBannersOn_CpInterstitial();
    void Close_CP_Interstitial(Ref<Object> panel);

    // Interstitials and rewarded adverts.
    bool IsInterstitialAdReady() override;
    void LoadInterstitial() override;
    void ShowInterstitial() override;
    bool IsRewardedAdReady() override;
    void LoadRewardedVideo() override;
    void ShowRewardedVideo(RewardUserDelegate reward) override;
    void ShowRewardedVideoBtnEvent();
    void RewardAdReadytoShow();
    /// Shows `RewardLoadingPanel`.
    void ShowRewardVideo2x(bool rectangleAfterwards);
    /// Closes that panel's message.
    void CloseRewardVideoNotification();

    // App-open adverts.
    void Btn_App_Load();
    void Btn_App_Show();
    void Btn_Skip_Ads_AppOpen();
    bool IsAppOpenAdAvailable() const;
    void LoadAppOpenAd() override;
    void ShowAppOpenAd() override;

private:
    using Advert = Shared<services::FullScreenAdvert>;
    using LoadResult = void (AdmobAdsManager::*)(Advert, const services::Failure&);
    struct EdgeBanner;
    struct BottomBanner;

    void onCreate() override;
    void onEnable() override;
    void onStart() override;
    void onAppPause(bool paused) override;

    void Btn_Internet();
    void Btn_Name();
    void checkMemory();
    void Init();
    void adapterReady(const std::string& name);
    void TryingtoInitializedAgain();
    void CanTryAgain();

    void requestConsent();
    void loadConsentForm();
    void followConsentStatus();
    void showConsentForm();

    EdgeBanner smallBanner();
    EdgeBanner mediumBanner();
    bool mayLoad(const EdgeBanner& banner) const;
    void showView(const EdgeBanner& banner, Position position);
    BottomBanner standardBottom();
    BottomBanner adaptiveBottom();
    void loadBottom(const BottomBanner& banner);
    void createBottom(const BottomBanner& banner);
    void reloadBottom(const BottomBanner& banner);
    void showBottom(const BottomBanner& banner, Position position);

    void request(services::AdvertKind kind, const std::string& unit, LoadResult take);
    static AdLoadingStatus statusAfterLoad(const Advert& advert, const services::Failure& failure);
    static void discardAdvert(Advert& advert, const char* kind);
    bool mayLoadFullScreen() const;
    void takeInterstitial(Advert advert, const services::Failure& failure);
    void takeRewarded(Advert advert, const services::Failure& failure);
    void showOwnInterstitial();
    void showOwnRewarded(RewardUserDelegate reward);
    void EventGiveReward();
    bool mayUseAppOpen() const;
    void takeAppOpen(Advert advert, const services::Failure& failure);
    void replaceAppOpen(const char* logLine);

    bool internetChecked_ = false;  ///< `Internet` has been read and told once.
    bool trytoInitializeOnceMore = true;
    std::string _name_Yes = "Pakistan Standard Time";
    std::string _name_No = "PKT";
    Shared<services::consent::Form> _consentForm;

    Shared<services::Banner> SmallBanner;
    Shared<services::Banner> MediumBanner;
    Shared<services::Banner> sb_bottom;
    Shared<services::Banner> sb_bottom_Ab;
    services::AdvertRequest ar_bt;
    services::AdvertRequest ar_bt_Ab;
    bool isAdLoaded = false;
    bool isAdLoaded_Ab = false;

    bool isCP_SM_Showing = false;
    bool isCP_MRec_Showing = false;
    int CP_SM_lastShownIndex = -1;
    int CP_MRec_lastShownIndex = -1;
    int CP_Interstitial_lastShownIndex = -1;

    Advert interstitial;
    Advert rewardBasedVideo;
    Advert appOpenAd;
    bool canShowAppOpen = true;
    bool appopenLoaded = false;
    bool isShowingAppOpenAd = false;
    device::Instant AppOpenAdloadTime = 0;

    DESCRIBED(AdmobAdsManager);
};
