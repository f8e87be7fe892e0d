/*
 * Places boxes, balls and scaled shapes along the z axis and checks what casts, overlap tests and
 * the walk over static shapes report about them. Most expected distances follow from the geometry:
 * the near face of the target minus the reach of the cast shape. Each test builds its own scene
 * and queries it directly; only the test with a moving body needs physics steps in between. The
 * two helpers turn hits into names, so that a failure shows which object was met.
 */
#include "platform/physics/queries.h"

#include "platform/physics/physics_test.h"

using namespace physics;
using math::kForward;
using math::kZero;
using testing::ElementsAre;
using QueriesTest = PhysicsTest;

namespace {

// The hit is tested before its object is asked for, so a miss compares as a plain word.
std::string nameOf(const Hit& hit) { return hit ? hit.object()->name() : "nothing"; }

std::vector<std::string> namesOf(const List<Hit>& hits) {
    std::vector<std::string> names;
    for (const Hit& hit : hits) names.push_back(nameOf(hit));
    return names;
}

}  // namespace

// Scale 2 makes each shape reach 1 from its centre at z = 10, so the near side lies at 9. The
// sphere's centre stops its radius short, at 8.5. The capsule already reaches 1 + 0.5 ahead of its
// start, which leaves 7.5. The direction {0, 0, 3} still gives 9, so its length does not scale the
// distance.
TEST_F(QueriesTest, EveryCastMeasuresEveryScaledShape) {
    for (const char* collider : {"BoxCollider {}", "SphereCollider {}", "CapsuleCollider { axis = 'X' }"}) {
        SCOPED_TRACE(collider);
        const Ref<Object> target =
            build(fmt::format("object {{ position = {{ 0, 0, 10 }}, scale = 2, physics.{} }}", collider));
        const std::pair<Hit, float> casts[] = {{raycast(kZero, {0, 0, 3}), 9},
                                               {linecast(kZero, {0, 0, 9.5f}), 9},
                                               {sphereCast(kZero, 0.5f, kForward, 20), 8.5f},
                                               {capsuleCast(kZero, kForward, 0.5f, kForward), 7.5f}};
        for (const auto& [hit, distance] : casts) {
            EXPECT_NEAR(hit.distance, distance, 2e-3);
            EXPECT_THAT(hit.point, IsNear(Vec3(0, 0, 9), 2e-3f));
            EXPECT_THAT(hit.normal, IsNear(-kForward, 2e-3f));
        }
        // Four misses: a ray that ends 0.1 short, a ray without direction, a sphere whose
        // underside passes at y = 1.1 over a top at 1, and a ray that starts inside the shape.
        EXPECT_FALSE(raycast(kZero, kForward, 8.9f));
        EXPECT_FALSE(raycast(kZero, kZero));
        EXPECT_FALSE(sphereCast({0, 1.6f, 0}, 0.5f, kForward));
        EXPECT_FALSE(raycast({0, 0, 9.5f}, kForward));
        // The next collider is built at the same place, so this one has to be gone first.
        destroyNow(target);
    }
}

// Far is made before Near, so the expected order comes from distance and not from creation. The
// last cast has length 0 and finds just the box around its start.
TEST_F(QueriesTest, OnlyTheAllHitsSphereCastSeesWhatItStartsIn) {
    box("Far", {0, 0, 9}, Vec3(1));
    box("Around", kZero, Vec3(2));
    box("Near", {0, 0, 5}, Vec3(1));
    EXPECT_EQ(nameOf(sphereCast(kZero, 0.2f, kForward)), "Near");
    EXPECT_THAT(namesOf(raycastAll(kZero, kForward)), ElementsAre("Near", "Far"));
    EXPECT_THAT(namesOf(sphereCastAll(kZero, 0.2f, kForward)), ElementsAre("Around", "Near", "Far"));
    EXPECT_THAT(namesOf(sphereCastAll(kZero, 0.2f, kForward, 0)), ElementsAre("Around"));
}

// The objects stand in a row, so the name that comes back tells which ones the filter let the ray
// pass. The empty filter skips the IgnoreRay layer but stops at triggers. The last case still hits
// triggers, yet passes Zone because Zone is given as the object to leave out.
TEST_F(QueriesTest, FiltersChooseLayersTriggersAndOwners) {
    box("Unseen", {0, 0, 2}, Vec3(1), "layer = 'IgnoreRay'");
    const Ref<Object> zone = trigger("Zone", {0, 0, 4}, Vec3(1));
    box("Wall", {0, 0, 6}, Vec3(1));
    box("Enemy", {0, 0, 8}, Vec3(1), "layer = 'Enemy'");
    const std::pair<Filter, const char*> cases[] = {{{}, "Zone"},
                                                    {LayerMask::all(), "Unseen"},
                                                    {LayerMask::of({"Enemy"}), "Enemy"},
                                                    {{kDefaultLayers, Triggers::Skip}, "Wall"},
                                                    {{kDefaultLayers, Triggers::Hit, zone.get()}, "Wall"}};
    for (const auto& [filter, name] : cases) EXPECT_EQ(nameOf(raycast(kZero, kForward, 20, filter)), name);
}

