/*
 * Checks 2D colliders and bodies: the overlap messages between a trigger and the parts of a turned
 * tile, the search for the collider at a point, and impulses on a body. The listener component
 * writes its messages into one string, so their order can be compared as well as their number.
 */
#include "platform/physics2d/body.h"
#include "platform/physics2d/colliders.h"
#include "support/game_test.h"

/// Notes the 2D overlaps of its object as "+Other" and "-Other".
class OverlapNotes : public Component, public physics2d::TriggerListener {
public:
    std::string notes;

private:
    void onTriggerEnter2d(physics2d::Collider& other) override { notes += "+" + other.object().name(); }
    void onTriggerExit2d(physics2d::Collider& other) override { notes += "-" + other.object().name(); }

    DESCRIBED(OverlapNotes);
};

COMPONENT(OverlapNotes, Component) {}

using Plane = GameTest;

// Scale 2 puts Right at (2, 0), on the probe, and Top at (0, 2). A turn by -90 degrees brings Top
// to (2, 0) and Right to (0, -2). Refreshing the contacts then reports the exit before the enter,
// without a frame passing.
TEST_F(Plane, ExitsComeBeforeEntersAndFollowTheParentsTurnAndScale) {
    const auto probe = buildWith<OverlapNotes>(R"({
        object { position = { 2, 0, 0 }, physics2d.CircleCollider { radius = 0.1, isTrigger = true }, OverlapNotes {} },
        object { name = "Tile", scale = 2,
          object { name = "Top", position = { 0, 1, 0 }, physics2d.BoxCollider { size = { 0.1, 0.1 } } },
          object { name = "Right", position = { 1, 0, 0 }, physics2d.BoxCollider { size = { 0.1, 0.1 } } } } })");
    stepFrames(2);
    EXPECT_EQ(probe->notes, "+Right");

    named("Tile")->setEulerAngles({0, 0, -90});
    physics2d::refreshContacts();
    EXPECT_EQ(probe->notes, "+Right-Right+Top");

    // Hiding a collider that is being touched adds no exit note.
    hide(named("Top"));
    stepFrames(2);
    EXPECT_EQ(probe->notes, "+Right-Right+Top");
}

// Both shapes cover (0.65, 0), and Diamond wins with z = 0 against 1. The point (0.45, 0.45) is
// 0.64 out along the diagonal, past Diamond's side at 0.5 though within its bounds, so Cell is
// found behind it.
TEST_F(Plane, APointFindsTheNearestTurnedShape) {
    build(R"({ object { name = "Cell", position = { 0, 0, 1 }, physics2d.BoxCollider { size = { 2, 2 } } },
               object { name = "Diamond", rotation = { 0, 0, 45 }, physics2d.BoxCollider { size = { 1, 1 } } } })");
    EXPECT_EQ(physics2d::colliderAt({0.65f, 0})->object().name(), "Diamond");
    EXPECT_EQ(physics2d::colliderAt({0.45f, 0.45f})->object().name(), "Cell");
    EXPECT_FALSE(physics2d::colliderAt({1.1f, 0}));
}

TEST_F(Plane, ABodyFliesOnlyOnceItIsNoLongerKinematic) {
    const auto body = buildWith<physics2d::Body>("object { physics2d.Body { kinematic = true, mass = 2 } }");
    // Must be lost, not stored: kept until the body is freed, it would add 25 to the speed. The
    // later impulse gives 4 / 2 = 2.
    body->addImpulse({50, 0});
    body->kinematic = false;
    body->addImpulse({4, 0});
    stepSeconds(1);
    EXPECT_NEAR(body->object().position().x, 2, 0.01f);
    EXPECT_NEAR(body->object().position().y, -4.9f, 0.15f);
}
