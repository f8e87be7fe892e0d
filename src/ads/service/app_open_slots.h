#pragma once

#include "platform/core/component.h"
#include "platform/services/advert_network.h"

namespace ui {
class Text;
}

/// Serves app-open adverts from three slots, High, Med and Low, when the advert service's own one is switched off.
class AppOpenManager : public Component {
public:
    static inline Ref<AppOpenManager> Instance;

    bool Test_Ads = false;  ///< Every slot uses `ADMOB_AppOpen_ID_Test`.
    bool Skip_Ads_AppOpen = false;
    float _AO_Load = 0;                  ///< Seconds before the first load.
    List<std::string> ADMOB_AppOpen_ID;  ///< The units of the three slots.
    std::string ADMOB_AppOpen_ID_Test = "test/app-open";
    Ref<ui::Text> AppOpenHighText;  ///< The slots' status texts.
    Ref<ui::Text> AppOpenMedText;
    Ref<ui::Text> AppOpenLowText;
    bool _AppOpen = false;  ///< The slots were asked to load.

    void Btn_App_Load();
    void Btn_App_Show();
    void LoadAllAppOpen();
    void HighAppOpenLoadAd();
    void MedAppOpenLoadAd();
    void LowAppOpenLoadAd();
    bool isHighAppOpenLoad() const { return isloadHighAppOpen; }
    bool isMedAppOpenLoad() const { return isloadMedAppOpen; }
    bool isLowAppOpenLoad() const { return isloadLowAppOpen; }
    /// Shows the first slot that is loaded.
    void PrioritySettingAppOpen();
    /// Shows slot 0, 1 or 2, or starts its load. Returns whether it showed.
    bool SwitchAppOpen(int index);

private:
    struct Slot;

    void onCreate() override;
    void onEnable() override;
    void onAppPause(bool paused) override;
    Slot slotAt(int index);
    void loadSlot(int index);

    Shared<services::FullScreenAdvert> HighAppOpen;
    Shared<services::FullScreenAdvert> MedAppOpen;
    Shared<services::FullScreenAdvert> LowAppOpen;
    bool isloadHighAppOpen = false;
    bool isloadMedAppOpen = false;
    bool isloadLowAppOpen = false;
    int TestAppOpenHighCounter = 0;  ///< The numbers that end the status texts.
    int TestAppOpenMedCounter = 0;
    int TestAppOpenLowCounter = 0;

    DESCRIBED(AppOpenManager);
};

/// Requests one app-open advert when it is enabled.
class Just_AppOpen : public Component {
public:
    bool Skip_Ads_AppOpen = false;  ///< Switch app-open adverts off for the rest of the run.
    bool AppOpen = false;
    float Timer = 1;  ///< Seconds from the load to the show.

    void load();
    void show();

private:
    void onEnable() override;

    DESCRIBED(Just_AppOpen);
};
