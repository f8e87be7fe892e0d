// The start of a level, its mission panel and its pause.
#include "city/level/city_controller.h"

#include "ads/offers/countdown_offer.h"
#include "city/forms/player_form.h"
#include "city/level/health_bar.h"
#include "platform/audio/mixer.h"
#include "platform/core/screen.h"
#include "platform/services/settings.h"
#include "platform/ui/text.h"
#include "progress/city_record.h"
#include "progress/coins.h"
#include "progress/keys.h"

namespace {

constexpr auto kTutorialDone = "FirstTimee";
constexpr float kFollowPeriod = 0.01f;
constexpr float kMissionStopDelay = 1.1f;
constexpr float kDecibelsPerVolume = 7;
constexpr int kMissionPictures = 6;
constexpr int kFirstTarget = 1500;
constexpr int kTargetPerLevel = 1000;
constexpr int kFirstKillTarget = 2;

// The game modes below `Data::kShootMode`.
constexpr int kRobotMode = 1;
constexpr int kCarMode = 2;
constexpr int kTankMode = 3;
constexpr int kHelicopterMode = 4;

}  // namespace

bool city::tutorialDone() { return settings::getInt(kTutorialDone) == 1; }

COMPONENT(GamePlayUIManagernew, FormSwitch) {
    FIELDS(gpuimnew_hs, TAD, Back_Scene, Next_Scene, This_Scene, my_GameMode, _FBE_Lvl, Follow, PlayerSpawnPoints,
           AllPlayerObjects, MP_Layer, my_Auto_Des_T, Ui_Other, Net);
    FIELDS(Use_Aie, Use_AIT, AI_Emy, Use_Coin, Use_Skybox, Use_Tfc, Use_Road, Coins, Skybox, TraFFic, Road_Tri);
    FIELDS(Skip_Tutorial, Tutorial_Start, MissionDescPanel, MissionDescription, MD_Temp, MD_Png, requiredScore,
           requiredKills, Lvl_Score);
    FIELDS(numberOfKills, score, coinsEarned, RobotKills, VehicleEnemieKills, TrafficVehicleKills, HelicopterKills,
           HoopsCollected, coins);
    FIELDS(LevelText, ScoreText, coinsText, Btnpause, Btn_Power_Gnd, PauseButtonPanel, MinimapPanel, CollecteR, timer,
           rnd);
    FIELDS(CoinImage, c_Total, c_Delay, c_Speed, CoinsRandomDifference, coinReferenceRect, gameCanvas, screenHeight,
           _Com_Coin);
    FIELDS(GameSuccessSound, GameFailSound, Music, Music_Full, audioMixer, sfxGroup, musicGroup);
    FIELDS(PausePanel, Sound_Pasue, Sound_Full, Game_Pause_Camera, Game_Pause_Obj, Pause_Player_OnOff);
    FIELDS(gameOverIsSuccess, Last_time, CS_tiMe, GameFailDelay, cutSceneEnd, FailPannel, BG_Compelete, CoinsText,
           TotalKills, TotalScore, RobotDestroyed, HeliDestroyed, EnemyVehicleDestroyed, TrafficVehiclesDestroyed,
           HoopsCollectedText, Reward, RandomTryRobot);

    OPERATIONS(Btn_Mission_Play, ActivateRobotPlayer, GiveRobotNewPosition, PauseGame, ResumeGame, TAD_Enable, Layer_D,
               Layer_P, SetActive, Btn_NetCode, Update_Score, UpdateScore, SpawnCoins, Collect_Other);
    OPERATIONS(GameOver, EnableGameOverUI, Health_Fail, Btn_2x_Coin, GiveDpubleReward, Chk_Coins);
    OPERATIONS(NextLevel, restart_FP, restart_PP, home_CP, home_PP, home_FP, BackToMainMenu, S_Next, S_Back, S_This,
               TryRobotNow, UnlockNextLevel);
    OPERATIONS(SetJoystick, Btn_RoLLer_On, Btn_RoLLer_Off, PowerJump, PowerJumpCompleted);
}

void GamePlayUIManagernew::onCreate() {
    // Set on creation, since the roadside components copy this pointer when they are enabled.
    gpuim_new = this;
    CityFlow::current = this;
    Data::LoadData();
    if (Skip_Tutorial) settings::setInt(kTutorialDone, 1);
    screenHeight = static_cast<float>(screen::size().y);
    show(Ui_Other);
    Data::followCurrentMode();
    // Kept at once, as each later reload of the record would bring the stored mode back.
    Data::SaveData();
    my_GameLevel = Data::get().selectedLevel;
    my_GameMode = Data::get().selectedGameMode;
    my_Player(static_cast<int>(Form::Hero));
    show(Spidy);
    settings::setInt(keys::kCameraFollowsPlayer, 1);
    setShown(Coins, Use_Coin);
    setShown(TraFFic, Use_Tfc);
    setShown(Road_Tri, Use_Road);
    Location();
}

