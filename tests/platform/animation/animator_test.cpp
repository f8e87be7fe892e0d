/*
 * Builds small scenes from content text, steps them frame by frame and compares the result with
 * numbers worked out by hand. The text is a shared prelude plus a graph or a clip player. Two
 * child objects show the pose through their x position, while a probe gathers events in a string.
 * A frame is a sixtieth of a second and the prelude's clips last one second, so a pose follows
 * from the frame count. Each build replaces the fixture's object, animator and probe, so a test
 * that needs the former object must keep its own reference.
 */
#include "platform/animation/animator.h"

#include "platform/animation/clip_player.h"
#include "support/game_test.h"

/// Notes the events it gets, and has fields to animate.
class AnimationProbe : public Component {
public:
    float level = 0;
    Color paint;
    std::string heard;

    void Note(const std::string& text) { heard += text; }
    void NoteObject(Ref<Object> object) { heard += object->name(); }
    // Destroys the probe's own object in the middle of an event, while the animator may still have
    // events of the same moment to send.
    void Vanish() { destroyNow(object()); }
    DESCRIBED(AnimationProbe);
};

COMPONENT(AnimationProbe, Component) {
    FIELDS(level, paint);
    OPERATIONS(Note, NoteObject, Vanish);
}

/// Adds up the root motion that it is handed.
class RootMotionProbe : public Component, public anim::RootMotionListener {
public:
    Vec3 total;

    // The call carries no amount, so the step is read from the animator on the same object.
    void onRootMotion() override { total += sibling<anim::Animator>()->deltaPosition(); }
    DESCRIBED(RootMotionProbe);
};

COMPONENT(RootMotionProbe, Component) {}

/// Tells the probe that its state is over.
class ExitProbe : public anim::StateHook {
public:
    void onStateExit(anim::Animator& animator) override { animator.object().send("Note", "exit"); }
    DESCRIBED_DATA(ExitProbe);
};

ASSET(ExitProbe, anim::StateHook) {}

namespace {

/// `at(x)` is a one-second clip that holds the objects A and B at that x.
const std::string kPrelude = R"(
    local clip, graph = require "art.animation.clip", require "art.animation.graph"
    local function at(x, more)
      local held = { ["A:position"] = { x, 0, 0 }, ["B:position"] = { x, 0, 0 } }
      return clip.new(clip.with({ length = 1, { 0, held } }, more or {}))
    end
)";

/// An animator on an object with two children and a probe that hears its events.
class AnimatorTest : public GameTest {
protected:
    // The prelude and the object form one chunk of text, so `components` can use the prelude's
    // locals `at`, `clip` and `graph`.
    void buildAround(const std::string& components) {
        root = build(kPrelude + "return object { object { name = 'A' }, object { name = 'B' }, AnimationProbe {}, " +
                     components + " }");
        animator = root->get<anim::Animator>();
        probe = root->get<AnimationProbe>();
    }
    void buildGraph(const std::string& graph, const std::string& others = "") {
        buildAround("anim.Animator { applyRootMotion = true, graph = graph.new { " + graph + " } }, " + others);
    }
    // The position is local to the root, so root motion does not disturb it.
    float x(const char* name = "A") const { return root->findChild(name)->localPosition().x; }

    Ref<Object> root;
    Ref<anim::Animator> animator;
    Ref<AnimationProbe> probe;
};

TEST_F(AnimatorTest, AFadeMixesPosesAndKeepsTheSourceCurrentUntilItEnds) {
    buildGraph("{ 'Idle', at(0) }, { 'Climb.Jump', at(10) }");
    animator->crossFade("Jump", 0.5f);
    // Fifteen frames are 0.25 s, half of the fade, so x is halfway between 0 and 10.
    stepFrames(15);
    EXPECT_NEAR(x(), 5, 0.01f);
    EXPECT_TRUE(animator->inTransition());
    EXPECT_TRUE(animator->state().isNamed("Idle"));

    // The fade back starts from the mixed pose at 5. One frame is a thirtieth of it, about 0.17 at
    // an even pace, so a restart from 0 or 10 would break the limit of 0.2.
    animator->crossFade("Idle", 0.5f);
    stepFrames();
    EXPECT_NEAR(x(), 5, 0.2f) << "an interrupted fade must not jump";

    animator->play("Jump", 0, 0);
    stepSeconds(2);
    // Normalised time counts on past the end of a clip that does not loop: two seconds of a
    // one-second clip give 2.
    EXPECT_NEAR(animator->state().normalizedTime, 2, 0.01f);
    for (const char* name : {"Jump", "Climb.Jump", "Base Layer.Climb.Jump"}) {
        EXPECT_TRUE(animator->state().isNamed(name)) << name;
    }
    // A name has to match whole dotted parts up to the last one, so a fragment, a group alone or a
    // missing dot fails.
    for (const char* name : {"ump", "Climb", "Base Layer.ClimbJump"}) EXPECT_FALSE(animator->state().isNamed(name));
}

