#include "platform/render/pipeline/placed_shape.h"

#include <glm/common.hpp>

namespace render {
namespace {

constexpr float kThinnest = 1e-4f;
constexpr float kSmallestFace = 0.08f;    ///< Of a pixel.
constexpr float kSprawlingSize = 6;       ///< Metres across.
constexpr float kSprawlingAngle = 0.12f;  ///< Size over distance.

/// An axis scaled to nothing is given a hair's length, so that the axes can be inverted.
glm::mat3 axesOf(const Object& object) {
    glm::mat3 axes(object.worldMatrix());
    for (int axis = 0; axis < 3; ++axis) {
        if (math::lengthSquared(axes[axis]) >= kThinnest * kThinnest) continue;
        axes[axis] = object.directionToWorld(glm::mat3(kThinnest)[axis]);
    }
    return axes;
}

}  // namespace

PlacedShape::PlacedShape(const MeshRenderer& renderer, const View& view, float distance)
    : renderer(renderer),
      mesh(renderer.mesh->prepared()),
      axes_(axesOf(renderer.object())),
      origin_(renderer.object().position()) {
    const glm::mat3 inverse = glm::inverse(axes_);
    const Vec4 eye = view.eye();
    normalAxes_ = glm::transpose(inverse);
    eye_ = Vec4(inverse * (Vec3(eye) - origin_ * eye.w), eye.w);

    // A face's plane times the eye is twice its area as the eye sees it, times (in perspective) its distance.
    const float perspective = view.lens.orthographic ? 1 : distance * distance * distance;
    const float pixelArea = perspective / (view.pixelsPerUnit * view.pixelsPerUnit);
    leastFacing_ = 2 * kSmallestFace * pixelArea / std::abs(glm::determinant(axes_));
}

bool PlacedShape::isSprawling(const Bounds& bounds, float distance) const {
    return mesh.clusters.size() > 1 &&
           math::length(bounds.size()) > std::max(kSprawlingSize, distance * kSprawlingAngle);
}

Bounds PlacedShape::boundsOf(const Cluster& cluster) const {
    const glm::mat3 reach(glm::abs(axes_[0]), glm::abs(axes_[1]), glm::abs(axes_[2]));
    return Bounds::around(toWorld(cluster.bounds.center()), reach * cluster.bounds.size());
}

float PlacedShape::areaScale() const {
    return std::max({math::lengthSquared(axes_[0]), math::lengthSquared(axes_[1]), math::lengthSquared(axes_[2])});
}

}  // namespace render
