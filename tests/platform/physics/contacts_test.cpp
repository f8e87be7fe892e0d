/*
 * Checks which contact events reach which listeners, in what order and with what data. A small
 * listener component writes each event as a word and the name of the other collider's object, and
 * take() hands over the list and empties it. A test arranges colliders, runs a few physics steps
 * and compares the list. As the lists are compared whole, a missing, extra or misplaced event
 * fails the test, and so the exact number of steps matters.
 */
#include "platform/physics/physics_test.h"

using physics::Body;
using physics::Collider;
using physics::Collision;
using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down the contacts of its object.
class ContactLog : public Component, public physics::ContactListener {
public:
    /// What it heard since it was last asked.
    std::vector<std::string> take() { return std::exchange(heard_, {}); }

    // Optional; lets a test change the scene from inside an event.
    std::function<void(Collider&)> whenEntered;
    Vec3 impactVelocity;
    physics::ContactPoint impact;

private:
    void note(const std::string& what, const Collider& other) { heard_.push_back(what + " " + other.object().name()); }
    void onTriggerEnter(Collider& other) override {
        note("enter", other);
        // Called after the note is written, so the event is on record even if the callback hides
        // this object.
        if (whenEntered) whenEntered(other);
    }
    void onTriggerStay(Collider& other) override { note("stay", other); }
    void onTriggerExit(Collider& other) override { note("exit", other); }
    void onCollisionEnter(const Collision& collision) override {
        note("hit", collision.other);
        impactVelocity = collision.relativeVelocity;
        // Needs at least one contact point; a later hit overwrites both values.
        impact = collision.points.front();
    }
    void onCollisionStay(const Collision& collision) override { note("touch", collision.other); }
    void onCollisionExit(const Collision& collision) override { note("part", collision.other); }

    std::vector<std::string> heard_;

    DESCRIBED(ContactLog);
};

COMPONENT(ContactLog, Component) {}

using ContactsTest = PhysicsTest;

namespace {
const std::string kKinematic = "physics.Body { kinematic = true }";
}

// The body has no collider of its own and hears of the contacts of its child Part. The first step
// gives the enter and the second the stay; after the move the first gives the exit and the second
// nothing.
TEST_F(ContactsTest, TriggersTellBothSidesAndTheBodyEvenWhenDisabled) {
    const Ref<ContactLog> zone = trigger("Zone", math::kZero, Vec3(4))->add<ContactLog>();
    const Ref<Object> body = build("object { " + kKinematic + " }");
    const Ref<ContactLog> onBody = body->add<ContactLog>();
    const Ref<ContactLog> onPart = box("Part", math::kZero, Vec3(1))->add<ContactLog>();
    onPart->object().setParent(body);
    onBody->setEnabled(false);
    steps(2);
    body->setPosition({100, 0, 0});
    steps(2);
    EXPECT_THAT(zone->take(), ElementsAre("enter Part", "stay Part", "exit Part"));
    EXPECT_THAT(onPart->take(), ElementsAre("enter Zone", "stay Zone", "exit Zone"));
    EXPECT_THAT(onBody->take(), ElementsAre("enter Zone", "stay Zone", "exit Zone"));
}

TEST_F(ContactsTest, TriggersNeedABodyOnOneSideAndNeverReportWithinOne) {
    const Ref<ContactLog> zone = trigger("Zone", math::kZero, Vec3(4))->add<ContactLog>();
    // Overlaps the zone, but neither of them has a body, so nothing may be reported.
    box("Static", math::kZero, Vec3(1));
    steps(1);
    EXPECT_THAT(zone->take(), IsEmpty());
    const Ref<Object> sensor = trigger("Sensor", math::kZero, Vec3(1), kKinematic);
    steps(1);
    EXPECT_THAT(zone->take(), ElementsAre("enter Sensor"));
    // Once the zone belongs to the sensor's body it could meet this box, which would add events to
    // the list.
    hide(named("Static"));
    // Both triggers are now parts of one body: the contact ends with a single exit and does not
    // begin again.
    zone->object().setParent(sensor);
    steps(3);
    EXPECT_THAT(zone->take(), ElementsAre("exit Sensor"));
}

TEST_F(ContactsTest, ShowingGivesAFreshEnterAndHidingOrDestroyingNoExit) {
    const Ref<ContactLog> log = ball(math::kZero)->object().add<ContactLog>();
    const Ref<Object> zone = trigger("Zone", math::kZero, Vec3(4));
    steps(1);
    // Hidden and shown between two steps, the zone is entered afresh without an exit in between.
    restart(zone);
    steps(1);
    hide(zone);
    steps(1);
    show(zone);
    steps(1);
    destroyNow(zone);
    steps(1);
    EXPECT_THAT(log->take(), ElementsAre("enter Zone", "enter Zone", "enter Zone"));
}

