/*
 * Cuts a triangle list into clusters in a single pass that keeps the order of the triangles. Each
 * cluster owns a run of faces and a run of vertices, and a vertex used by two clusters is copied
 * into both. The indices must come in threes and there must be a normal for each position, while
 * colours, glow and texture coordinates may be empty.
 */
#include "platform/render/pipeline/prepared_mesh.h"

#include <algorithm>

namespace render {

PreparedMesh::PreparedMesh(const Geometry& geometry) {
    vertices.reserve(geometry.positions.size());
    faces.reserve(geometry.indices.size() / 3);
    std::vector<long> latestCopy(geometry.positions.size(), -1);
    std::size_t slot = 0;

    // `slotStarts` lists where the slots after the first begin. With starts of 6 and 12, the
    // triangles at 0 and 3 are in slot 0 and the one at 6 is in slot 1.
    for (std::size_t first = 0; first < geometry.indices.size(); first += 3) {
        while (slot < geometry.slotStarts.size() && first >= geometry.slotStarts[slot]) ++slot;
        const std::uint32_t* corners = &geometry.indices[first];
        const Vec3 origin = geometry.positions[corners[0]];
        const Vec3 normal =
            math::cross(geometry.positions[corners[1]] - origin, geometry.positions[corners[2]] - origin);
        // A triangle without area has no plane to test against the eye. Leaving before a cluster
        // is opened also avoids empty clusters.
        if (normal == math::kZero) continue;

        if (clusters.empty() || clusters.back().faceCount == kClusterFaces ||
            clusters.back().slot != static_cast<int>(slot)) {
            clusters.push_back({.bounds = {origin, origin},
                                .slot = static_cast<int>(slot),
                                .firstVertex = static_cast<std::uint32_t>(vertices.size()),
                                .firstFace = static_cast<std::uint32_t>(faces.size())});
        }
        Cluster& cluster = clusters.back();
        // With this w, the plane times a point is zero on the face and positive in front of it.
        Face face{Vec4(normal, -math::dot(normal, origin))};
        for (int corner = 0; corner < 3; ++corner) {
            long& copy = latestCopy[corners[corner]];
            // A copy from before this cluster's first vertex belongs to an earlier one: if the
            // cluster starts at 192, a copy at 100 cannot be used and a new one is made.
            if (copy < cluster.firstVertex) {
                copy = static_cast<long>(vertices.size());
                addVertex(geometry, corners[corner]);
                cluster.bounds.include(vertices.back().position);
            }
            // 64 faces have at most 192 corners, so the offset stays at 191 or less and fits a
            // byte.
            face.corners[corner] = static_cast<std::uint8_t>(copy - cluster.firstVertex);
        }
        faces.push_back(face);
        ++cluster.faceCount;
        cluster.largestArea = std::max(cluster.largestArea, math::length(normal) / 2);
    }
    finishes.shrink_to_fit();
}

void PreparedMesh::addVertex(const Geometry& geometry, std::uint32_t index) {
    const Finish finish{geometry.normals[index], geometry.colors.empty() ? Color() : geometry.colors[index],
                        geometry.glow.empty() ? 0 : geometry.glow[index]};
    // Compares with the latest finish alone, which merges the corners of a flat face; equal
    // finishes farther apart are stored again.
    if (finishes.empty() || finishes.back() != finish) finishes.push_back(finish);
    vertices.push_back({geometry.positions[index], geometry.uvs.empty() ? Vec2() : geometry.uvs[index],
                        static_cast<std::uint32_t>(finishes.size() - 1)});
}

}  // namespace render
