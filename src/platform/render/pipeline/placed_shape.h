#pragma once

#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>
#include <span>

#include "platform/render/mesh_renderer.h"
#include "platform/render/pipeline/prepared_mesh.h"
#include "platform/render/pipeline/view.h"

namespace render {

/// A renderer's mesh at its pose in one view. Copies the triangles that face the eye into a list in world space,
/// which is how meshes of any number, moving or not, merge into a few draws.
class PlacedShape {
public:
    using Cluster = PreparedMesh::Cluster;

    /// `distance` is that from the eye to its bounds.
    PlacedShape(const MeshRenderer& renderer, const View& view, float distance);

    /// Whether its clusters are worth culling one by one: there are several, and they spread over the picture.
    bool isSprawling(const Bounds& bounds, float distance) const;
    Vec3 toWorld(Vec3 local) const { return axes_ * local + origin_; }
    Vec3 normalToWorld(Vec3 normal) const { return glm::normalize(normalAxes_ * normal); }
    Vec3 directionToLocal(Vec3 direction) const { return direction * normalAxes_; }
    std::span<const PreparedMesh::Face> facesOf(const Cluster& cluster) const {
        return std::span(mesh.faces).subspan(cluster.firstFace, cluster.faceCount);
    }
    Bounds boundsOf(const Cluster& cluster) const;
    bool facesEye(const PreparedMesh::Face& face) const { return glm::dot(face.plane, eye_) > 0; }
    /// Whether a side that is drawn faces the eye and covers more than a trace of a pixel.
    bool shows(const PreparedMesh::Face& face, bool bothSides) const {
        const float facing = glm::dot(face.plane, eye_);
        return (bothSides ? std::abs(facing) : facing) > leastFacing_;
    }
    /// How many times larger areas are in the world than in the mesh, roughly.
    float areaScale() const;

    /// Copies the faces that are `wanted`, the last first: details tend to be modelled after the surface that they lie
    /// on, whose pixels they then save. `dress(vertex, source)` gives each vertex, which has its position, the rest.
    template <class Wanted, class Dress>
    void copy(const Cluster& cluster, DrawList& list, Wanted wanted, Dress dress) const {
        constexpr std::uint32_t kNotCopied = ~0U;
        std::array<std::uint32_t, PreparedMesh::kClusterVertices> copies;
        copies.fill(kNotCopied);
        const std::span<const PreparedMesh::Face> faces = facesOf(cluster);
        for (auto next = faces.rbegin(); next != faces.rend(); ++next) {
            const PreparedMesh::Face& face = *next;
            if (!wanted(face)) continue;
            for (const std::uint8_t corner : face.corners) {
                if (copies[corner] == kNotCopied) {
                    copies[corner] = static_cast<std::uint32_t>(list.vertices.size());
                    const PreparedMesh::Vertex& source = mesh.vertices[cluster.firstVertex + corner];
                    DrawList::Vertex& vertex = list.vertices.emplace_back();
                    vertex.position = toWorld(source.position);
                    dress(vertex, source);
                }
                list.indices.push_back(copies[corner]);
            }
        }
    }

    const MeshRenderer& renderer;
    const PreparedMesh& mesh;

private:
    glm::mat3 axes_;
    Vec3 origin_;
    glm::mat3 normalAxes_;
    Vec4 eye_;  ///< In the mesh's own space.
    float leastFacing_;
};

}  // namespace render
