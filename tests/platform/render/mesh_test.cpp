#include <gtest/gtest.h>

#include "platform/render/pipeline/prepared_mesh.h"

namespace render {
namespace {

/// A triangle that counts how often it is built.
class CountedTriangle : public Mesh {
public:
    mutable int builds = 0;

protected:
    void build(Geometry& geometry) const override {
        ++builds;
        geometry.positions = {{0, 0, 0}, {2, 0, 0}, {0, 3, 0}};
        geometry.indices = {0, 1, 2};
    }
};

// Drawing lets a built mesh's triangles go. Whatever asks for them afterwards gets the same ones, built once more and
// then kept; a mesh that was given its triangles, which it cannot build again, keeps them.
TEST(MeshTest, TrianglesOutliveTheirPreparationForDrawing) {
    const CountedTriangle built;
    const std::vector<Vec3> positions = built.geometry().positions;
    EXPECT_EQ(built.prepared().faces.size(), 1U);
    EXPECT_EQ(built.bounds().max, Vec3(2, 3, 0));
    EXPECT_EQ(built.builds, 1);
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(built.geometry().positions, positions);
        EXPECT_EQ(built.prepared().faces.size(), 1U);
    }
    EXPECT_EQ(built.builds, 2);

    auto given = Shared<Mesh>::make();
    given->setGeometry({.positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, .indices = {0, 1, 2}});
    EXPECT_EQ(given->prepared().faces.size(), 1U);
    EXPECT_EQ(given->geometry().positions.size(), 3U);
    EXPECT_EQ(given->bounds().max, Vec3(1, 1, 0));
}

}  // namespace
}  // namespace render
