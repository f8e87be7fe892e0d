#pragma once

#include "platform/render/draw_list.h"
#include "platform/render/renderer.h"

namespace render {

/// Where a picture is seen from. Overlays are seen along z, with the screen's axes.
struct Viewpoint {
    Vec3 position;
    Vec3 right = math::kRight;
    Vec3 up = math::kUp;
    Vec3 forward = math::kForward;
    bool orthographic = true;

    /// The direction in which a point is seen, of any length.
    Vec3 sightOf(Vec3 point) const { return orthographic ? forward : point - position; }
};

/// A renderer that makes its own triangles for each picture: a canvas, a label, a sprite, a line, particles.
/// An override of `onEnable` or `onDisable` must call the one here.
class Drawer : public Renderer {
public:
    /// An overlay is drawn once, after all cameras, in screen pixels with y up, by `sortingOrder` and then in the
    /// order of enabling. Anything else is drawn in the world by each camera that has its layer.
    virtual bool isOverlay() const { return false; }
    /// Must not change the game: a run without a window never calls it.
    virtual void draw(DrawList& list, const Viewpoint& from) = 0;

protected:
    void onEnable() override;
    void onDisable() override;

    DESCRIBED(Drawer);
};

}  // namespace render
