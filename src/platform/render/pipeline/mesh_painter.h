#pragma once

#include "platform/render/pipeline/lighting.h"
#include "platform/render/pipeline/placed_shape.h"

namespace render {

/// Copies clusters of a mesh into a list and lights their vertices, once for sun and once for shadow.
class MeshPainter {
public:
    MeshPainter(const PlacedShape& shape, const Bounds& bounds, const View& view, const Lighting& lighting);

    /// Which of the faces that the eye sees. Those turned from the sun need no look into the shadow map.
    enum class Faces { All, Sunward, Averted };

    void paint(const PreparedMesh::Cluster& cluster, const Material& material, Faces faces, DrawList& list) const;

private:
    static constexpr int kMostLamps = 4;

    /// A vertex's two colours.
    struct Shades {
        Pixel lit;
        Pixel shaded;
    };

    Shades shade(const PreparedMesh::Finish& finish, const Material& material, Vec3 position) const;
    Vec3 lampLight(Vec3 position, Vec3 normal) const;

    const PlacedShape& shape_;
    const View& view_;
    const Lighting& lighting_;
    Vec3 localToSun_;
    std::array<const Lighting::Lamp*, kMostLamps> lamps_{};  ///< Those that reach the mesh.
    int lampCount_ = 0;
};

}  // namespace render
