// The controller: finding a level's parts and fitting its board to the screen.

#include "platform/core/screen.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "platform/services/settings.h"
#include "puzzle/ball/ball.h"
#include "puzzle/board/board.h"
#include "puzzle/board/tile.h"
#include "puzzle/controller.h"
#include "puzzle/identifiers.h"

namespace {

constexpr float kBoardPictureSize = 6.71f;
// Taken off each trigger's width and height, which leaves a strip of 0.1 units between neighbours.
constexpr float kCellMargin = 0.1f;
/// Behind the tiles, so that a pointer finds a cell only where no tile lies.
constexpr float kCellDepth = 1;

}  // namespace

// Prepares the controller for a new level. At least one tile must be marked as the start, since
// the ball is spawned on it. The cell size, the corner and the parent `board` are set before the
// cell triggers are made, because those are placed from them.
void GameManager_RollBall::LoadLevel() {
    goalAchieved = false;
    stars = 0;
    camera = render::Camera::main();
    tiles = scenes::findAllWithTag("Tile");
    for (const Ref<Object>& tile : tiles) {
        if (tile->get<Tile>()->isStartTile) startTile = tile;
        if (tile->get<Tile>()->isGoalTile) goalTile = tile;
    }
    ball = spawn(ballPrefab, startTile->position(), math::kNoRotation);
    ballScript = ball->get<Ball>();
    destroyNow(scenes::find("Brush"));
    boardState = BoardState::NO_MOVE;
    board = scenes::findWithTag("Board");

    const Ref<Board> measures = scenes::find("Tiles")->get<Board>();
    tileSize = measures->cellSize();
    boardInitX = measures->object().position().x;
    boardInitY = measures->object().position().y;
    makeCellTriggers(measures->mapSize);

    hintCount = settings::getInt(Identifiers::PLAYER_PREF_HINTS, Identifiers::PLAYER_PREF_DEFAULT_HINTS_COUNT);
    SetHintCountText();
    if (!genericDialog) spawn(genericDialogprefab, scenes::find("Ui"));
    AdjustBoardSize();
}

// Puts a trigger at the centre of each cell for `CheckClickPosition` to find. With cells of 1.5,
// column 1 of row 0 lies 2.25 to the right of the corner and 0.75 below it, which `cellOf` reads
// as (1, -1).
void GameManager_RollBall::makeCellTriggers(Vec2 cells) {
    const glm::ivec2 count(cells);
    for (int column = 0; column < count.x; ++column) {
        for (int row = 0; row < count.y; ++row) {
            const Vec2 offset = *tileSize * (Vec2(column, row) + 0.5f);
            boardCollider = Object::create("boardRect", board);
            boardCollider->setTag("BoardCollider");
            boardCollider->setPosition({boardInitX + offset.x, boardInitY - offset.y, kCellDepth});
            const Ref<physics2d::BoxCollider> trigger = boardCollider->add<physics2d::BoxCollider>();
            trigger->size = *tileSize - kCellMargin;
            trigger->isTrigger = true;
        }
    }
}

void GameManager_RollBall::AdjustBoardSize() {
    const Ref<Board> measures = scenes::find("Tiles")->get<Board>();
    const Ref<render::Sprite> picture = scenes::find("board-image")->get<render::Sprite>();
    // The cells must fill the picture inside its frame, which is 6.71 - 2 * 0.15 = 6.41 wide
    // before scaling; cells 6.41 units across in all give a scale of 1.
    const Vec2 scale = measures->mapSize * measures->cellSize() / (kBoardPictureSize - 2 * boardBorderWidth);
    picture->object().setLocalScale(Vec3(scale, 0));

    // Read after the scale is set, because the corner and the camera need the extents of the
    // scaled picture.
    const Vec2 half = picture->bounds().extents();
    const Vec2 frame = scale * boardBorderWidth;
    measures->object().setLocalPosition({frame.x - half.x, half.y - frame.y, 0});

    const Vec2 pixels = screen::size();
    const float aspect = pixels.x / pixels.y;
    // A screen narrower than the board gets a size that grows as the aspect shrinks: with extents
    // of 3 by 3, an aspect of 0.5 gives 6 and 0.75 gives 4. A wider one gets 6 whatever its
    // aspect.
    camera->orthographicSize = aspect >= half.x / half.y ? 2 * half.y : half.x / aspect;
    camera->object().setPosition({0, 0, camera->object().position().z});
}
