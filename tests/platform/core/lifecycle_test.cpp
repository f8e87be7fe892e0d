/*
 * Builds small object trees with probes, steps frames, and compares the shared journal with the
 * exact order of calls expected. Since reading the journal with Probe::take also empties it, each
 * expectation covers only what happened since the one before. Besides the order of calls, the
 * tests cover absent references, copies of templates, scene loading, parents and tag searches.
 */
#include <gmock/gmock.h>

#include "platform/core/probe.h"
#include "support/game_test.h"

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

using Lifecycle = GameTest;

TEST_F(Lifecycle, AllCreatesRunBeforeAllEnablesAndStartRunsOnce) {
    const Ref<Object> a = build(R"(object { name = "A",
        object { name = "B", Probe { enabled = false } }, Probe {}, object { name = "C", shown = false, Probe {} } })");
    // B is disabled on a shown object, so it gets create but no enable. C's object is hidden, so
    // its probe gets neither.
    EXPECT_EQ(Probe::take(), "A.create B.create A.enable");
    stepFrames();
    EXPECT_EQ(Probe::take(), "A.start");

    show(a);
    // A is shown already, so the show above adds no entry. The restart gives one disable and one
    // enable, and no second start.
    restart(a);
    stepFrames();
    EXPECT_EQ(Probe::take(), "A.disable A.enable");

    // The object outlives this call until the frame has run, unlike with destroyNow. B gets
    // destroy without disable because it was never enabled, and C gets nothing because it was
    // never created.
    destroy(a);
    EXPECT_TRUE(a);
    stepFrames();
    EXPECT_FALSE(a);
    EXPECT_EQ(Probe::take(), "A.disable A.destroy B.destroy");
}

TEST_F(Lifecycle, CallsMayHideOrDestroyWhatIsBeingWoken) {
    build(R"({ object { name = "A", Probe { whenEnabled = hide(ref "A") }, object { name = "B", Probe {} } },
               object { name = "C", Probe { whenEnabled = call(ref "C", "vanish") }, object { name = "D", Probe {} } } })");
    stepFrames();
    // A hides itself inside its own enable, so B below it is created but never enabled. C destroys
    // its object the same way, so D goes straight from create to destroy.
    EXPECT_EQ(Probe::take(),
              "A.create B.create C.create D.create A.enable A.disable C.enable C.disable C.destroy D.destroy");
}

TEST_F(Lifecycle, AFrameRunsInOrderAndOnlyFrameCallsGoOnAtScaleZero) {
    const auto probe = buildWith<Probe>(R"(object { name = "A", Probe { notesTicks = true } })");
    stepFrames();
    Probe::take();
    // Even with a delay of 0 the call does not run here but inside the next frame, between frame
    // and late.
    probe->callAfter(0, &Probe::ping);
    stepFrames();
    EXPECT_EQ(Probe::take(), "A.step A.frame A.ping A.late");

    // At scale 0 neither the physics step nor the delayed call comes, even with a delay of 0,
    // while frame and late go on.
    timing::setScale(0);
    probe->callAfter(0, &Probe::ping);
    stepFrames(2);
    EXPECT_EQ(Probe::take(), "A.frame A.late A.frame A.late");
}

TEST_F(Lifecycle, AnAbsentReferenceEndsOnlyThatCall) {
    const auto probe = buildWith<Probe>(R"(object { name = "A", shown = false, object { name = "T" },
        Probe { target = ref "T", whenEnabled = { call(ref "A", "useTarget"), call(ref "A", "ping") } } })");
    destroyNow(probe->target);
    // The old reference must stay empty even if the new object moves into the place that T had.
    Object::create("Takes the freed slot");
    EXPECT_FALSE(probe->target);
    // Showing through the empty reference leaves no fault; the list below holds only the one from
    // useTarget.
    show(probe->target);

    show(probe->object());
    // useTarget fails when it reads the name of the absent target, so it writes no entry. The next
    // binding in the same list still runs and gives the ping.
    EXPECT_EQ(Probe::take(), "A.create A.enable A.ping");
    EXPECT_THAT(logging::takeFaults(), ElementsAre(AllOf(HasSubstr("A: Probe"), HasSubstr("useTarget"))));
}

TEST_F(Lifecycle, ACopyRemapsInnerReferencesAndSharesTheRest) {
    const auto holder = buildWith<Probe>(R"(
        local outside = object { name = "Outside" }
        local shell = template { name = "Shell", object { name = "Tip", Probe {} },
          Probe { number = 7, target = outside, friendProbe = ref "Tip", parts = { { anchor = ref "Tip" } },
                  sharedPart = { size = 3 }, asset = ProbeAsset {}, whenEnabled = hide(ref "Tip") } }
        return object { name = "Gun", Probe { target = shell }, outside })");
    const Ref<Probe> original = holder->target->get<Probe>();
    // The template is no part of the scene, so a search by name must not find it.
    EXPECT_FALSE(scenes::find("Shell"));

    const Ref<Object> copy = spawn(holder->target, {1, 2, 3}, math::kNoRotation);
    const Ref<Probe> copied = copy->get<Probe>();
    EXPECT_EQ(copy->name(), "Shell(Clone)");
    EXPECT_EQ(copy->position(), Vec3(1, 2, 3));
    EXPECT_EQ(copied->number, 7);
    // References to Tip lead to the copy's own Tip, while Outside, which lies beyond the template,
    // stays the same object. The asset is shared with the original, but sharedPart becomes a
    // separate record.
    EXPECT_TRUE(copied->target == named("Outside"));
    EXPECT_TRUE(copied->friendProbe == copy->child(0)->get<Probe>());
    EXPECT_TRUE(copied->parts[0].anchor == copy->child(0));
    EXPECT_EQ(copied->asset, original->asset);
    EXPECT_NE(copied->sharedPart, original->sharedPart);
    // The binding that hides Tip ran when the copy was enabled. Its reference was remapped too, so
    // the template's Tip stays shown.
    EXPECT_FALSE(copy->child(0)->shown());
    EXPECT_TRUE(holder->target->child(0)->shown());
}

