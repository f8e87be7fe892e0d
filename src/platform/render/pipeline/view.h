#pragma once

#include "platform/render/drawer.h"
#include "platform/render/frustum.h"

namespace render {

/// The shape of a view volume.
struct Lens {
    Vec2 halfSize;  ///< Half the width and height of what is seen, one unit ahead.
    float nearClip = 0;
    float farClip = 1;
    bool orthographic = false;
};

Mat4 viewMatrixOf(Vec3 position, Quat rotation);
Mat4 projectionOf(const Lens& lens);

/// A lens at a pose, with what culling needs to know of it.
struct View {
    View(Vec3 position, Quat rotation, const Lens& lens, float pixelHeight);

    /// The eye as a point (w = 1), or for an orthographic view as the direction to it (w = 0).
    Vec4 eye() const { return lens.orthographic ? Vec4(-from.forward, 0) : Vec4(from.position, 1); }
    float distanceTo(const Bounds& bounds) const;
    /// Whether something of these bounds, that far away, would cover too few pixels to be missed.
    bool isSpeck(const Bounds& bounds, float distance) const;

    Viewpoint from;
    Lens lens;
    Mat4 viewProjection;
    Frustum frustum;
    float pixelsPerUnit;  ///< One unit ahead.
};

}  // namespace render
