#pragma once

#include "fight/selection/player_type.h"
#include "platform/core/component.h"

class CameraFollowVq;
class EnemyWaveSystem;
class HitsCounter;
class HitsHandler;
class PlayerUnlock_Ad;
namespace ui {
class Canvas;
class Rect;
class Text;
}  // namespace ui

/// The fight scene's controller: chooses the level and the hero, starts play, keeps the HUD, and ends the level.
class FightMode_GameManager : public Component {
public:
    static inline Ref<FightMode_GameManager> instance;  ///< From its start on.
    static inline ClassWide<PlayerType> CurrentPlayer;
    static inline ClassWide<bool> replaying;  ///< The scene was reloaded to play its level again, not to choose.

    List<Ref<Object>> Levels;
    List<Ref<Object>> LevelPos;
    Ref<Object> Env;      ///< The ground that all levels share.
    List<int> EnemyKill;  ///< The kill target shown for each level.
    bool isTestMode = false;
    int Test_LevelNum = 0;
    int CurrentLevelNu = 0;

    Ref<Object> Spider;
    Ref<Object> Iron;
    Ref<Object> Hulk;
    Ref<Object> defaultPlayerPrefab;       ///< The hero in play.
    List<Ref<Object>> AtplayerLookPoints;  ///< In the order of `fight::slotOf`.
    Ref<Object> AtPlayerLook;              ///< Where gunners aim.
    Ref<CameraFollowVq> PlayerCam;
    Ref<Object> SpiderPunchEffect;
    Ref<Object> IronPunchEffect;
    Ref<Object> HulkPunchEffect;

    Ref<ui::Canvas> Ui;
    Ref<ui::Text> LevelInfo;
    Ref<ui::Text> EnemyInfo;
    Ref<ui::Text> CoinsInfo;
    List<Ref<ui::Text>> Coins;
    List<Ref<ui::Text>> Diamonds;

    Ref<Object> SelectPlayerScreen;
    Ref<Object> PlayerControls;
    Ref<Object> OtherUi;
    Ref<Object> PlayerAbilities;     ///< The power shop.
    Ref<Object> HeroClickIndicator;  ///< Points at it until it was opened once.
    Ref<Object> ShopPanel;           ///< The coin shop.
    Ref<Object> Loading;
    Ref<Object> LoadingHome;
    Ref<Object> levelSuccess_Pannel;
    Ref<Object> PlayerRewardPanel;  ///< Holds the heroes' unlock panels.
    List<Ref<PlayerUnlock_Ad>> PlayerBgs;
    Ref<Object> CongratsPanel;
    Ref<Object> Reward;     ///< The cover of its own offer.
    Ref<Object> Reward_GP;  ///< The cover of the unlock panels' offers.

    Ref<ui::Text> LevelRewardTxt;
    Ref<ui::Text> LevelRewardOnPuzzle;
    Ref<ui::Text> LevelRewardTotalScore;
    Ref<ui::Text> LevelRewardDiamond;
    Ref<ui::Text> LevelRewardTotalDiamond;

    List<Ref<HitsHandler>> EnemyHits;  ///< The pool of damage numbers.
    int EnemyHitCount = 0;             ///< The next of them.
    List<Ref<Object>> HitGoPos;        ///< Where they fly to.
    Ref<ui::Rect> HitPointsRect;
    Ref<Object> IdlePos;
    Ref<ui::Canvas> HitsCanvas;
    Ref<HitsCounter> HitC;

    List<Ref<Object>> GrenadsBoss;
    Ref<Object> GrenadeThrow;  ///< The last one handed out.
    Ref<EnemyWaveSystem> WaveSystemRef;

    std::string Pref = "PlayerFight";  ///< The prefix of the heroes' unlock keys.
    int coins = 0;
    bool isCompleted = false;
    bool GiveReward = false;    ///< A hero was offered after the win.
    int CompleteRewardNum = 0;  ///< That hero.
    int LevelRewardInt = 100;   ///< The coins that the win showed.
    int _FBE_Lvl = 0;           ///< The level number in analytics events.
    Bindings CompleteEvent;
    Bindings PlayEvent;  ///< Run when play begins, from the play button or from a replay.

    void OnPlayerInGame(int hero);
    void PlayGame();
    void CameraCheck();
    void EnemyKillCount();
    void ShowDamageText(int value, const Ref<Object>& at);
    Ref<Object> GetGrenade();
    /// Shows or hides every registered enemy.
    void OffEnemies(bool on);
    void pause();
    void resume() { OffEnemies(true); }
    void PAbilitiesOn();
    void ShopOn();
    void UpdateCoins();
    void UpdateDiamonds();
    /// What enemies show when the hero in play hits them.
    Ref<Object> punchEffect() const;

    // In controller_results.cpp.
    void LevelCompleteShow();
    void ShowRewardedPanel();
    void UnlockPlayerBtn(int hero);
    void ScoreReward();
    void DiamondReward();
    /// Stores the progress and reloads the scene.
    void next();
    /// Only reports the loss.
    void reload() { report("_Fail"); }
    /// Reloads the scene straight into the same level with the same hero.
    void restart();
    void home();
    /// Hands over to the city game.
    void NextModeUnlock();
    void RateUs();
    void Btn_2x_Coin();

private:
    void onCreate() override;
    void onEnable() override;
    void onStart() override;
    int chosenLevel() const;
    /// The HUD's balance, which a gift or a purchase during play changes too.
    void showScore() const;
    void report(const char* phase) const;

    DESCRIBED(FightMode_GameManager);
};
