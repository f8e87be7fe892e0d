#pragma once

#include "platform/core/component.h"

namespace render {
class Sprite;
class Texture;
}  // namespace render

/// The measures of a level's board, on the parent of its tiles.
class Board : public Component {
public:
    Vec2 mapSize{4, 4};  ///< Cells across and down.
    Vec2 tileSize;       ///< One cell, in pixels.
    int pixelsToUnits = 100;

    // What laying out a level uses; play reads none of it.
    Vec2 tilePadding;
    Vec2 gridSize;
    Shared<render::Texture> texture2D;
    List<Shared<render::Texture>> spriteReferences;
    int tileID = 0;  ///< The brush's sprite among `spriteReferences`.
    Vec3 screenBounds;
    Ref<Object> tiles;
    Shared<render::Texture> boardSprite;

    Vec2 cellSize() const { return tileSize / static_cast<float>(pixelsToUnits); }

    DESCRIBED(Board);
};

/// On each level's root: loads that level and drives the controller's input step.
class LevelLoader : public Component {
public:
    Color cameraColor;

private:
    void onStart() override;
    void onFrame() override;

    DESCRIBED(LevelLoader);
};

/// The brush that a level is laid out with. Loading the level removes it.
class TileBrush : public Component {
public:
    Vec2 brushSize;
    int tileID = 0;
    Ref<render::Sprite> renderer2D;
    int column = 0;
    int row = 0;

    void UpdateBrush(Shared<render::Texture> sprite);

    DESCRIBED(TileBrush);
};

/// Halves its distance to a target position every frame.
class TileScript : public Component {
public:
    Vec3 targetPosition;
    int number = 0;

private:
    void onStart() override { targetPosition = object().position(); }
    void onFrame() override { object().setPosition(math::lerp(object().position(), targetPosition, 0.5f)); }

    DESCRIBED(TileScript);
};
