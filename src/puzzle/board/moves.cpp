// The controller: sliding and turning tiles.

#include <algorithm>
#include <glm/common.hpp>

#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "puzzle/ball/ball.h"
#include "puzzle/board/tile.h"
#include "puzzle/controller.h"
#include "puzzle/flow/sound.h"

namespace {

using BoardState = GameManager_RollBall::BoardState;

// Takes the step from the tile's cell to the pointer's. One cell along one axis is a slide; the
// same cell, a diagonal or a longer step is none.
BoardState slideBy(glm::ivec2 cells) {
    if (cells == glm::ivec2(1, 0)) return BoardState::MOV_RIGHT;
    if (cells == glm::ivec2(-1, 0)) return BoardState::MOV_LEFT;
    if (cells == glm::ivec2(0, 1)) return BoardState::MOV_UP;
    if (cells == glm::ivec2(0, -1)) return BoardState::MOV_DOWN;
    return BoardState::NO_MOVE;
}

}  // namespace

void GameManager_RollBall::UpdateLevel() {
    if (input::pointerPressed() && boardState == BoardState::NO_MOVE && !ballScript->move && !goalAchieved) {
        targetTile = GetTileClicked();
    }
    // Comes before the pointer's cell is checked, so a tile let go of here can no longer start a
    // slide in this frame.
    if (input::pointerReleased()) releaseTile();
    if (targetTile) CheckClickPosition();

    if (boardState == BoardState::ROTATE) {
        const auto turning = [](const Ref<Object>& tile) { return tile->get<Tile>()->rotating; };
        if (std::ranges::none_of(tiles, turning)) FinishMove();
    } else if (boardState != BoardState::NO_MOVE && targetTile) {
        // A fixed tile can be picked and dragged, but its slide ends here before it has moved.
        if (targetTile->get<Tile>()->isFixed) {
            targetTile = nullptr;
            FinishMove();
        } else {
            MoveTile(targetTile);
        }
    }
}

void GameManager_RollBall::releaseTile() {
    // A release during a slide keeps the tile targeted, so the slide runs to its end and
    // `FinishMove` lets go of it.
    if (targetTile && boardState == BoardState::NO_MOVE) {
        const Ref<Tile> tile = targetTile->get<Tile>();
        if (GetTileClicked() == targetTile && tile->isRotatable && !ballScript->move && !startSwipe) {
            if (!tile->rotating) tile->BeginRotation();
            boardState = BoardState::ROTATE;
        } else {
            targetTile = nullptr;
        }
    }
    startSwipe = false;
}

Ref<Object> GameManager_RollBall::objectUnderPointer() const {
    const Ref<physics2d::Collider> hit =
        physics2d::colliderAt(camera->screenToWorld(Vec3(input::pointerPosition(), 0)));
    return hit ? &hit->object() : nullptr;
}

glm::ivec2 GameManager_RollBall::cellOf(const Object& placed) const {
    // Rounds down from the top left corner, so rows are negative. With cells of 1.5 and the corner
    // at (-3, 3), a tile at (-0.75, 2.25) gives (1.5, -0.5), which is cell (1, -1).
    return glm::floor((Vec2(placed.position()) - Vec2(boardInitX, boardInitY)) / *tileSize);
}

void GameManager_RollBall::noteCellOf(const Object& tile) {
    const glm::ivec2 cell = cellOf(tile);
    tileX = cell.x;
    tileY = cell.y;
}

Ref<Object> GameManager_RollBall::GetTileClicked() {
    Ref<Object> hit = objectUnderPointer();
    // A hit on a star or a connection point counts as a hit on the tile that carries it.
    if (hit && (hit->hasTag(Ball::kStarTag) || hit->hasTag(ConnectionPoint::kTag))) hit = hit->parent();
    if (!hit || !hit->hasTag("Tile")) return nullptr;
    noteCellOf(*hit);
    return hit;
}

void GameManager_RollBall::CheckClickPosition() {
    const Ref<Object> trigger = objectUnderPointer();
    if (!trigger || !trigger->hasTag("BoardCollider")) return;
    const glm::ivec2 cell = cellOf(*trigger);
    moveToX = cell.x;
    moveToY = cell.y;
    // During a slide this returns before `targetPosition` is written, so the tile keeps its
    // destination while the pointer moves on.
    if (!targetTile || boardState != BoardState::NO_MOVE) return;

    startSwipe = true;
    // A tile that is still popping in leaves most of its cell bare.
    const bool taken = std::ranges::any_of(tiles, [&](const Ref<Object>& tile) { return cellOf(*tile) == cell; });
    // A tile in (1, -2) and a free cell (2, -2) give (1, 0), a slide to the right.
    if (!taken) boardState = slideBy(cell - glm::ivec2(tileX, tileY));
    targetPosition = Vec3(Vec2(trigger->position()), targetTile->position().z);
}

void GameManager_RollBall::MoveTile(Ref<Object> tile) {
    if (Ball::isAt(*tile, targetPosition)) {
        // A tile still held can be dragged further, and its next step is counted from this cell.
        noteCellOf(*targetTile);
        FinishMove();
    } else {
        tile->setPosition(math::moveTowards(tile->position(), targetPosition, Tile::movSpeed * timing::delta()));
    }
}

void GameManager_RollBall::FinishMove() {
    boardState = BoardState::NO_MOVE;
    // `startSwipe` is still set while the pointer is held, which keeps the tile for the next slide
    // of the same drag.
    if (!startSwipe) targetTile = nullptr;
    SoundManager::play(&SoundManager::moveTileSound);
    CheckPathCompleted();
}