void GamePlayUIManagernew::Location() {
    if (Follow) object().setPoseOf(*Spidy);
    // Books itself again even while `Follow` is off, so that switching it on later takes effect.
    // `onDisable` ends the chain.
    callAfter(kFollowPeriod, &GamePlayUIManagernew::Location);
}

void GamePlayUIManagernew::onEnable() {
    Data::LoadData();
    // A health bar that was already assigned is kept.
    if (!gpuimnew_hs) gpuimnew_hs = GPUIMN_HealthSystem::gpuimnew_hs;
    coins = coins::balance();
    // Levels are stored from 0 and reported from 1.
    _FBE_Lvl = Data::get().selectedLevel + 1;
    reportLevel("_Str");
}

void GamePlayUIManagernew::onStart() {
    GiveRobotNewPosition();
    setUpForms();
    dressForms();
    routeSound();
    gameCanvas = MinimapPanel->parent();
    // The argument is worked out first, so the targets and the level title are set even when the
    // tutorial is shown in place of the mission.
    ShowMissionDescription(CalculateRequiredScore());
    UpdateScore();
}

void GamePlayUIManagernew::onDisable() {
    Data::SaveData();
    // The scale is shared by the whole game. Leaving while the mission panel has it at 0 would
    // leave what comes next standing still.
    timing::setScale(1);
    cancelAllCalls();
}

void GamePlayUIManagernew::GiveRobotNewPosition() {
    // One point at random, so the list must not be empty: with three points the index is 0, 1 or
    // 2.
    Main_Player->setPoseOf(*PlayerSpawnPoints[rng::range(0, PlayerSpawnPoints.count())]);
}

void GamePlayUIManagernew::setUpForms() {
    // Each mode in this range starts from the hero, and the car, tank and helicopter modes then
    // change form. Other modes keep what `onCreate` set up.
    if (my_GameMode < kRobotMode || my_GameMode > Data::kTransformMode) return;
    ActivateRobotPlayer();
    if (my_GameMode == kCarMode) SetActiveTransformRobot();
    if (my_GameMode == kTankMode) TransformRobotToTank(true);
    if (my_GameMode == kHelicopterMode) TransformToHelicopter(true);
}

void GamePlayUIManagernew::ActivateRobotPlayer() {
    my_Player(static_cast<int>(Form::Hero));
    const bool onFoot =
        my_GameMode == kRobotMode || my_GameMode == Data::kShootMode || my_GameMode == Data::kTransformMode;
    // Until the tutorial is done, and in the vehicle modes, `AI_Emy` is neither called nor hidden
    // here.
    if (!city::tutorialDone() || !onFoot) return;
    if (Use_Aie) {
        callAfter(Use_AIT, &GamePlayUIManagernew::AI_Call);
    } else {
        hide(AI_Emy);
    }
}

void GamePlayUIManagernew::dressForms() {
    Data& record = Data::get();
    // Taking the trial skin also clears it, so it lasts for one start: with a trial of 3 and an
    // own skin of 1, this level wears 3 and the next wears 1.
    const int trial = std::exchange(record.TempSelectedRobot, Data::kNoTrialSkin);
    wornSkin_ = trial == Data::kNoTrialSkin ? record.SelectedPlayerSkin : trial;
    // Forms marked `spidy` ignore this call.
    for (const Ref<Player>& form : AllPlayerObjects) form->ChangeSkin(wornSkin_);
}

void GamePlayUIManagernew::routeSound() {
    for (const Object* root : scenes::roots()) {
        // Hidden objects are included because forms and panels that are shown later need their
        // group too.
        for (const auto& source : root->getAllInChildren<audio::Source>(Hidden::Include)) source->group = sfxGroup;
    }
    // Has to follow the loop, which may have put the music among the effects.
    Music_Full->group = musicGroup;
    applySoundVolume();
}

void GamePlayUIManagernew::applySoundVolume() {
    // In decibels, so a stored volume of 0 leaves the level unchanged and each whole step shifts
    // it by 7.
    audioMixer->setParameter("SfxVol", Data::get().SoundVolume * kDecibelsPerVolume);
}

// These two modes are won by kills, and their mission text asks for them; the others ask for a
// score.
bool GamePlayUIManagernew::countsKills() const { return my_GameMode == kRobotMode || my_GameMode == kTankMode; }

