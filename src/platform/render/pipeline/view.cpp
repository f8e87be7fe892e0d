/*
 * Turns a pose and a lens into the matrices, frustum and pixel scale that culling and drawing use.
 * View space looks along positive z, and depth runs from -1 at the near clip to 1 at the far one.
 */
#include "platform/render/pipeline/view.h"

#include <glm/common.hpp>

namespace render {
namespace {

constexpr float kSpeckPixels = 3.5f;
constexpr float kShallowest = 1e-3f;

}  // namespace

Mat4 viewMatrixOf(Vec3 position, Quat rotation) {
    const Quat back = math::inverse(rotation);
    return math::compose(back * -position, back, math::kOne);
}

Mat4 projectionOf(const Lens& lens) {
    // Keeps the divisions below finite when both clips are equal.
    const float depth = std::max(lens.farClip - lens.nearClip, kShallowest);
    const float sum = lens.farClip + lens.nearClip;
    Mat4 matrix(0);
    matrix[0][0] = 1 / lens.halfSize.x;
    matrix[1][1] = 1 / lens.halfSize.y;
    if (lens.orthographic) {
        matrix[2][2] = 2 / depth;
        matrix[3][2] = -sum / depth;
        matrix[3][3] = 1;
    } else {
        matrix[2][2] = sum / depth;
        // Makes w the depth. With clips at 1 and 3, z = 3 gives (2 * 3 - 3) / 3 = 1.
        matrix[2][3] = 1;
        matrix[3][2] = -2 * lens.farClip * lens.nearClip / depth;
    }
    return matrix;
}

View::View(Vec3 position, Quat rotation, const Lens& lens, float pixelHeight)
    : from{position, rotation * math::kRight, rotation * math::kUp, rotation * math::kForward, lens.orthographic},
      lens(lens),
      viewProjection(projectionOf(lens) * viewMatrixOf(position, rotation)),
      frustum(Frustum::of(viewProjection)),
      pixelsPerUnit(pixelHeight / std::abs(2 * lens.halfSize.y)) {}

float View::distanceTo(const Bounds& bounds) const {
    // Measures to the nearest point of the box, so it is 0 inside.
    return math::distance(from.position, glm::clamp(from.position, bounds.min, bounds.max));
}

bool View::isSpeck(const Bounds& bounds, float distance) const {
    // Multiplying by the distance instead of dividing allows a distance of 0. At 1080 pixels per
    // unit, a diagonal of 0.1 is a speck beyond about 31 units.
    return math::length(bounds.size()) * pixelsPerUnit < kSpeckPixels * (lens.orthographic ? 1 : distance);
}

}  // namespace render
