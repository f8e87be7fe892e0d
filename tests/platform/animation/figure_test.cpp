/*
 * Builds whole figures from the shared art content, plays one clip on each and measures bones and
 * parts in world space. Root motion is on, so the distance covered comes from the clip itself. An
 * IK probe on the same object starts disabled, and a test fills in its goals and enables it to
 * steer the hands and head. The tests that go through every look or clip ask the content for the
 * list, so a new entry is covered without a change here.
 */
#include "platform/animation/animator.h"
#include "platform/content/content.h"
#include "platform/render/mesh_renderer.h"
#include "support/game_test.h"

/// Asks for the same goals in every IK pass.
class IkProbe : public Component, public anim::IkListener {
public:
    anim::IkGoals goals;

    void onIk() override { sibling<anim::Animator>()->ik() = goals; }
    DESCRIBED(IkProbe);
};

COMPONENT(IkProbe, Component) {}

namespace {

using anim::Bone;

/// People built on the shared rig and playing one clip, with their hand and foot goals open to the test.
class FigureTest : public GameTest {
protected:
    // The first hole takes `clip`, pasted as a Lua field name after a dot, and the second takes
    // `look` inside quotes. The doubled braces are how fmt writes single ones.
    static Ref<anim::Animator> figure(const std::string& look, const std::string& clip) {
        return buildWith<anim::Animator>(fmt::format(R"(
            local graph = require("art.animation.graph").playing(require("art.people.clips").{})
            return require("art.people").figure("{}", {{
              IkProbe {{ enabled = false }}, anim.Animator {{ applyRootMotion = true, graph = graph }} }}))",
                                                     clip, look));
    }
};

// The foot swings back relative to the body while root motion carries the body forward. The two
// must cancel out for the foot to stay in place in the world.
TEST_F(FigureTest, APlantedFootDoesNotSlide) {
    struct Case {
        const char* look;
        const char* clip;
        float flatFrom, flatUntil;  ///< The normalised times between which the left foot lies flat.
    };
    for (const Case& c : {Case{"man_1", "walk", 0.16f, 0.3f}, Case{"brute", "walk", 0.16f, 0.3f},
                          Case{"child", "run", 0.08f, 0.13f}, Case{"man_1", "step_left", 0.15f, 0.27f}}) {
        const Ref<anim::Animator> animator = figure(c.look, c.clip);
        while (animator->state().normalizedTime < c.flatFrom) stepFrames();
        const Vec3 planted = animator->bone(Bone::LeftFoot)->position();
        const Vec3 body = animator->object().position();
        while (animator->state().normalizedTime < c.flatUntil) stepFrames();
        EXPECT_LT(math::distance(animator->bone(Bone::LeftFoot)->position(), planted), 0.012f) << c.look << c.clip;
        // The body has to travel meanwhile, or a figure that stands still would pass.
        EXPECT_GT(math::distance(animator->object().position(), body), 0.04f) << c.look << c.clip;
    }
}

TEST_F(FigureTest, EveryLookHasItsSixteenParts) {
    const auto looks = valueAs<List<std::string>>(content::evaluate("return require('art.people').looks"));
    // With an empty list the loop below would check nothing and the test would pass.
    ASSERT_FALSE(looks.empty());
    for (const std::string& look : looks) {
        const auto parts = figure(look, "idle")->object().getAllInChildren<render::MeshRenderer>();
        EXPECT_EQ(parts.count(), 16) << look;
        for (const auto& part : parts) EXPECT_FALSE(part->mesh->geometry().indices.empty()) << look;
    }
}

TEST_F(FigureTest, NoSharedClipSinksIntoTheGround) {
    const auto clips = valueAs<List<std::string>>(content::evaluate("return require('art.people.clips').names"));
    ASSERT_FALSE(clips.empty());
    for (const std::string& clip : clips) {
        const Ref<anim::Animator> animator = figure("man_1", clip);
        const auto parts = animator->object().getAllInChildren<render::MeshRenderer>();
        // Starts well above the ground, so that parts lower than 1 set the result.
        float lowest = 1;
        // The parts are measured before each step, so the clip's first pose counts as well.
        for (; animator->state().normalizedTime < 1; stepFrames()) {
            for (const auto& part : parts) lowest = std::min(lowest, part->object().position().y);
        }
        // This measures the origins of the parts' objects, not the surfaces of their meshes.
        EXPECT_GT(lowest, 0) << clip;
        // Otherwise the figures of earlier clips would be stepped along with each new one.
        destroyNow(animator->object());
    }
}