TEST_F(ContactsTest, AColliderSwitchedOffInACallReportsNoMore) {
    const Ref<ContactLog> coin = trigger("Coin", math::kZero, Vec3(4))->add<ContactLog>();
    // Both balls touch the coin in the same step. The first event hides it, so the second must be
    // dropped for both sides.
    coin->whenEntered = [&](Collider&) { hide(coin->object()); };
    const Ref<ContactLog> first = ball({-1, 0, 0})->object().add<ContactLog>();
    const Ref<ContactLog> second = ball({1, 0, 0})->object().add<ContactLog>();
    steps(2);
    EXPECT_THAT(coin->take(), ElementsAre("enter Ball"));
    // Either ball may come first, so only the sum is checked.
    EXPECT_EQ(first->take().size() + second->take().size(), 1U);
}

TEST_F(ContactsTest, CollisionsGiveThePointAndTheVelocityBeforeTheImpact) {
    const Ref<ContactLog> floor = ground()->add<ContactLog>();
    const Ref<Body> body = ball({3, 0.8f, 0});
    const Ref<ContactLog> log = body->object().add<ContactLog>();
    // 50 m/s is 1 m in a step, more than the 0.3 m between the ball and the floor.
    body->velocity = {0, -50, 0};
    steps(3);
    body->object().moveBy({0, 5, 0});
    steps(2);
    EXPECT_THAT(log->take(), ElementsAre("hit Ground", "touch Ground", "part Ground"));
    // The velocity of the other side minus its own, taken before the impact: 0 - (-50) = 50.
    EXPECT_THAT(log->impactVelocity, IsNear(Vec3(0, 50, 0), 1e-3f));
    EXPECT_THAT(log->impact.point, IsNear(Vec3(3, 0, 0), 0.01f));
    EXPECT_THAT(log->impact.normal, IsNear(math::kUp, 1e-3f));
    // The normal points towards the listener, so the floor gets the opposite of what the ball
    // gets.
    EXPECT_THAT(floor->impact.normal, IsNear(-math::kUp, 1e-3f));
}

TEST_F(ContactsTest, LayersAndTheTriggerSwitchChangeAtRunTime) {
    const Ref<Object> gate = box("Gate", {0, 0, 1}, Vec3(1), "layer = 'UI'");
    // Overlaps the gate's near face, at z = 0.5, by 5 mm: enough to touch, with little to push
    // apart.
    const Ref<ContactLog> log = ball({0, 0, 0.005f})->object().add<ContactLog>();
    log->object().setLayer(layers::index("Player"));
    steps(2);
    // These two layers ignore each other, so the overlap goes unreported until the gate changes
    // its layer.
    EXPECT_THAT(log->take(), IsEmpty());
    gate->setLayer(layers::kDefault);
    steps(1);
    gate->get<Collider>()->isTrigger = true;
    steps(1);
    // Turning into a trigger ends the collision and begins a trigger contact within one step.
    EXPECT_THAT(log->take(), ElementsAre("hit Gate", "part Gate", "enter Gate"));
}

TEST_F(ContactsTest, ThinTriggersCatchWhatFliesThroughButNotWhatIsPutBeyond) {
    const Ref<ContactLog> line = trigger("Line", {0, 0, 10}, {50, 50, 0.02f})->add<ContactLog>();
    // At 300 m/s the ball covers 6 m in a step, from z = 6 to 12, and is never inside the 0.02 m
    // thick trigger at the end of one. Enter and exit must come from the path between.
    ball(math::kZero, 0.05f)->velocity = {0, 0, 300};
    const Ref<Object> jumper = box("Jumper", {5, 0, 0}, Vec3(0.1f), kKinematic);
    const Ref<Object> dart =
        trigger("Dart", {-5, 0, 0}, Vec3(0.1f), "physics.Body { kinematic = true, sweepsTransformMoves = true }");
    steps(4);
    jumper->moveBy({0, 0, 20});
    // Both objects jump over the trigger by a transform write. Only the one that asks for its
    // moves to be swept is reported; the other counts as put down beyond.
    dart->moveBy({0, 0, 20});
    steps(2);
    EXPECT_THAT(line->take(), ElementsAre("enter Ball", "exit Ball", "enter Dart", "exit Dart"));
}
