#pragma once

#include "platform/core/component.h"
#include "platform/services/placement_network.h"

/// The game's side of the second advert network, which gets every other full-screen advert. It outlives scenes.
class Kalvo_Ads_Manager : public Component, public services::placements::Listener {
public:
    static inline Ref<Kalvo_Ads_Manager> Instance;

    bool Skip_Ads = false;
    bool Test = false;     ///< The network's test mode.
    std::string _Android;  ///< The game's identifier with the network.
    std::string _andIID = "Interstitial_Android";
    std::string _andRID = "Rewarded_Android";

    std::string _Game;  ///< The identifier and, below, the placements in use.
    std::string _intID;
    std::string _rewID;
    bool Check_Internet = false;  ///< The network was reachable at creation.
    bool _rad = false;            ///< A rewarded advert was requested.

    void Btn_Int_Load();
    void Btn_Rew_Load();
    void Btn_Int_Show();
    void Btn_Rew_Show();
    void LoadInt();
    void LoadRew();
    void ShowInt();
    void ShowRew();
    /// These two set and clear the advert service's `ForeGroundedAD`.
    void Btn_On();
    void Btn_Off();
    void _Int_ID();
    void _Rew_ID();

private:
    void onCreate() override;
    void onEnable() override;
    void loadPlacement(const std::string& placement);
    void showPlacement(const std::string& placement, void (Kalvo_Ads_Manager::*reload)());

    void onInitialised() override;
    void onInitialisationFailed(const std::string& error, const std::string& message) override;
    void onPlacementLoaded(const std::string& placement) override;
    void onLoadFailed(const std::string& placement, const std::string& error, const std::string& message) override;
    void onShowFailed(const std::string& placement, const std::string& error, const std::string& message) override;
    void onShowComplete(const std::string& placement, services::placements::Completion completion) override;

    DESCRIBED(Kalvo_Ads_Manager);
};

/// Test buttons for the second network.
class KADM_Test : public Component {
public:
    void Load_Int();
    void Show_Int();
    void Load_Rew();
    void Show_Rew();
    void Rew() {}

    DESCRIBED(KADM_Test);
};
