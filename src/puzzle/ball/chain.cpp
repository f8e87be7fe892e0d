// The controller: following the track from the start tile, and the dialog at its end.

#include "platform/ui/rect.h"
#include "puzzle/ball/ball.h"
#include "puzzle/ball/completed_dialog.h"
#include "puzzle/board/tile.h"
#include "puzzle/controller.h"
#include "puzzle/flow/help.h"
#include "puzzle/flow/sound.h"

namespace {

// Null when nothing touches that end. The tile must have a child of this name.
Ref<Object> neighbourAt(const Ref<Object>& tile, const char* point) {
    return tile->findChild(point)->get<ConnectionPoint>()->connectedTile;
}

}  // namespace

void GameManager_RollBall::CheckPathCompleted() {
    if (goalAchieved) return;
    // The last physics step may have come before the tile reached its place.
    physics2d::refreshContacts();
    if (const Ref<Object> first = neighbourAt(startTile, Tile::kFirstPoint)) {
        CheckNextPath(startTile, first);
    } else {
        ballScript->ClearWaypoints();
    }
}

// Walks the track by always taking the neighbour it did not come from. With start S, tile A and
// goal G: at A that neighbour is G; at G the one neighbour is A, so nothing is next, and the ball
// gets the waypoints A and G.
void GameManager_RollBall::CheckNextPath(Ref<Object> previous, Ref<Object> current) {
    // The call also stores its result in `connected`, which keeps the tile from being thrown off
    // the board after the goal.
    while (current->get<Tile>()->IsConnected()) {
        const Ref<Object> first = neighbourAt(current, Tile::kFirstPoint);
        const Ref<Object> second = current->get<Tile>()->isEnd() ? nullptr : neighbourAt(current, Tile::kSecondPoint);
        Ref<Object> next = first != previous ? first : nullptr;
        if (second && second != previous) next = second;

        ballScript->AddWaypoint(current);
        if (!next) {
            if (!ballScript->move) startBall();
            return;
        }
        previous = std::exchange(current, next);
    }
    // The track has a gap: the tiles collected so far must go, or the next check would append to
    // them.
    ballScript->ClearWaypoints();
}

void GameManager_RollBall::startBall() {
    ballScript->move = true;
    targetTile = nullptr;
    for (int level = 0; level < helpNext::kHelpedLevels; ++level) hide(levelHelp[level]->child(0));
    SoundManager::play(&SoundManager::pathCompletedSound);
}

void GameManager_RollBall::ShowLevelCompletedDialog(int earnedStars) {
    // The ball calls this every frame, so an open dialog must not start its stars again.
    if (LvL_Complete->active()) return;
    LvL_Complete->get<ui::Rect>()->stretch();
    if (val == 0) {
        AdsCall();
        show(LvL_Complete);
        val = 1;
    }
    LvL_Complete->get<LevelCompletedDialog>()->ShowStars(earnedStars);
}
