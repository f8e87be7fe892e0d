/*
 * Draws a picture as a flat rectangle centred on its object; without a picture it has no size and
 * draws nothing.
 */
#include "platform/render/sprite.h"

COMPONENT(render::Sprite, render::Drawer) { FIELDS(picture, color, pixelsPerUnit, facesCamera); }

namespace render {

Vec2 Sprite::size() const { return picture && pixelsPerUnit > 0 ? picture->size / pixelsPerUnit : Vec2(); }

Bounds Sprite::bounds() const { return Bounds::around(math::kZero, {size(), 0}).transformed(object().worldMatrix()); }

void Sprite::draw(DrawList& list, const Viewpoint& from) {
    if (!picture) return;
    Mat4 placement = object().worldMatrix();
    // Taking the camera's axes drops the object's turn but keeps its position, so its scale has to
    // be put back.
    if (facesCamera) {
        placement[0] = Vec4(from.right * object().worldScale().x, 0);
        placement[1] = Vec4(from.up * object().worldScale().y, 0);
    }
    list.style.transform = placement;
    list.addRectangle(picture.get(), {size() * -0.5f, size() * 0.5f}, color);
}

}  // namespace render
