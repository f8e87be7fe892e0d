/*
 * Connects a level's root to the controller and lists the fields of the board components.
 * `LevelLoader` has the controller load the level once, then passes it every frame for input and
 * moves.
 */
#include "puzzle/board/board.h"

#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "puzzle/controller.h"

COMPONENT(Board, Component) {
    FIELDS(mapSize, tileSize, pixelsToUnits);
    FIELDS(tilePadding, gridSize, texture2D, spriteReferences, tileID, screenBounds, tiles, boardSprite);
}

COMPONENT(LevelLoader, Component) { FIELDS(cameraColor); }

// The controller's `instance` must be set before this runs, as it is used unchecked.
void LevelLoader::onStart() {
    render::Camera::main()->background = cameraColor;
    GameManager_RollBall::instance->LoadLevel();
}

void LevelLoader::onFrame() { GameManager_RollBall::instance->UpdateLevel(); }

COMPONENT(TileBrush, Component) {
    FIELDS(brushSize, tileID, renderer2D, column, row);
    OPERATIONS(UpdateBrush);
}

void TileBrush::UpdateBrush(Shared<render::Texture> sprite) { renderer2D->picture = std::move(sprite); }

COMPONENT(TileScript, Component) { FIELDS(targetPosition, number); }
