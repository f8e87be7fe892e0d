#include "platform/math/scalar.h"
#include "platform/render/mesh.h"

namespace render {

/// A closed band about the x axis, such as a tank's track. Its texture runs along it, so a material's offset moves it.
class Belt : public Mesh {
public:
    List<Vec2> outline;  ///< Points (z, y), running forward along the top.
    float width = 1;
    float pitch = 1;  ///< Metres for each repeat of the texture.

private:
    void build(Geometry& geometry) const override;

    DESCRIBED_DATA(Belt);
};

void Belt::build(Geometry& geometry) const {
    float along = 0;
    for (int i = 0; i < outline.count(); ++i) {
        const Vec2 from = outline[i];
        const Vec2 to = outline[(i + 1) % outline.count()];
        const auto addEdge = [&](Vec2 point) {
            geometry.positions.insert(geometry.positions.end(),
                                      {Vec3(-width / 2, point.y, point.x), Vec3(width / 2, point.y, point.x)});
            geometry.uvs.insert(geometry.uvs.end(), {Vec2(0, along), Vec2(1, along)});
        };
        const auto first = static_cast<std::uint32_t>(geometry.positions.size());
        addEdge(from);
        along += math::length(to - from) / pitch;
        addEdge(to);
        for (const std::uint32_t corner : {0, 2, 3, 0, 3, 1}) geometry.indices.push_back(first + corner);
    }
}

}  // namespace render

ASSET(render::Belt, render::Mesh) { FIELDS(outline, width, pitch); }
