/*
 * Checks the geometry that shapes generate and the pixels that a painting lays down. Solids are
 * judged by their enclosed volume, which exposes holes and wrong winding in one number. Groups are
 * judged by where their parts end up and by the colours and slots they hand down, while the shared
 * parts must stay as they were. The painting is sampled at chosen pixels on, inside and outside
 * the edges of its marks.
 */
#include <gtest/gtest.h>

#include "platform/render/shapes/marks.h"
#include "platform/render/shapes/primitives.h"

namespace render {
namespace {

/// The volume that a mesh encloses: negative when it is inside out, and off when it has a hole.
float volumeOf(const Mesh& mesh) {
    const Geometry& geometry = mesh.geometry();
    // The offset moves the origin away from the mesh. The sum for a closed mesh doesn't depend on
    // the origin, but a missing face lying in a plane through the origin would otherwise add zero
    // and go unnoticed.
    const auto corner = [&](size_t index) { return geometry.positions[geometry.indices[index]] + Vec3(3, 5, 7); };
    float sum = 0;
    for (size_t i = 0; i < geometry.indices.size(); i += 3) {
        // Each triangle spans a tetrahedron with the origin, and this product is six times its
        // signed volume.
        sum += glm::dot(corner(i), glm::cross(corner(i + 1), corner(i + 2)));
    }
    return sum / 6;
}

template <class T, class Setup>
Shared<T> make(Setup setup) {
    auto made = Shared<T>::make();
    setup(*made);
    return made;
}

TEST(Shapes, SolidsAreClosedAndFaceOutward) {
    // An L of area 2 x 1 + 1 x 2 = 4. At a depth of 1 its volume is 4 too, whichever way round the
    // outline runs.
    const List<Vec2> hook{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};
    const struct {
        const char* name;
        Shared<Shape> shape;
        // Worked out by hand. The bevel of 0.1 takes 12 x 0.8 x 0.005 = 0.048 off the edges of a
        // unit box and 8 x 0.001 x 5/6 = 0.00667 off its corners, which leaves 0.94533.
        float volume;
    } cases[] = {
        {"box", make<Box>([](Box& box) {
             box.size = {1, 2, 3};
         }),
         6},
        {"wedge", make<Box>([](Box& box) {
             box.taper = {1, 0};
         }),
         0.5f},
        {"bevelled box", make<Box>([](Box& box) { box.bevel = 0.1f; }), 0.94533f},
        {"flipped box", make<Box>([](Box& box) {
             // A negative scale mirrors the box, which would give -2 if the winding weren't turned
             // round as well.
             box.scale = {-2, 1, 1};
         }),
         2},
        {"mirrored box", make<Box>([](Box& box) { box.mirror = "xz"; }), 4},
        {"concave outline", make<Extrusion>([&](Extrusion& solid) { solid.outline = hook; }), 4},
        {"reversed outline",
         make<Extrusion>([&](Extrusion& solid) { solid.outline.assign(hook.rbegin(), hook.rend()); }), 4},
        {"cone", make<Lathe>([](Lathe& cone) {
             // Ten sides, not a true circle: the base has an area of 5 x sin 36° = 2.93893, and a
             // third of that times the height of 3 is the same number.
             cone.profile = {{0, 3}, {1, 0}};
         }),
         2.93893f},
        {"ring", make<Lathe>([](Lathe& ring) {
             // The profile ends where it began, so the ring is closed. Its section is (4 - 1) x
             // 2.93893 = 8.81678.
             ring.profile = {{1, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 0}};
         }),
         8.81678f},
    };
    for (const auto& [name, shape, volume] : cases) EXPECT_NEAR(volumeOf(*shape), volume, 1e-3f) << name;
}

TEST(Shapes, AGroupPlacesItsPartsAndColoursOnlyTheUnpaintedOnes) {
    const auto plain = make<Box>([](Box& box) { box.at = {0, 0, 2}; });
    const auto red = make<Box>([](Box& box) { box.color = colors::kRed; });
    Group group;
    group.parts = {plain, red};
    group.color = colors::kBlue;
    group.turn = {0, 90, 0};
    group.copies = 2;
    group.step = {0, 10, 0};

    // The turn carries the part at z = 2 to x = 2, so it reaches 2.5, and the second copy, 10
    // higher, reaches 10.5.
    EXPECT_NEAR(glm::distance(group.bounds().max, Vec3(2.5f, 10.5f, 0.5f)), 0, 1e-4f);
    const Geometry& geometry = group.geometry();
    for (size_t i = 0; i < geometry.positions.size(); ++i) {
        // Beyond x = 1 there is only the unpainted box, which takes the group's blue; the red one
        // stays around the origin.
        EXPECT_EQ(geometry.colors[i], geometry.positions[i].x > 1 ? colors::kBlue : colors::kRed);
    }
    EXPECT_EQ(plain->geometry().colors.front(), colors::kWhite) << "the group must not change a shared part";
}

TEST(Shapes, AGroupSortsItsTrianglesBySlotAndGivesItsOwnOnlyToThoseWithout) {
    constexpr size_t kBoxTriangles = 12;
    const auto panel = make<Box>([](Box& box) {
        box.at = {0, 5, 0};
        box.slot = 2;
    });
    const auto plain = make<Box>([](Box&) {});
    const auto inner = make<Group>([&](Group& group) {
        group.parts = {plain};
        group.slot = 1;
    });
    Group group;
    // The panel comes first though its slot is the highest, so the expected order can come only
    // from sorting. The plain box is used twice, once directly and once through the inner group.
    group.parts = {panel, plain, inner};

    const Geometry& geometry = group.geometry();
    ASSERT_EQ(geometry.indices.size(), 3 * 3 * kBoxTriangles);
    // Slot 0 holds the plain box, slot 1 the inner group's, and slot 2 the panel, raised above the others.
    EXPECT_EQ(geometry.slotStarts, (std::vector<uint32_t>{3 * kBoxTriangles, 6 * kBoxTriangles}));
    for (size_t i = 0; i < geometry.indices.size(); ++i) {
        // The panel spans 4.5 to 5.5 in height and the other boxes end at 0.5, so height tells
        // whose triangle it is.
        EXPECT_EQ(geometry.positions[geometry.indices[i]].y > 1, i >= 6 * kBoxTriangles) << i;
    }
    EXPECT_TRUE(plain->geometry().slotStarts.empty());
}

TEST(Painting, LaysMarksOverEachOtherWithSmoothEdges) {
    Painting painting;
    painting.size = {16, 16};
    painting.marks = {
        make<RectangleMark>([](RectangleMark& mark) {
            // Spans x from 1.5 to 14.5, so it covers half of pixel column 1 and nothing of column
            // 0; hence the alpha of 128 there.
            mark.at = {8, 8};
            mark.size = {13, 40};
            mark.color = colors::kRed;
        }),
        make<PathMark>([](PathMark& mark) {
            mark.points = {{4, 0}, {12, 0}, {8, 8}};
            mark.filled = true;
            mark.color = colors::kBlue.withAlpha(0.5f);
        }),
        make<PathMark>([](PathMark& mark) {
            mark.points = {{0, 13}, {16, 13}};
            // Clears rows 12 and 13, from y = 12 to 14, through whatever the earlier marks have
            // laid down.
            mark.width = 2;
            mark.erase = true;
        }),
    };
    const Bitmap& bitmap = painting.bitmap();
    EXPECT_EQ(bitmap.at(0, 9).a, 0);
    EXPECT_EQ(bitmap.at(0, 9).r, 255) << "clear pixels beside an edge carry its colour";
    EXPECT_NEAR(bitmap.at(1, 9).a, 128, 1);
    EXPECT_EQ(bitmap.at(8, 9).a, 255);
    EXPECT_NEAR(bitmap.at(8, 2).b, 128, 1);
    EXPECT_EQ(bitmap.at(3, 2).b, 0);
    EXPECT_EQ(bitmap.at(8, 12).a, 0);
}

}  // namespace
}  // namespace render
