/*
 * Drops, shoots and walks bodies against the same block in three forms: box collider, convex hull
 * and triangle mesh. A loop over the kind repeats a scenario for each form, with the app restarted
 * in between so that one run does not stand in the next one's way. The walker is moved either by
 * its velocity or by its transform, and both ways must give the same result. Expected resting
 * places follow from the block's face and the half size or radius of the body.
 */
#include "platform/physics/physics_test.h"
#include "platform/physics/queries.h"
#include "platform/render/mesh.h"

using physics::Body;

namespace {

/// Solid bodies against boxes and mesh colliders.
class SolidsTest : public PhysicsTest {
protected:
    /// A box as a mesh collider.
    static Ref<Object> meshBox(Vec3 position, Vec3 size, bool convex) {
        // The triangles come from a real box, placed 500 up to keep it clear of what a test has
        // already built. Another static shape up there would end up in the mesh too.
        const Ref<Object> model = box("Model", {0, 500, 0}, size);
        render::Geometry geometry;
        physics::forEachStaticShape(Bounds::around({0, 500, 0}, size), LayerMask::all(), [&](auto corners, bool) {
            for (const Vec3& corner : corners) {
                // The index is taken before its position is added, so it is the number of that
                // position. Corners are not shared between triangles. They arrive in world space,
                // and subtracting the model's position makes them local to the new object.
                geometry.indices.push_back(geometry.positions.size());
                geometry.positions.push_back(corner - model->position());
            }
        });
        destroyNow(model);
        const auto mesh = Shared<render::Mesh>::make();
        mesh->setGeometry(geometry);
        const Ref<Object> object = Object::create("Mesh");
        object->setPosition(position);
        object->add<physics::MeshCollider>([&](physics::MeshCollider& collider) {
            collider.setMesh(mesh);
            collider.setConvex(convex);
        });
        return object;
    }

    /// The same block as a box, a hull and a mesh.
    static Ref<Object> block(int kind, Vec3 position, Vec3 size) {
        // Kind 0 is the box, 1 the convex hull and 2 the plain mesh; the tests loop over exactly
        // these.
        return kind == 0 ? box("Block", position, size) : meshBox(position, size, kind == 1);
    }

    // The capsule's centre is at half its height, so the object's position is at the feet and its
    // y reads as the height walked at. Frozen rotation keeps it from tipping over.
    static Ref<Body> walker() {
        return buildWith<Body>(R"(object { physics.Body { mass = 70, frozenRotation = "All" },
            physics.CapsuleCollider { radius = 0.25, height = 1.8, center = { 0, 0.9, 0 } } })");
    }

    /// Walks along z for two seconds and gives the greatest height reached.
    float walk(Body& body, float speed, bool byTransform) {
        // Starts at 0, so sinking below the start height does not show in the result.
        float highest = 0;
        for (int frame = 0; frame < 120; ++frame) {
            if (byTransform) {
                // A sixtieth of the speed in each of 120 frames adds up to two seconds of walking.
                body.object().moveBy({0, 0, speed / 60});
            } else {
                // Only the level part is set. Overwriting y as well would cancel falling, and any
                // rise onto a step.
                body.velocity = {0, body.velocity.y, speed};
            }
            stepFrames();
            highest = std::max(highest, body.object().position().y);
        }
        return highest;
    }
};

}  // namespace

// The floor's top is at 0, and each thing is 1 thick once it lies flat, the capsule on its side
// included, so all centres settle at 0.5.
TEST_F(SolidsTest, EveryShapeComesToRestOnEveryKindOfFloor) {
    for (int kind = 0; kind < 3; ++kind) {
        SCOPED_TRACE(kind);
        restartApp();
        block(kind, {0, -0.5f, 0}, {40, 1, 40});
        const List<Ref<Object>> things = {
            box("Crate", {-6, 2, 1}, Vec3(1), "rotation = { 10, 20, 5 }"), meshBox({-3, 2, 1}, Vec3(1), true),
            build("object { position = { 0, 2, 1 }, physics.SphereCollider {} }"),
            build("object { position = { 4, 2, 1 }, rotation = { 70, 0, 0 }, physics.CapsuleCollider {} }")};
        for (const Ref<Object>& thing : things) thing->add<Body>();
        stepSeconds(4);
        for (const Ref<Object>& thing : things) {
            EXPECT_NEAR(thing->position().y, 0.5f, 0.01) << things.indexOf(thing);
            EXPECT_LT(thing->get<Body>()->speed(), 0.05f) << things.indexOf(thing);
        }
    }
}

