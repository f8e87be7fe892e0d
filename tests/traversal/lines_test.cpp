/*
 * Throws and releases ropes and reads the points of the line they draw. The rope runs along z from
 * the hand, so a wave shows as distance along x or y. The spring rope is checked for its wobble on
 * the way out and back, the timed one for its number of points and its callback.
 */
#include "platform/render/line.h"
#include "support/game_test.h"
#include "traversal/lines/spring_rope.h"
#include "traversal/lines/timed_rope.h"

namespace {

/// A rope or web drawn as a line from a hand.
class RopeLine : public GameTest {
protected:
    template <class T>
    Ref<T> makeRope(const std::string& rope) {
        const Ref<T> result =
            buildWith<T>("object { name = 'Hand', position = { 0, 1, 0 }, render.Line {}, " + rope + " }");
        stepFrames();
        line_ = result->template sibling<render::Line>();
        return result;
    }
    /// How far the line strays from the hand along one of the world's axes.
    float widestAlong(int axis) const {
        // Measures the largest distance from the hand along one axis, 0 for x and 1 for y. An
        // empty line gives 0, so it has to be told apart by its points.
        float widest = 0;
        for (const Vec3& point : line_->points) widest = std::max(widest, std::abs((point - kHand)[axis]));
        return widest;
    }

    static constexpr Vec3 kHand{0, 1, 0};
    static constexpr Vec3 kTarget{0, 1, 10};
    Ref<render::Line> line_;
};

TEST_F(RopeLine, SpringRopeShootsOutWobblesAndSettles) {
    const auto rope = makeRope<qvSpringRope>("qvSpringRope { throwTransform = ref 'Hand' }");
    rope->Throw(kTarget);
    stepFrames();
    ASSERT_EQ(line_->points.count(), 501);
    // The tip covers five times the distance in a second. After one frame at 60 a second it is 10
    // * 5 / 60, about 0.83, from the hand.
    EXPECT_NEAR(line_->points.back().z, 10 * 5 * timing::kFrame, 1e-3);
    stepFrames(8);
    EXPECT_GT(widestAlong(1), 1);
    // Gives the first wobble time to die down, so any width seen after the second throw would come
    // from that throw.
    stepSeconds(5);
    rope->Throw(kTarget);
    stepFrames(8);
    EXPECT_LT(widestAlong(1), 0.01f) << "a line that is out gets no second kick";

    // An instant release clears the line by the next frame, and the throw after it gets a full
    // kick again.
    rope->Release(true);
    stepFrames();
    EXPECT_TRUE(line_->points.empty());
    rope->Throw(kTarget);
    stepFrames(8);
    EXPECT_GT(widestAlong(1), 1);
}

TEST_F(RopeLine, SpringRopeComesBackWithASidewaysWave) {
    const auto rope = makeRope<qvSpringRope>("my_RopeSpring { throwTransform = ref 'Hand' }");
    rope->Throw(kTarget);
    stepFrames(9);
    // Released without the instant flag, the rope travels back. Its wave then lies along x and
    // leaves y flat, and the line is empty within about a second.
    rope->Release(false);
    stepFrames();
    EXPECT_GT(widestAlong(0), 1);
    EXPECT_LT(widestAlong(1), 1e-3);
    stepSeconds(1);
    EXPECT_TRUE(line_->points.empty());
}

TEST_F(RopeLine, SpringRopeNeedsAHand) {
    const auto rope = makeRope<qvSpringRope>("qvSpringRope {}");
    rope->Throw(kTarget);
    // The throw is refused with a line in the log. That line is no fault, or `GameTest` would fail
    // the test.
    EXPECT_FALSE(rope->isOnAction);
    EXPECT_TRUE(logged("throwTransform must be set"));
}

TEST_F(RopeLine, TimedRopeTakesItsDensityAndOnlyTheLastThrowCallsBack) {
    const auto rope = makeRope<qvRope>("qvRope { throwTransform = ref 'Hand' }");
    using enum qvRope::RESOLUTION;
    std::vector<int> arrivals;
    for (const auto& [resolution, points] : {std::pair{Low, 40}, {Normal, 80}, {High, 120}, {Ultra, 160}}) {
        rope->ropeResolution = resolution;
        // Each throw replaces the one before it after five frames, so the first three callbacks
        // never run. The callback keeps its own copy of the count, because the loop variable is
        // gone by the time it is called.
        rope->ThrowRope(kTarget, [&arrivals, count = points] { arrivals.push_back(count); });
        stepFrames(5);
        EXPECT_EQ(line_->points.count(), points);
    }
    stepSeconds(1);
    EXPECT_EQ(arrivals, std::vector{160});
    // The last of 160 points lies at 159/160 of the way, z = 9.9375, one spacing short of the
    // target.
    EXPECT_NEAR(line_->points.back().z, 10 * 159.0f / 160, 1e-3);
}

}  // namespace
