#pragma once

#include "platform/ui/rect.h"

namespace ui {

class CanvasDrawer;

/// The root of a piece of interface. Disabled, it hides and blocks nothing, while its objects keep running.
/// Inside another canvas it is a rectangle that fills its parent, and has a place of its own only with an `order`.
class Canvas : public Rect {
public:
    enum class Space {
        Overlay,  ///< Covers the screen, and is scaled so that `reference` fits in.
        World,    ///< Has its `size` and stands where its object does, seen through the main camera.
    };

    Canvas();

    Space space = Space::Overlay;
    int order = 0;              ///< Higher is in front; equal ones follow the scene's order.
    Vec2 reference{1280, 720};  ///< The least size in canvas units; swapped on an upright screen.
    bool facesCamera = false;   ///< Of a world canvas: drawn turned to the camera, whatever its object's rotation.
    bool onTop = false;         ///< Of a world canvas: not hidden by what stands in front of it.

    /// The outermost canvas at or above an object; null when there is none.
    static Canvas* rootOf(const Object& object);
    /// Screen pixels to a canvas unit, for an overlay.
    float pixelsPerUnit() const;
    /// Follows the screen's size, and stays on the screen when its parent moves.
    void keepFitted();
    /// Whether it is drawn and pressed by itself, rather than as a part of the canvas above it.
    bool isLayer() const { return order != 0 || rootOf(object()) == this; }
    bool isOverlay() const { return rootOf(object())->space == Space::Overlay; }
    /// Whether it and every canvas above it is running.
    bool isShowing() const;
    /// Gives an overlay its place among the others.
    void setRank(int rank);

private:
    void onEnable() override;
    void onDisable() override;
    void layOut() override;

    Ref<CanvasDrawer> drawer_;
    bool coversScreen_ = false;
    glm::ivec2 fittedScreen_;
    std::uint32_t fittedPose_ = 0;
    DESCRIBED(Canvas);
};

}  // namespace ui
