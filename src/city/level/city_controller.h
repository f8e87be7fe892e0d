#pragma once

#include "city/forms/form_switch.h"
#include "shell/game_flow.h"

namespace audio {
class Group;
class Mixer;
}  // namespace audio
namespace ui {
class Text;
}
class GPUIMN_HealthSystem;
class Player;
class TimerAD;

/// What was destroyed, by the numbers that `Update_Score` takes.
enum class Kill { Traffic, EnemyVehicle, Robot, Helicopter };

/// Runs one level of the city game: its mission, score, pause, end and ways out.
class GamePlayUIManagernew : public FormSwitch, public CityFlow {
public:
    static inline Ref<GamePlayUIManagernew> gpuim_new;

    // The scene.
    Ref<GPUIMN_HealthSystem> gpuimnew_hs;
    Ref<TimerAD> TAD;
    std::string Back_Scene, Next_Scene, This_Scene;
    int my_GameMode = 0;
    int _FBE_Lvl = 0;     ///< The level's number in analytics events.
    bool Follow = false;  ///< Its object follows the hero.
    List<Ref<Object>> PlayerSpawnPoints;
    List<Ref<Player>> AllPlayerObjects;
    bool MP_Layer = false;  ///< The forms change layer while an offer is open.
    int my_Auto_Des_T = 0;  ///< Seconds that effects last.
    Ref<Object> Ui_Other;
    Ref<Object> Net;  ///< Shown when the level's lesson is over.

    // Groups of the scene, each with its switch.
    bool Use_Aie = false;
    float Use_AIT = 0;  ///< Seconds until the enemies come.
    Ref<Object> AI_Emy;
    bool Use_Coin = false, Use_Skybox = false, Use_Tfc = false, Use_Road = false;
    Ref<Object> Coins, Skybox, TraFFic, Road_Tri;

    // The mission.
    bool Skip_Tutorial = false;
    Ref<Object> Tutorial_Start;
    Ref<Object> MissionDescPanel;
    Ref<ui::Text> MissionDescription;
    Ref<Object> MD_Temp;  ///< Hidden when play begins.
    List<Ref<Object>> MD_Png;
    int requiredScore = 0, requiredKills = 0, Lvl_Score = 0;

    // The count so far.
    int numberOfKills = 0, score = 0, coinsEarned = 0;
    int RobotKills = 0, VehicleEnemieKills = 0, TrafficVehicleKills = 0, HelicopterKills = 0, HoopsCollected = 0;
    int coins = 0;  ///< The balance.

    // The HUD.
    Ref<ui::Text> LevelText, ScoreText, coinsText;
    Ref<Object> Btnpause, Btn_Power_Gnd, PauseButtonPanel, MinimapPanel;
    List<Ref<Object>> CollecteR;  ///< One of them shows for `timer` seconds at a pick-up.
    float timer = 0;
    int rnd = 0;

    // The coins that fly to the HUD.
    Ref<Object> CoinImage;
    int c_Total = 0;                  ///< Coins for each kill.
    float c_Delay = 0;                ///< Seconds before the next coin starts; it only grows.
    float c_Speed = 0;                ///< Seconds of flight.
    float CoinsRandomDifference = 0;  ///< Pixels of scatter.
    Ref<Object> coinReferenceRect;
    Ref<Object> gameCanvas;
    float screenHeight = 0;
    bool _Com_Coin = false;  ///< No coins fly.

    // Sound.
    Shared<audio::Sound> GameSuccessSound, GameFailSound;
    Ref<Object> Music;
    Ref<audio::Source> Music_Full;
    Shared<audio::Mixer> audioMixer;
    Shared<audio::Group> sfxGroup, musicGroup;

    // The pause.
    Ref<Object> PausePanel, Sound_Pasue, Sound_Full, Game_Pause_Camera;
    List<Ref<Object>> Game_Pause_Obj;  ///< Hidden during a pause and after a win.
    bool Pause_Player_OnOff = false;   ///< A pause also hides the form in play.

