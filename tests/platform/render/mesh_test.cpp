#include <gtest/gtest.h>

#include "platform/render/pipeline/prepared_mesh.h"
#include "platform/render/shapes/primitives.h"

namespace render {
namespace {

// Drawing lets a built mesh's triangles go; whatever asks for them afterwards must get the same ones, and a mesh that
// was given its triangles, which it cannot build again, must keep them.
TEST(MeshTest, TrianglesOutliveTheirPreparationForDrawing) {
    auto box = Shared<Box>::make();
    box->size = {1, 2, 3};
    const Geometry built = box->geometry();
    const Bounds bounds = box->bounds();
    EXPECT_FALSE(box->prepared().faces.empty());
    EXPECT_EQ(box->bounds().min, bounds.min);
    EXPECT_EQ(box->bounds().max, bounds.max);
    EXPECT_EQ(box->geometry().positions, built.positions);
    EXPECT_EQ(box->geometry().indices, built.indices);

    auto given = Shared<Mesh>::make();
    given->setGeometry({.positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, .indices = {0, 1, 2}});
    EXPECT_EQ(given->prepared().faces.size(), 1U);
    EXPECT_EQ(given->geometry().positions.size(), 3U);
    EXPECT_EQ(given->bounds().max, Vec3(1, 1, 0));
}

}  // namespace
}  // namespace render
