#pragma once

#include <array>

#include "platform/render/mesh.h"

namespace render {

/// A mesh cut into small clusters of triangles, each of which can be culled by itself.
struct PreparedMesh {
    static constexpr int kClusterFaces = 64;
    static constexpr int kClusterVertices = 3 * kClusterFaces;

    /// What decides how a vertex is lit. The vertices of a flat face share one, so that it is lit once.
    struct Finish {
        Vec3 normal;
        Color color;
        float glow = 0;

        bool operator==(const Finish&) const = default;
    };

    /// A corner, with the index of its `Finish`.
    struct Vertex {
        Vec3 position;
        Vec2 uv;
        std::uint32_t finish = 0;
    };

    /// A triangle of a cluster.
    struct Face {
        Vec4 plane;                             ///< Its normal is as long as twice the face's area.
        std::array<std::uint8_t, 3> corners{};  ///< Counted from the cluster's first vertex.
    };

    /// A run of faces of one material slot, culled together.
    struct Cluster {
        Bounds bounds;
        int slot = 0;
        std::uint32_t firstVertex = 0;
        std::uint32_t firstFace = 0;
        std::uint32_t faceCount = 0;
        float largestArea = 0;
    };

    explicit PreparedMesh(const Geometry& geometry);

    std::vector<Finish> finishes;
    std::vector<Vertex> vertices;
    std::vector<Face> faces;
    std::vector<Cluster> clusters;

private:
    void addVertex(const Geometry& geometry, std::uint32_t index);
};

}  // namespace render
