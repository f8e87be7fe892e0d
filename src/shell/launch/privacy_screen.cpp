/*
 * Runs the launch from the policy to the next scene. A stored acceptance goes straight to loading;
 * otherwise the policy waits for its button, which stores the acceptance and then loads. Loading
 * starts separate timers for the advert and the scene change. Enabling the screen also clears the
 * mark by which the main menu shows its panel only once.
 */
#include "shell/launch/privacy_screen.h"

#include "ads/analytics.h"
#include "ads/service/advert_service.h"
#include "platform/services/settings.h"

namespace {

constexpr auto kPolicyAccepted = "pp_Done";
constexpr auto kUserAccepted = "User";
constexpr auto kTryThisShown = "Try_This_Event_Game_Play";

}  // namespace

COMPONENT(StartUp_B, Component) {
    FIELDS(Next_Scene, AppOpen_Allow, timeS, timeR, Policy, Loading);
    OPERATIONS(Btn_Accept_PP, _App_Show, _Next);
}

void StartUp_B::onEnable() {
    settings::setInt(kTryThisShown, 0);
    hideAll({Policy, Loading});
    if (AppOpen_Allow && AdmobAdsManager::Instance) AdmobAdsManager::Instance->Btn_App_Load();
    if (settings::getInt(kPolicyAccepted) != 0) {
        beginLoading();
    } else {
        settings::setInt(kUserAccepted, 0);
        show(Policy);
    }
    analytics::report("Policy_Open");
}

void StartUp_B::Btn_Accept_PP() {
    hideAll({Policy, Loading});
    settings::setInt(kPolicyAccepted, 1);
    settings::setInt(kUserAccepted, 1);
    beginLoading();
}

void StartUp_B::beginLoading() {
    show(Loading);
    // Both delays count from here: with 3 and 8, the advert is asked for at 3 seconds and the
    // scene changes at 8.
    callAfter(timeS, &StartUp_B::_App_Show);
    callAfter(timeR, &StartUp_B::_Next);
}

void StartUp_B::_App_Show() {
    if (AppOpen_Allow && AdmobAdsManager::Instance) AdmobAdsManager::Instance->Btn_App_Show();
}

void StartUp_B::_Next() { scenes::load(Next_Scene); }

COMPONENT(MM_Try, Component) { FIELDS(Bg_TryThis); }

void MM_Try::onEnable() {
    if (settings::getInt(kTryThisShown) == 0) show(Bg_TryThis);
    settings::setInt(kTryThisShown, 1);
}
