#pragma once

#include "platform/core/component.h"
#include "platform/ui/area.h"

namespace ui {

/// Gives an object a rectangle that is anchored to the rectangle above it. The object's position is the pivot, so
/// under an overlay canvas `object().position()` is in screen pixels, and writing it moves the rectangle.
/// An object without one passes its parent's rectangle on.
class Rect : public Component {
public:
    float opacity = 1;   ///< Multiplies that of everything at and below this object.
    bool clips = false;  ///< What lies below it is neither drawn nor touched outside it.

    /// The pivot's offset from its anchor, in canvas units.
    Vec2 anchoredPosition() const;
    void setAnchoredPosition(Vec2 position);
    /// What is added to the distance between the anchors: the size itself when they are one point.
    Vec2 extraSize() const { return size; }
    void setExtraSize(Vec2 extra);
    /// As fractions of the parent's rectangle. Keeps the anchored position and the extra size.
    void setAnchors(Vec2 min, Vec2 max);
    void setPivot(Vec2 fraction);
    /// Covers the parent exactly.
    void stretch();

    /// In the object's own space, where the pivot is (0, 0).
    const Area& area() const { return area_; }
    /// The upright box around it, in screen pixels.
    Area screenArea() const;
    /// Where a screen pixel lies in the object's own space.
    Vec2 screenToLocal(Vec2 pixel) const;
    Vec3 screenToWorld(Vec2 pixel) const { return object().pointToWorld(Vec3(screenToLocal(pixel), 0)); }
    Vec2 localToScreen(Vec2 local) const;

protected:
    void onLoaded() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void onFieldWritten() override;
    void onParentChanged() override;

    /// Works out the area and the object's position anew, and those of the rectangles below if need be.
    virtual void layOut();
    /// Takes the area of that size around the pivot.
    void resize(Vec2 fullSize);

    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 offset;  ///< The anchored position.
    Vec2 size{100, 100};

private:
    static void layOutBelow(const Object& parent);
    Area parentArea() const;
    bool wasMoved() const { return Vec2(object().localPosition()) != placed; }
    void adoptMove();
    void tellGrid() const;

    Vec2 placed;  ///< The local position last given to the object. Any other means that something moved it.
    Vec2 anchorPoint_;
    Area area_;
    bool loaded_ = false;
    DESCRIBED(Rect);
};

}  // namespace ui
