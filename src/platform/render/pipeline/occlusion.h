#pragma once

#include <vector>

#include "platform/render/pipeline/placed_shape.h"

namespace render {

/// A coarse depth picture of the large faces drawn so far, which tells what they hide. In a street that is most of
/// the city. Only for perspective views.
class Occlusion {
public:
    void reset(const View& view);
    /// Takes in those faces of a solid cluster that are large from `distance`.
    void addLargeFaces(const PlacedShape& shape, const PreparedMesh::Cluster& cluster, float distance);
    void addTriangle(const std::array<Vec3, 3>& corners);
    bool hides(const Bounds& bounds) const;

private:
    /// Corners are cell coordinates and nearness.
    void fill(Vec3 a, Vec3 b, Vec3 c);

    Mat4 viewProjection_{1};
    float nearClip_ = 0;
    std::vector<float> nearness_;  ///< For each cell 1 / depth, which is linear across a face; 0 where there is none.
};

}  // namespace render
