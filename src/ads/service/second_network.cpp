/*
 * Loads and shows one interstitial and one rewarded placement, and sets a flag shared with the
 * main advert service around each show. Loads pass through loadPlacement and shows through
 * showPlacement, which also queues the next load, so a placement is refilled after use. The
 * placement names are copied in onCreate and must be there before a load or show. The network's
 * callbacks only write to the log. The test buttons reach the manager through Instance and do
 * nothing while there is none.
 */
#include "ads/service/second_network.h"

#include "ads/service/advert_service.h"

namespace {

namespace placements = services::placements;

constexpr float kFirstLoadDelay = 5;
constexpr float kReloadDelay = 1;
/// Game seconds after a show at which the foreground flag drops. They do not pass while the advert is up.
constexpr float kForegroundFlagTime = 0.369f;

}  // namespace

COMPONENT(Kalvo_Ads_Manager, Component) {
    FIELDS(Skip_Ads, Test, _Android, _andIID, _andRID, _Game, _intID, _rewID, Check_Internet, _rad);
    OPERATIONS(Btn_Int_Load, Btn_Rew_Load, Btn_Int_Show, Btn_Rew_Show, LoadInt, LoadRew, ShowInt, ShowRew);
    OPERATIONS(Btn_On, Btn_Off, _Int_ID, _Rew_ID);
}

void Kalvo_Ads_Manager::onCreate() {
    // A second manager, as when its scene is loaded again, removes its own object and returns
    // before it touches the network. The first one stays in Instance.
    if (Instance && Instance.get() != this) {
        destroy(object());
        return;
    }
    Instance = this;
    scenes::keep(object());
    // Must precede initialise, which is given _Game.
    _Game = _Android;
    Check_Internet = device::reachable();
    if (!placements::isInitialised() && placements::isSupported()) placements::initialise(_Game, Test, this);
    _Int_ID();
    _Rew_ID();
}

void Kalvo_Ads_Manager::onEnable() {
    callAfter(kFirstLoadDelay, &Kalvo_Ads_Manager::Btn_Int_Load);
    callAfter(kFirstLoadDelay, &Kalvo_Ads_Manager::Btn_Rew_Load);
}

// Unlike _Rew_ID this also starts a load, so the name has to be assigned first.
void Kalvo_Ads_Manager::_Int_ID() {
    _intID = _andIID;
    LoadInt();
}

void Kalvo_Ads_Manager::_Rew_ID() { _rewID = _andRID; }

void Kalvo_Ads_Manager::Btn_Int_Load() { LoadInt(); }

void Kalvo_Ads_Manager::Btn_Rew_Load() {
    _rad = true;
    LoadRew();
}

void Kalvo_Ads_Manager::LoadInt() { loadPlacement(_intID); }

void Kalvo_Ads_Manager::LoadRew() { loadPlacement(_rewID); }

void Kalvo_Ads_Manager::loadPlacement(const std::string& placement) {
    logging::info("Loading Ad: {}", placement);
    placements::load(placement, this);
}

void Kalvo_Ads_Manager::Btn_Int_Show() {
    // Leaves before the flag is raised, because no timer would be set to drop it. ShowInt called
    // directly passes by both this test and the flag.
    if (Skip_Ads) return;
    Btn_On();
    ShowInt();
}

void Kalvo_Ads_Manager::Btn_Rew_Show() {
    if (Skip_Ads) return;
    Btn_On();
    _rad = true;
    ShowRew();
}

void Kalvo_Ads_Manager::ShowInt() { showPlacement(_intID, &Kalvo_Ads_Manager::Btn_Int_Load); }

void Kalvo_Ads_Manager::ShowRew() { showPlacement(_rewID, &Kalvo_Ads_Manager::Btn_Rew_Load); }

// Neither timer waits for the outcome of the show: after a failure the flag still drops and the
// placement is still loaded again. The flag goes first, at 0.369 seconds, and the reload follows
// at 1.
void Kalvo_Ads_Manager::showPlacement(const std::string& placement, void (Kalvo_Ads_Manager::*reload)()) {
    logging::info("Showing Ad: {}", placement);
    placements::show(placement, this);
    callAfter(kForegroundFlagTime, &Kalvo_Ads_Manager::Btn_Off);
    callAfter(kReloadDelay, reload);
}

void Kalvo_Ads_Manager::Btn_On() { AdmobAdsManager::ForeGroundedAD = true; }

void Kalvo_Ads_Manager::Btn_Off() { AdmobAdsManager::ForeGroundedAD = false; }

void Kalvo_Ads_Manager::onInitialised() { logging::info("Kalvo Ads initialization complete"); }

void Kalvo_Ads_Manager::onInitialisationFailed(const std::string& error, const std::string& message) {
    logging::info("Kalvo Ads Initialization Failed: {} - {}", error, message);
}

void Kalvo_Ads_Manager::onPlacementLoaded(const std::string& /*placement*/) { logging::info("Loading Ad: {}", _rewID); }

void Kalvo_Ads_Manager::onLoadFailed(const std::string& placement, const std::string& error,
                                     const std::string& message) {
    logging::info("Error loading Ad Unit: {}: {} - {}", placement, error, message);
}

void Kalvo_Ads_Manager::onShowFailed(const std::string& placement, const std::string& error,
                                     const std::string& message) {
    logging::info("Error showing Ad Unit {}: {} - {}", placement, error, message);
}

void Kalvo_Ads_Manager::onShowComplete(const std::string& placement, placements::Completion completion) {
    // Three things must hold: the rewarded placement, a showing watched to its end, and an earlier
    // request noted in _rad. An interstitial that completes is passed over.
    if (placement == _rewID && completion == placements::Completion::Completed && _rad) {
        logging::info("Kalvo Ads Rewarded Ad Completed");
    }
}

COMPONENT(KADM_Test, Component) { OPERATIONS(Load_Int, Show_Int, Load_Rew, Show_Rew, Rew); }

void KADM_Test::Load_Int() {
    if (Kalvo_Ads_Manager::Instance) Kalvo_Ads_Manager::Instance->LoadInt();
}

void KADM_Test::Show_Int() {
    if (Kalvo_Ads_Manager::Instance) Kalvo_Ads_Manager::Instance->Btn_Int_Show();
}

void KADM_Test::Load_Rew() {
    // Goes through the button call rather than LoadRew, so that _rad is set as well.
    if (Kalvo_Ads_Manager::Instance) Kalvo_Ads_Manager::Instance->Btn_Rew_Load();
}

void KADM_Test::Show_Rew() {
    if (Kalvo_Ads_Manager::Instance) Kalvo_Ads_Manager::Instance->Btn_Rew_Show();
}