TEST_F(AnimatorTest, ATriggerWaitsForItsTransitionAndAFinalStateHasNoWayOut) {
    buildGraph(R"(parameters = { Ready = false }, triggers = { 'Hit', 'Die' }, { 'Idle', at(0) },
        { 'Hit', at(1), on = 'Hit and Ready', hooks = { ExitProbe {} } }, { 'Dead', at(2), on = 'Die', final = true })");
    // The trigger stays set while Ready is false, and is used up once the transition is taken.
    animator->setTrigger("Hit");
    stepSeconds(0.5f);
    EXPECT_EQ(animator->stateName(), "Idle");
    animator->setBool("Ready", true);
    stepSeconds(0.5f);
    EXPECT_EQ(animator->stateName(), "Hit");
    EXPECT_FALSE(animator->getBool("Hit"));
    EXPECT_EQ(probe->heard, "");
    // Hit names no next state and is not final, so it gives way to Idle after its one-second clip,
    // and the hook then reports the exit.
    stepSeconds(1);
    EXPECT_EQ(animator->stateName(), "Idle");
    EXPECT_EQ(probe->heard, "exit");

    animator->setTrigger("Die");
    stepFrames();
    // Ready is still true, so this trigger would lead to Hit from a state that is not final.
    animator->setTrigger("Hit");
    stepSeconds(3);
    EXPECT_EQ(animator->stateName(), "Dead");
}

TEST_F(AnimatorTest, HidingResetsAndDisablingOnlyFreezes) {
    // With a fade of 0 a single frame shows the whole pose of Work.
    buildGraph("parameters = { Step = 0 }, { 'Idle', at(0) }, { 'Work', at(4), during = 'Step == 2', fade = 0 }");
    animator->setInt("Step", 2);
    // Setting a parameter that the graph does not declare must do no harm.
    animator->setInt("Unknown", 2);
    stepFrames();
    animator->setEnabled(false);
    // Had time run on while disabled, the normalised time would be near 1 instead of a frame or
    // two.
    stepSeconds(1);
    animator->setEnabled(true);
    EXPECT_EQ(x(), 4);
    EXPECT_LT(animator->state().normalizedTime, 0.1f);

    restart(root);
    EXPECT_EQ(animator->getInt("Step"), 0);
    EXPECT_EQ(x(), 0);

    hide(root);
    // The reset comes with hiding and not with showing, so a value set in between survives and
    // leads to Work.
    animator->setInt("Step", 2);
    show(root);
    stepFrames();
    EXPECT_EQ(x(), 4);
}

TEST_F(AnimatorTest, BlendsWeighTheirClips) {
    buildGraph(R"(parameters = { X = 0, Y = 0 }, { 'Line', blend = 'X', { 0, at(0) }, { 1, at(10) }, { 3, at(50) } },
        { 'Plane', blend = { 'X', 'Y' }, { 0, 0, at(0) }, { 1, 0, at(10) }, { -1, 0, at(-10) }, { 0, 1, at(100) } })");
    struct Case {
        const char* state;
        float x, y, expected;
    };
    // On the line, 2 lies midway between the points 1 and 3, giving (10 + 50) / 2 = 30, while -1
    // and 9 stop at the end points. On the plane, (2, 2) lies outside the points and shares its
    // weight equally between (1, 0) and (0, 1), giving (10 + 100) / 2 = 55.
    for (const Case& c :
         {Case{"Line", -1, 0, 0}, Case{"Line", 0.5f, 0, 5}, Case{"Line", 2, 0, 30}, Case{"Line", 9, 0, 50},
          Case{"Plane", 0, 0, 0}, Case{"Plane", -0.5f, 0, -5}, Case{"Plane", 0, 2, 100}, Case{"Plane", 2, 2, 55}}) {
        animator->play(c.state);
        animator->setFloat("X", c.x);
        animator->setFloat("Y", c.y);
        stepFrames();
        EXPECT_NEAR(x(), c.expected, 0.01f) << c.state << ' ' << c.x << ' ' << c.y;
    }
}

TEST_F(AnimatorTest, AnUpperLayerCoversItsMaskByItsWeight) {
    buildGraph("{ 'Idle', at(2) }, layers = { { layer = 'Upper', mask = { 'B' }, { 'None' }, { 'Wave', at(10) } } }");
    // The state None has no clip, so the upper layer leaves B at the base layer's 2.
    stepFrames();
    EXPECT_EQ(x("B"), 2);
    animator->play("Wave");
    // Half the weight takes B from 2 halfway to 10, which is 6. A stays at 2 although the clip
    // moves it too, because the mask leaves it out.
    animator->setLayerWeight(animator->layerIndex("Upper"), 0.5f);
    stepFrames();
    EXPECT_EQ(x("A"), 2);
    EXPECT_EQ(x("B"), 6);
}

