#include "platform/render/mesh.h"

#include <algorithm>

#include "platform/render/pipeline/prepared_mesh.h"

ASSET(render::Mesh, Asset) {}

namespace render {
namespace {

void check(const Geometry& geometry) {
    const std::size_t count = geometry.positions.size();
    for (const std::size_t length :
         {geometry.normals.size(), geometry.colors.size(), geometry.uvs.size(), geometry.glow.size()}) {
        if (length != 0 && length != count) raiseError("the vertex lists of a mesh differ in length");
    }
    if (geometry.indices.size() % 3 != 0) raiseError("a mesh needs three indices for each triangle");
    for (const std::uint32_t index : geometry.indices) {
        if (index >= count) raiseError("an index of a mesh names no vertex");
    }
}

void addSmoothNormals(Geometry& geometry) {
    geometry.normals.resize(geometry.positions.size());
    for (std::size_t first = 0; first < geometry.indices.size(); first += 3) {
        const std::uint32_t* corners = &geometry.indices[first];
        const Vec3 origin = geometry.positions[corners[0]];
        const Vec3 weighted =
            math::cross(geometry.positions[corners[1]] - origin, geometry.positions[corners[2]] - origin);
        for (int corner = 0; corner < 3; ++corner) geometry.normals[corners[corner]] += weighted;
    }
    for (Vec3& normal : geometry.normals) normal = normal == math::kZero ? math::kUp : glm::normalize(normal);
}

/// Lets go of the room that building left in the lists, which are kept for the mesh's life.
void trim(Geometry& geometry) {
    geometry.positions.shrink_to_fit();
    geometry.normals.shrink_to_fit();
    geometry.colors.shrink_to_fit();
    geometry.uvs.shrink_to_fit();
    geometry.glow.shrink_to_fit();
    geometry.indices.shrink_to_fit();
    geometry.slotStarts.shrink_to_fit();
}

}  // namespace

const Geometry& Mesh::geometry() const {
    if (!geometry_) {
        // A build that fails leaves the mesh empty and is not tried again.
        geometry_.emplace();
        bounds_.emplace();
        Geometry built;
        build(built);
        // Built again after drawing let it go, it is the same, and what was prepared from it stays.
        const std::shared_ptr<const PreparedMesh> prepared = prepared_;
        adopt(std::move(built));
        prepared_ = prepared;
        rebuildable_ = true;
    }
    return *geometry_;
}

void Mesh::setGeometry(Geometry geometry) {
    adopt(std::move(geometry));
    rebuildable_ = false;
}

const Bounds& Mesh::bounds() const {
    if (!bounds_) geometry();
    return *bounds_;
}

const PreparedMesh& Mesh::prepared() const {
    if (!prepared_) {
        prepared_ = std::make_shared<PreparedMesh>(geometry());
        // Drawing needs only the prepared form, and most meshes are never asked for their triangles again.
        if (rebuildable_) geometry_.reset();
    }
    return *prepared_;
}

void Mesh::adopt(Geometry geometry) const {
    check(geometry);
    if (geometry.normals.empty()) addSmoothNormals(geometry);
    trim(geometry);
    Bounds bounds = geometry.positions.empty() ? Bounds() : Bounds::around(geometry.positions.front(), math::kZero);
    for (const Vec3& position : geometry.positions) bounds.include(position);
    bounds_ = bounds;
    geometry_ = std::move(geometry);
    prepared_ = nullptr;
}

}  // namespace render