std::string GamePlayUIManagernew::CalculateRequiredScore() {
    const int level = Data::get().selectedLevel;
    LevelText->setText(fmt::format("Level: {}", level + 1));
    if (countsKills()) {
        // Level 0 asks for 2 kills, level 4 for 6.
        requiredKills = level + kFirstKillTarget;
        return fmt::format("Kill:_{}_robots or destroy helicopters.", requiredKills);
    }
    // The first level has a target of its own: levels 0, 1 and 2 ask for 1500, 2000 and 3000
    // points.
    Lvl_Score = requiredScore = level == 0 ? kFirstTarget : (level + 1) * kTargetPerLevel;
    return fmt::format("Destroy everything to score:_{}_points.", requiredScore);
}

void GamePlayUIManagernew::ShowMissionDescription(const std::string& mission) {
    // The tutorial replaces the mission panel, and the stop of the clock is then not booked
    // either.
    if (!city::tutorialDone()) return show(Tutorial_Start);
    // Levels 0 to 5 have their own picture. Later levels, and every level of the transform mode,
    // use picture 0.
    const bool hasOwnPicture = my_GameLevel < kMissionPictures && my_GameMode != Data::kTransformMode;
    showOnly(MD_Png, hasOwnPicture ? my_GameLevel : 0);
    show(MissionDescPanel);
    hide(Btnpause);
    MissionDescription->setText(mission);
    callAfter(kMissionStopDelay, &GamePlayUIManagernew::md_call);
}

void GamePlayUIManagernew::md_call() {
    _Com_Coin = false;
    // The level stands still behind the mission panel until `Btn_Mission_Play` sets the scale back
    // to 1.
    timing::setScale(0);
}

void GamePlayUIManagernew::Btn_Mission_Play() {
    // The button can be pressed before the delay is over; a stop still waiting would then freeze
    // the level in the middle of play.
    cancelCalls(&GamePlayUIManagernew::md_call);
    _Com_Coin = false;
    TAD_Enable(true);
    timing::setScale(1);
    if (!city::tutorialDone()) show(Tutorial_Start);
    if (Use_Skybox) show(Skybox);
    hideAll({MD_Temp, MissionDescPanel});
    showAll({Sound_Full, Btn_Power_Gnd, Btnpause});
    _Level_Player(my_GameLevel);
}

// Swaps the level's music, objects and clocks for those of the pause panel, or back. The player's
// form is hidden only if `Pause_Player_OnOff` asks for it, and the time scale is not touched here.
void GamePlayUIManagernew::setPaused(bool paused) {
    setShown(Sound_Pasue, paused);
    setShown(Sound_Full, !paused);
    TAD_Enable(!paused);
    if (Pause_Player_OnOff) setShown(Main_Player, !paused);
    SetActive(Game_Pause_Obj, !paused);
    SetActive({Game_Pause_Camera, PausePanel}, paused);
}

void GamePlayUIManagernew::ResumeGame() {
    setPaused(false);
    // Reads the record again, so a volume changed during the pause is heard from now on.
    applySoundVolume();
}

void GamePlayUIManagernew::TAD_Enable(bool running) {
    // An advert that ends after the win must not start the clocks again.
    running = running && !ended_;
    // The health bar must exist by now, while `TAD` may be absent. Once `ended_` is set, even a
    // call with true leaves both stopped.
    gpuimnew_hs->pasue = !running;
    if (TAD) TAD->Btn_TAD_Enable(running);
}

void GamePlayUIManagernew::SetActive(const List<Ref<Object>>& objects, bool shown) {
    for (const Ref<Object>& each : objects) setShown(each, shown);
}

void GamePlayUIManagernew::Layer_D() {
    // A filled list means that the forms are already on the "Enemy" layer. A second pass would
    // store that layer as their own, and `Layer_P` could not bring the real ones back.
    if (!MP_Layer || !ownLayers_.empty()) return;
    for (const Ref<Player>& form : AllPlayerObjects) {
        ownLayers_.push_back(form->object().layer());
        form->object().setLayer(layers::index("Enemy"));
    }
}

void GamePlayUIManagernew::Layer_P() {
    // Layers are matched to forms by position, so `AllPlayerObjects` must keep its order between
    // the two calls. Without an earlier `Layer_D` the list is empty and nothing changes.
    for (int i = 0; i < ownLayers_.count(); ++i) AllPlayerObjects[i]->object().setLayer(ownLayers_[i]);
    // Emptied so that the next `Layer_D` stores the layers afresh instead of returning early.
    ownLayers_.clear();
}
