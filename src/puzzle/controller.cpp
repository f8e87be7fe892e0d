/*
 * Lists the controller's fields and operations for its component description, and holds no game
 * logic. Working state such as `tileX`, `startSwipe` and `val` is left out, as are class-wide
 * values such as `tileSize` and `hintCount`.
 */
#include "puzzle/controller.h"

#include "platform/render/camera.h"
#include "platform/ui/text.h"
#include "puzzle/ball/ball.h"

COMPONENT(GameManager_RollBall, RewardedOffer) {
    FIELDS(board, boardInitX, boardInitY, camera, tiles, startTile, goalTile, targetTile, boardState);
    FIELDS(mouseHitPos, tileRotation);
    FIELDS(ballPrefab, ball, ballScript, goalAchieved, stars, LvL_Complete, AD_Load, levelHelp);
    FIELDS(levels, levelText, S_This, S_Back, coinsText, coin, genericDialog, genericDialogprefab);
    OPERATIONS(PlayNextLevel, PlayNextLevelW, RestartLevel, RestartLevelW, LoadHomeScene, back, Exit);
    OPERATIONS(ShareIt, ShareLink, RateUs, ShowPrivacyPolicy, Get_Coins, Coins);
    // The first three act on `instance`, whichever controller object they are called on.
    OPERATIONS(ShowExitDialog, ShowEarnHintsDialog, ShowRewardedVideo, ShowRewardLimitDialog);
    OPERATIONS(ShowVideoUnavailableDialog, ShowCongratsDialog, CancelDialog);
    OPERATIONS(LoadStandartModePacks, LoadRotationModePacks, LoadSelectLevelPackScene, LoadSelectLevelScene);
}