TEST_F(AnimatorTest, NoEventIsSkippedOrDoubled) {
    buildGraph(R"({ 'Loop', at(0, { loop = true, events = { { 0, 'Note', 'a' }, { 0.5, 'Note', 'b' } } }) },
        { 'Once', at(0, { events = { { 1, 'NoteObject', object = 'B' } } }), next = 'Last', exit = 0.5 },
        { 'Last', at(0, { events = { { 0.9, 'Vanish' }, { 0.9, 'Note', 'late' } } }) })");
    // One frame now covers 156 / 60 = 2.6 loops, which pass the events at 0, 0.5, 1, 1.5, 2 and
    // 2.5.
    animator->speed = 156;
    stepFrames();
    EXPECT_EQ(probe->heard, "ababab");

    animator->speed = 1;
    probe->heard = "";
    animator->play("Once");
    // Once is left at 0.5 but its event lies at 1. Last has by then run for half a second, short
    // of its own events at 0.9.
    stepSeconds(1);
    EXPECT_EQ(probe->heard, "B") << "leaving at the exit time still sends the clip's last events";
    stepSeconds(1);
    EXPECT_FALSE(root);
}

TEST_F(AnimatorTest, RootMotionMovesTheObjectUnlessAListenerTakesIt) {
    const std::string walking = "{ 'Walk', at(0, { loop = true, move = { 0, 0, 2 } }) }";
    buildGraph(walking);
    root->setEulerAngles({0, 90, 0});
    // The walk goes 2 forward in each loop, so 2.5 loops make 5, and the turn by 90 degrees points
    // them along x.
    stepSeconds(2.5f);
    EXPECT_LT(math::distance(root->position(), Vec3(5, 0, 0)), 0.01f);

    buildGraph(walking, "RootMotionProbe {}");
    stepSeconds(1);
    // A disabled listener adds nothing more, so the total stays at one second's 2, yet the
    // animator still leaves the object in place.
    root->get<RootMotionProbe>()->setEnabled(false);
    stepSeconds(1);
    EXPECT_EQ(root->position(), Vec3(0));
    EXPECT_NEAR(root->get<RootMotionProbe>()->total.z, 2, 0.01f);
}

TEST_F(AnimatorTest, SwappingTheGraphReleasesWhatTheOldOneAnimated) {
    buildGraph("{ 'Old', at(3) }");
    const Ref<Object> first = root;
    buildGraph("{ 'New', clip.new { { 0, { ['B:position'] = { 7, 0, 0 } } } } }");
    // The new clip moves B alone, so A has to return to the 0 it was built with and not stay at
    // the old graph's 3.
    first->get<anim::Animator>()->graph = animator->graph;
    root = first;
    stepFrames();
    EXPECT_EQ(x("A"), 0);
    EXPECT_EQ(x("B"), 7);
}

TEST_F(AnimatorTest, TheClipPlayerAnimatesFieldsAndHoldsTheLastFrame) {
    buildAround(R"(anim.ClipPlayer { clips = { at(1, { name = 'stand', loop = true }), clip.new { name = 'Start  Rest',
        { 0, { [':AnimationProbe.level'] = 0, [':AnimationProbe.paint'] = '#000000', ['B:active'] = true } },
        { 1, { [':AnimationProbe.level'] = 8, [':AnimationProbe.paint'] = '#FF0000', ['B:active'] = false }, 'linear' },
    } } })");
    const Ref<anim::ClipPlayer> player = root->get<anim::ClipPlayer>();
    // Clip names are matched exactly, with case and both spaces, so this call leaves the first
    // clip playing.
    player->play("start rest");
    EXPECT_EQ(player->clipName(), "stand");

    player->setClipSpeed("Start  Rest", 2);
    for (int frame = 0; frame < 15; ++frame) {
        // Asking again for the clip that is playing must not restart it: 15 frames at double speed
        // reach 0.5, where the level is 4.
        player->play("Start  Rest");
        stepFrames();
    }
    EXPECT_NEAR(probe->level, 4, 0.01f);
    // A boolean has no halfway value, so B keeps the first key's value until the second key is
    // reached.
    EXPECT_TRUE(root->findChild("B")->shown());
    stepSeconds(1);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(probe->paint, colors::kRed);
    EXPECT_FALSE(root->findChild("B")->shown());

    // Showing the object again starts the first clip, stand, which puts A at 1.
    restart(root);
    EXPECT_EQ(x(), 1);
}

TEST_F(AnimatorTest, FaultyContentIsRejected) {
    // The faults are in turn an unknown next state, an undeclared condition, an unknown operation,
    // an event past the clip's end and an unknown field. Each must surface while the graph is
    // built, before anything plays.
    for (const char* graph :
         {"{ 'A', at(0), next = 'Nowhere' }", "{ 'A', at(0) }, { 'B', at(0), on = 'Undeclared' }",
          "{ 'A', at(0, { events = { { 0, 'NoSuchOperation' } } }) }", "{ 'A', at(0, { events = { { 2, 'Note' } } }) }",
          "{ 'A', clip.new { { 0, { [':AnimationProbe.nothing'] = 1 } } } }"}) {
        EXPECT_THROW(buildGraph(graph), Error) << graph;
    }
}

}  // namespace