// The wall's near face is at 20.3 - 0.025 = 20.275. The car stops half its length before it, near
// 18.275, and the person a radius before it, near 20.025. Unhindered, even the person would cover
// 30 in the 0.6 seconds.
TEST_F(SolidsTest, NothingFastPassesThroughAThinWall) {
    for (int kind = 0; kind < 3; ++kind) {
        SCOPED_TRACE(kind);
        restartApp();
        block(kind, {0, 0, 20.3f}, {40, 40, 0.05f});
        const Ref<Body> bullet = ball({-5, 0, 0}, 0.05f);
        const Ref<Body> car = box("Car", {5, 0, 0}, {2, 1, 4})->add<Body>();
        const Ref<Body> person = walker();
        bullet->velocity = {0, 0, 300};
        car->velocity = {0, 0, 70};
        person->velocity = {0, 0, 50};
        stepSeconds(0.6f);
        EXPECT_NEAR(bullet->object().position().z, 20.2f, 0.1);
        EXPECT_NEAR(car->object().position().z, 18.25f, 0.3);
        EXPECT_NEAR(person->object().position().z, 20, 0.1);
    }
}

// The kerb begins at z = 1 and is 0.12 high, so a peak below 0.14 allows hardly any hop. At speed
// 7.5 the walker must get beyond 14.45 of the 15 possible, so climbing may cost very little way.
TEST_F(SolidsTest, AWalkerStepsOntoAKerbWithoutSlowingOrHopping) {
    for (int kind = 0; kind < 3; ++kind) {
        for (const auto& [speed, byTransform] : {std::pair{1.0f, false}, {7.5f, false}, {1.0f, true}, {7.5f, true}}) {
            SCOPED_TRACE(fmt::format("kind {}, speed {}, by transform {}", kind, speed, byTransform));
            restartApp();
            ground();
            block(kind, {0, 0.06f, 11}, {10, 0.12f, 20});
            const Ref<Body> body = walker();
            EXPECT_LT(walk(*body, speed, byTransform), 0.14f);
            EXPECT_NEAR(body->object().position().y, 0.12f, 0.01);
            EXPECT_GT(body->object().position().z, 1.96f * speed - 0.25f);
        }
    }
}

// The tiles are flush, with tops at 0, so any rise would come from catching on a seam or climbing
// the wall. The wall's face is at z = 10, and the walker's radius of 0.25 stops it at 9.75.
TEST_F(SolidsTest, AWalkerCrossesSeamsSmoothlyAndIsStoppedByALowWall) {
    for (const bool byTransform : {false, true}) {
        restartApp();
        for (int tile = 0; tile < 12; ++tile) box("Tile", {0, -0.5f, tile}, Vec3(1));
        box("Wall", {0, 0.25f, 10.5f}, {4, 0.5f, 1});
        const Ref<Body> body = walker();
        EXPECT_LT(walk(*body, 7.5f, byTransform), 0.005f);
        EXPECT_NEAR(body->object().position().z, 9.75f, 0.2);
    }
}

TEST_F(SolidsTest, FrictionCanBeTakenAwayAtRunTime) {
    // At this height the tilted top is only about 0.002 away from the walker's round foot, so it
    // starts without a noticeable drop.
    box("Slope", {0, -0.55f, 0}, {50, 1, 50}, "rotation = { 20, 0, 0 }");
    const Ref<Body> body = walker();
    stepSeconds(2);
    EXPECT_LT(body->speed(), 0.01f);
    body->sibling<physics::Collider>()->friction = 0;
    stepSeconds(1);
    // Without friction the pull along the slope is 9.81 * sin(20°) = 3.36, gained in one second
    // from rest.
    EXPECT_NEAR(body->speed(), 3.36f, 0.1);
}

TEST_F(SolidsTest, RaysMeetMeshesFromOutsideOnlyAndFollowTheirScale) {
    for (const bool convex : {false, true}) {
        const Ref<Object> object = meshBox(math::kZero, Vec3(2), convex);
        EXPECT_FALSE(physics::raycast(math::kZero, math::kUp));
        // The height becomes 6, so the top is at 3 and the ray from 10 travels 7. The negative x
        // mirrors the mesh, which turns its triangles inside out unless the collider allows for
        // it; the normal must still point up.
        object->setLocalScale({-1, 3, 1});
        const physics::Hit hit = physics::raycast({0, 10, 0}, -math::kUp);
        EXPECT_NEAR(hit.distance, 7, 1e-3);
        EXPECT_THAT(hit.normal, IsNear(math::kUp, 1e-3f));
        // The hull is solid, while the plain mesh is only its surface, and that is at least 1 away
        // from this sphere of 0.5.
        EXPECT_EQ(physics::overlapSphere(math::kZero, 0.5f).count(), convex ? 1 : 0);
        destroyNow(object);
    }
}
