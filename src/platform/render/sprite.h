#pragma once

#include "platform/render/drawer.h"

namespace render {

/// A flat picture in its object's x-y plane, centred on it.
class Sprite : public Drawer {
public:
    /// Its width and height before the object's scale.
    Vec2 size() const;
    Bounds bounds() const override;
    void draw(DrawList& list, const Viewpoint& from) override;

    Shared<Texture> picture;
    Color color;
    float pixelsPerUnit = 100;
    bool facesCamera = false;

    DESCRIBED(Sprite);
};

}  // namespace render