TEST_F(Lifecycle, ASceneLoadsAtTheFramesEndAndKeepsOnlyWhatWasKept) {
    addScene("One", R"(return scene { object { name = "Kept", Probe {} }, object { name = "A",
        Probe { target = template { name = "Debris", Probe {} }, whenDisabled = call(ref "A", "spawnTarget") } } })");
    addScene("Two", R"(return scene { object { name = "B", Probe {} } })");
    scenes::load("One");
    stepFrames();
    scenes::keep(named("Kept"));
    Probe::take();

    scenes::load("One");
    // The later request replaces the earlier one, so One is not created again, and the current
    // scene changes only when the frame ends.
    scenes::load("Two");
    EXPECT_EQ(scenes::currentName(), "One");
    stepFrames();
    EXPECT_EQ(Probe::take(), "A.disable A.destroy B.create B.enable B.start");
    // The two roots are Kept and B. A spawns a Debris while its scene is being unloaded, and that
    // copy must neither stay behind nor write to the journal.
    EXPECT_EQ(scenes::roots().size(), 2U);

    const auto load = scenes::loadInBackground("One");
    load->mayActivate = false;
    // Ten frames do not bring the load past 0.9 while mayActivate is false. Once it is true, one
    // frame completes it.
    stepFrames(10);
    EXPECT_EQ(load->progress, 0.9f);
    load->mayActivate = true;
    stepFrames();
    EXPECT_TRUE(load->done);
    EXPECT_EQ(scenes::currentName(), "One");
}

TEST_F(Lifecycle, ReparentingKeepsTheWorldPoseAndRefusesACircle) {
    const Ref<Object> parent = build("object { position = { 5, 0, 0 }, rotation = { 0, 90, 0 }, scale = 2 }");
    const Ref<Object> child = build("object { position = { 7, 1, 0 } }");
    child->setParent(parent);
    // The child is 2 along x and 1 up from the parent. The parent's quarter turn makes world x its
    // forward axis, giving (0, 1, 2), and its scale of 2 halves that to (0, 0.5, 1).
    EXPECT_LT(math::distance(child->localPosition(), Vec3(0, 0.5f, 1)), 1e-5f);
    EXPECT_LT(math::distance(child->forward(), math::kForward), 1e-5f);
    EXPECT_EQ(child->worldScale(), math::kOne);
    EXPECT_THROW(parent->setParent(child), Error);

    parent->moveBy(math::kUp);
    EXPECT_NEAR(child->position().y, 2, 1e-5f);
}

TEST_F(Lifecycle, ATagSearchFindsTheActiveOnesInTreeOrder) {
    const auto holder = buildWith<Probe>(R"(object { name = "Root",
        object { name = "A", tag = "Enemy", object { name = "Below", tag = "Enemy" } },
        object { name = "Hidden", shown = false, object { name = "UnderHidden", tag = "Enemy" } },
        object { name = "B", tag = "Enemy" }, object { name = "Other", tag = "Player" },
        Probe { target = template { name = "Mould", tag = "Enemy" } } })");
    const auto names = [](const char* tag) {
        std::vector<std::string> found;
        for (const Ref<Object>& object : scenes::findAllWithTag(tag)) found.push_back(object->name());
        return found;
    };
    // UnderHidden has the tag but lies below a hidden object, and Mould is only a template, so
    // neither counts. A parent comes before its children.
    EXPECT_THAT(names("Enemy"), ElementsAre("A", "Below", "B"));

    named("B")->setSiblingIndex(0);
    named("Other")->setTag("Enemy");
    named("A")->setTag("Untagged");
    spawn(holder->target, {}, math::kNoRotation)->setParent(named("Below"));
    // B now comes first among its siblings. A has lost the tag, but Below keeps its own, and the
    // spawned copy follows Below as its child.
    EXPECT_THAT(names("Enemy"), ElementsAre("B", "Below", "Mould(Clone)", "Other"));
    EXPECT_EQ(scenes::findWithTag("Enemy"), named("B"));

    destroyNow(named("B"));
    named("Below")->setShown(false);
    show(named("Hidden"));
    // Hiding Below takes the spawned copy under it out of the search as well.
    EXPECT_THAT(names("Enemy"), ElementsAre("UnderHidden", "Other"));
    EXPECT_EQ(scenes::findAllWithTag("Untagged").count(), scenes::activeObjects().count() - 2);
}
