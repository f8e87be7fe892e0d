#pragma once

#include <optional>

#include "platform/ui/graphic.h"

namespace ui {

class Rect;

/// What the overlays show at this moment, laid flat. It must not be kept while the game runs on.
class HitMap {
public:
    /// A graphic and the part of the screen that it takes.
    struct Patch {
        const Graphic* graphic;
        Area area;
    };
    /// Where a finger would press an object.
    struct Spot {
        Vec2 pixel;
        int height;  ///< Greater for what lies further in front.
    };

    HitMap();

    /// From the back to the front.
    const std::vector<Patch>& patches() const { return patches_; }
    /// The object of the topmost graphic that blocks pointers at that pixel, or null.
    Object* blockerAt(Vec2 pixel) const;
    /// The object whose listeners a press there would go to, or null.
    Object* targetAt(Vec2 pixel) const { return listeningAtOrAbove(blockerAt(pixel)); }
    /// A place at which a press reaches `target`, its centre if possible; none when it is covered or out of sight.
    std::optional<Spot> spotOf(const Object& target) const;

    /// The first object from this one up that has an enabled pointer listener, or null.
    static Object* listeningAtOrAbove(Object* object);

private:
    void collect(const Object& object, const Rect* rect, Area clip, bool isTop);
    int blockerIndexAt(Vec2 pixel) const;

    std::vector<Patch> patches_;
};

}  // namespace ui