    // The end.
    bool gameOverIsSuccess = false;
    float Last_time = 0;  ///< Seconds from the win to the end shot.
    float CS_tiMe = 0;    ///< Seconds of the end shot.
    float GameFailDelay = 3;
    Ref<Object> cutSceneEnd, FailPannel, BG_Compelete;
    Ref<ui::Text> CoinsText, TotalKills, TotalScore, RobotDestroyed, HeliDestroyed, EnemyVehicleDestroyed;
    Ref<ui::Text> TrafficVehiclesDestroyed, HoopsCollectedText;
    Ref<Object> Reward;      ///< The cover of the doubling offer.
    int RandomTryRobot = 0;  ///< The skin on offer for the next level.

    void Btn_Mission_Play();
    void ActivateRobotPlayer();
    void GiveRobotNewPosition();
    void PauseGame() { setPaused(true); }
    void ResumeGame();
    /// Lets the countdown offer and the health bar's clock run, or stops them.
    void TAD_Enable(bool running);
    /// Puts the forms on the enemies' layer while an offer is open.
    void Layer_D();
    /// Gives them their own layer back.
    void Layer_P();
    void SetActive(const List<Ref<Object>>& objects, bool shown);
    void Btn_NetCode(int /*unused*/) { show(Net); }

    /// Pays a kill. `UpdateScore` follows it.
    void Update_Score(int kind);
    /// Shows the count, and ends the level when it has reached the target.
    void UpdateScore();
    void SpawnCoins();
    void Collect_Other();
    int levelScore() const override { return Lvl_Score; }

    /// Ends the level and pays its coins, once.
    void GameOver(bool success);
    /// Opens the fail panel, and pays nothing.
    void EnableGameOverUI();
    void Health_Fail() { EnableGameOverUI(); }
    void Btn_2x_Coin();
    void GiveDpubleReward();

    // The ways out, from the complete (CP), pause (PP) and fail (FP) panels.
    void NextLevel() override;
    void restart_FP() override { leave("_Fail", This_Scene); }
    void restart_PP() { leave("_Try", This_Scene); }
    void home_CP() { leave("_B2Home_CP", Back_Scene); }
    void home_PP() { leave("_B2Home_PP", Back_Scene); }
    void home_FP() { leave("_B2Home_FP", Back_Scene); }
    void BackToMainMenu() override;
    void S_Next() { load(Next_Scene); }
    void S_Back() { load(Back_Scene); }
    void S_This() { load(This_Scene); }
    void TryRobotNow();
    void UnlockNextLevel();

    // Content and the powers may call these; they have no effect.
    void SetJoystick() {}
    void Btn_RoLLer_On() {}
    void Btn_RoLLer_Off() {}
    void PowerJump() {}
    void PowerJumpCompleted() {}

private:
    void onCreate() override;
    void onEnable() override;
    void onStart() override;
    void onDisable() override;

    void Location();
    void setUpForms();
    void AI_Call() { show(AI_Emy); }
    void dressForms();
    void routeSound();
    void applySoundVolume();
    bool countsKills() const;
    /// Sets the target, and gives the mission's text.
    std::string CalculateRequiredScore();
    void ShowMissionDescription(const std::string& mission);
    void md_call();
    void setPaused(bool paused);
    void Off_T() { hideAll(CollecteR); }

    void DelayedGameOver();
    void showStatistics();
    void DisableAllPlayerAndCamera();
    void successPannel();
    void Chk_Coins();

    void reportLevel(const char* ending) const;
    void leave(const char* eventEnding, const std::string& scene);
    static void load(const std::string& scene);

    bool ended_ = false;
    List<int> ownLayers_;  ///< Of the forms, while they are on the enemies' layer.
    DESCRIBED(GamePlayUIManagernew);
};

namespace city {

inline GamePlayUIManagernew& game() { return *GamePlayUIManagernew::gpuim_new; }
/// Whether the first-time tutorial is behind the player.
bool tutorialDone();

}  // namespace city
