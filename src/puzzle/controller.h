#pragma once

#include "ads/offers/rewarded_offer.h"

class Ball;
class Tile;
namespace render {
class Camera;
}
namespace ui {
class Text;
}

/// The puzzle scene's controller. Its operations are spread over the folders by subject: board/moves.cpp,
/// board/set_up.cpp, ball/chain.cpp, flow/level_flow.cpp, flow/dialogs.cpp and packs/records.cpp.
class GameManager_RollBall : public RewardedOffer {
public:
    /// What the board is doing.
    enum class BoardState { NO_MOVE, MOV_RIGHT, MOV_LEFT, MOV_UP, MOV_DOWN, ROTATE };

    static inline Ref<GameManager_RollBall> instance;

    // The board and the moves.

    static inline ClassWide<Vec2> tileSize;           ///< One cell, in world units.
    static constexpr float boardBorderWidth = 0.15f;  ///< The frame of the board's picture, in its own units.
    Ref<Object> board;                                ///< The parent of the cell triggers.
    float boardInitX = 0;                             ///< The top left corner of the cells.
    float boardInitY = 0;
    Ref<render::Camera> camera;
    List<Ref<Object>> tiles;
    Ref<Object> startTile;
    Ref<Object> goalTile;
    Ref<Object> boardCollider;  ///< The last cell trigger made.
    Ref<Object> targetTile;     ///< The tile being handled.
    int tileX = 0;              ///< Its cell. Rows count from -1 at the top downwards.
    int tileY = 0;
    int moveToX = 0;  ///< The cell under the pointer.
    int moveToY = 0;
    Vec3 targetPosition;
    bool startSwipe = false;  ///< The press has become a drag, so its release turns nothing.
    BoardState boardState = BoardState::NO_MOVE;
    Vec3 mouseHitPos;        ///< Has no effect.
    float tileRotation = 0;  ///< Has no effect.

    void LoadLevel();
    void AdjustBoardSize();
    void UpdateLevel();
    Ref<Object> GetTileClicked();
    void CheckClickPosition();
    void MoveTile(Ref<Object> tile);
    void FinishMove();

    // The chain, the ball and the stars.

    Ref<Object> ballPrefab;
    Ref<Object> ball;
    Ref<Ball> ballScript;
    bool goalAchieved = false;
    int stars = 0;
    Ref<Object> LvL_Complete;
    Ref<Object> AD_Load;  ///< The advert placement that shows with the dialog.
    int val = 0;          ///< 1 once the dialog has opened.
    List<Ref<Object>> levelHelp;

    void CheckPathCompleted();
    void CheckNextPath(Ref<Object> previous, Ref<Object> current);
    void ShowLevelCompletedDialog(int earnedStars);
    void AdsCall() { show(AD_Load); }

    // The flow from level to level, hints and coins.

    static inline ClassWide<int> hintCount;
    static inline ClassWide<bool> soundEnabled;
    List<Ref<Object>> levels;
    Ref<ui::Text> levelText;
    std::string S_This;  ///< A level shows only in the scene of this name.
    std::string S_Back;
    List<Ref<ui::Text>> coinsText;
    int coin = 0;
    int _FBE_Lvl = 0;  ///< The level's number in analytics events.

    void PlayNextLevel();
    void PlayNextLevelW() { PlayNextLevel(); }
    void RestartLevel() { scenes::reload(); }
    void RestartLevelW() { RestartLevel(); }
    void LoadHomeScene();
    /// Reports the mode as cleared and leaves it.
    void back();
    void Exit();
    void ShareIt() { ShareLink(); }
    void ShareLink();
    void RateUs() {}
    void ShowPrivacyPolicy() {}
    void Get_Coins() { AD_LS(); }
    void Chk_Coins() override;
    void SetHintCountText();
    void Coins();
    void FB_Event();

    // Dialogs.

    Ref<Object> genericDialog;
    Ref<Object> genericDialogprefab;

    void ShowExitDialog() { instance->ExitDialog(); }
    void ShowEarnHintsDialog() { instance->EarnHintsDialog(); }
    void ShowRewardedVideo() { instance->PlayRewardedVideo(); }
    void ExitDialog() { openDialog("ExitDialog"); }
    void EarnHintsDialog() { openDialog("EarnHintsDialog"); }
    void ShowRewardLimitDialog() { openDialog("RewardLimitMetDialog"); }
    void ShowVideoUnavailableDialog() { openDialog("VideoUnavailableDialog"); }
    void PlayRewardedVideo();
    void ShowCongratsDialog(int hints);
    void CancelDialog() { hide(instance->genericDialog); }

    // The records of packs and levels.

    static constexpr const char* STANDART_MODE = "LP";
    static constexpr const char* ROTATION_MODE = "RP";
    static constexpr int StandartMode_maxLevels = 40;
    static constexpr int RotationMode_maxLevels = 20;
    static constexpr int StandartMode_maxPacks = 4;
    static constexpr int RotationMode_maxPacks = 2;
    static inline ClassWide<std::string> levelMode;
    static inline ClassWide<int> currentPack;
    static inline ClassWide<int> currentLevel;
    static inline ClassWide<int> currentMode_maxLevels;
    static inline ClassWide<int> currentMode_maxPacks;

    void FinishLevel();
    void LoadStandartModePacks();
    void LoadRotationModePacks();
    void LoadSelectLevelPackScene() { scenes::load("SelectPackScene"); }
    void LoadSelectLevelScene() { scenes::load("SelectLevel"); }

private:
    void onCreate() override;
    void onEnable() override;
    void onStart() override;
    void onFrame() override;

    void makeCellTriggers(Vec2 cells);
    glm::ivec2 cellOf(const Object& placed) const;
    void noteCellOf(const Object& tile);
    Ref<Object> objectUnderPointer() const;
    void releaseTile();
    void startBall();
    void reportEvent(const char* phase) const;
    void openDialog(const std::string& name);
    void useStandardMode();
    void recordUnder(int board);

    DESCRIBED(GameManager_RollBall);
};