// The near face goes from 5 - 1 = 4 to 104 with the parent, then to 105 - 5 = 100 with the larger
// size. No step runs in between, so the queries themselves have to pick up each change.
TEST_F(QueriesTest, ChangesAreSeenWithoutAStep) {
    const Ref<Object> parent = Object::create("Parent");
    const Ref<Object> wall = box("Wall", {0, 0, 5}, Vec3(2));
    wall->setParent(parent);
    EXPECT_FLOAT_EQ(raycast(kZero, kForward).distance, 4);
    parent->moveBy({0, 0, 100});
    EXPECT_FLOAT_EQ(raycast(kZero, kForward).distance, 104);
    wall->get<BoxCollider>()->setSize(Vec3(10));
    EXPECT_FLOAT_EQ(raycast(kZero, kForward).distance, 100);
    hide(parent);
    EXPECT_FALSE(raycast(kZero, kForward));
}

// The colliders of a moving body follow it, also when one of them moves after the body has written its transform.
TEST_F(QueriesTest, CollidersOfAMovingBodyAreSeenWhereTheyAre) {
    const Ref<Body> car = buildWith<Body>(
        "object { name = 'Car', physics.Body { useGravity = false }, "
        "object { name = 'Part', position = { 0, 0, 5 }, physics.BoxCollider { size = { 2, 2, 2 } } } }");
    car->velocity = {0, 0, 10};
    steps(2);
    const Vec3 start{0, 0, -10};
    const float before = raycast(start, kForward).distance;
    constexpr float kStepTravel = 10 * timing::kPhysicsStep;
    steps(1);
    // Moves the part 15 further along z than its built place, between two steps. The next ray must
    // see both the step's travel and this shift, and the step after it must not undo the shift.
    car->object().child(0)->setLocalPosition({0, 0, 20});
    EXPECT_NEAR(raycast(start, kForward).distance, before + kStepTravel + 15, 1e-3);
    steps(1);
    EXPECT_NEAR(raycast(start, kForward).distance, before + 2 * kStepTravel + 15, 1e-3);
}

// Turned by 45 degrees, the box reaches 1.414 along x and z. The place (1.2, 0, 1.2) is within
// those bounds but lies 1.697 out along the diagonal, where the face is at 1, so nothing touches.
// The place (1.5, 0, 0) is only 0.086 from a corner.
TEST_F(QueriesTest, OverlapsUseTheTrueShapeNotItsBounds) {
    const Ref<Object> diamond = box("Diamond", kZero, Vec3(2), "rotation = { 0, 45, 0 }");
    EXPECT_THAT(diamond->get<Collider>()->bounds().extents(), IsNear(Vec3(1.414f, 1, 1.414f), 1e-2f));
    for (const auto& [place, count] : {std::pair{Vec3(1.2f, 0, 1.2f), 0}, {Vec3(1.5f, 0, 0), 1}}) {
        EXPECT_EQ(overlapSphere(place, 0.2f).count(), count);
        EXPECT_EQ(overlapBox(place, Vec3(0.2f)).count(), count);
        EXPECT_EQ(overlapCapsule(place - math::kUp * 5.0f, place + math::kUp * 5.0f, 0.2f).count(), count);
    }
}

// One call with 36 corners is the Wall alone: 12 triangles of 3 corners each. Zone and the ball
// share its place but are left out as a trigger and a body, and Far lies outside the bounds, which
// end at 8.
TEST_F(QueriesTest, StaticShapesLeaveOutBodiesTriggersAndWhatIsFar) {
    box("Wall", kZero, Vec3(2));
    box("Far", {50, 0, 0}, Vec3(2));
    trigger("Zone", kZero, Vec3(2));
    ball(kZero);
    std::vector<std::size_t> cornerCounts;
    forEachStaticShape(Bounds::around(kZero, Vec3(16)), LayerMask::all(),
                       [&](std::span<const Vec3> corners, bool) { cornerCounts.push_back(corners.size()); });
    EXPECT_THAT(cornerCounts, ElementsAre(36U));
}