TEST_F(FigureTest, AFarFigureCoversTheSameGroundAsANearOne) {
    build("object { position = { 0, 0, -5 }, render.Camera {} }");
    const Ref<anim::Animator> near = figure("man_1", "run");
    const Ref<anim::Animator> far = figure("man_1", "run");
    // The camera stands 5 away from the near figure and about 200 from this one. The shift is
    // along x, so the z positions remain comparable.
    far->object().setPosition({200, 0, 0});
    const Quat firstPose = far->bone(Bone::LeftFoot)->rotation();
    stepFrames(61);
    // The comparison is exact: distance may not change how the root motion adds up, not even by
    // rounding.
    EXPECT_EQ(far->object().position().z, near->object().position().z);
    // The pose must have changed too, which rules out a far figure that glides along frozen.
    EXPECT_GT(math::angle(far->bone(Bone::LeftFoot)->rotation(), firstPose), 10);
}

TEST_F(FigureTest, HandsAndHeadFollowTheirGoalsOnlyWhileTheyAreSet) {
    const Ref<anim::Animator> animator = figure("police", "idle");
    const Ref<IkProbe> probe = animator->sibling<IkProbe>();
    const Vec3 left(-0.3f, 1.7f, 0.2f);
    const Vec3 right(0.1f, 1.2f, 0.35f);
    const Vec3 sight(4, 3, 5);
    // The goals are the left hand, the right hand and the point to look at. Neither hand asks for
    // a rotation, so the checks of the grip and the right hand below show the pose a hand takes by
    // itself.
    probe->goals = {{left, math::kNoRotation, 1, 1}, {right, math::kNoRotation, 1, 1}, {sight, 1, 0.3f}};
    probe->setEnabled(true);
    stepFrames(2);
    EXPECT_LT(math::distance(animator->bone(Bone::LeftHand)->position(), left), 0.005f);
    EXPECT_LT(math::distance(animator->bone(Bone::RightHand)->position(), right), 0.005f);
    EXPECT_LT(math::angle(named("RightGrip")->forward(), math::kForward), 1);
    EXPECT_LT(math::angle(animator->bone(Bone::RightHand)->right(), math::kUp), 1);
    const Ref<Object> head = animator->bone(Bone::Head);
    // The direction is taken from where the head is now, since the pose itself moves it.
    EXPECT_LT(math::angle(head->forward(), sight - head->position()), 2);

    probe->setEnabled(false);
    stepFrames();
    // The goal held the hand at 1.7. One frame without it must let the hand drop back to the
    // clip's pose below 1.
    EXPECT_LT(animator->bone(Bone::LeftHand)->position().y, 1);
}

TEST_F(FigureTest, AMatchBringsTheHandToItsTargetAlongTheWeightedAxes) {
    const Ref<anim::Animator> animator = figure("spider_1", "jump");
    const Vec3 ledge(5, 3, 1);
    while (animator->state().normalizedTime < 0.6f) {
        // The same match is asked for in every frame, and the repeats must not keep it from
        // finishing at 0.6.
        animator->matchTarget({.position = ledge, .positionWeights = {0, 1, 1}, .start = 0.1f, .end = 0.6f});
        stepFrames();
    }
    const Vec3 hand = animator->bone(Bone::RightHand)->position();
    EXPECT_NEAR(hand.y, ledge.y, 0.01f);
    EXPECT_NEAR(hand.z, ledge.z, 0.01f);
    // The weight along x is 0, so the ledge's x of 5 must not move the figure sideways at all.
    EXPECT_EQ(animator->object().position().x, 0);
    EXPECT_FALSE(animator->isMatchingTarget());
}

}  // namespace
