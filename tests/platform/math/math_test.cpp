/*
 * Pins down the conventions and edge cases of the math helpers: which way rotations turn, exact
 * landing on targets, rounding, curve ends and random ranges. Exact comparisons are used where a
 * result must be the target itself, and expectNear where rounding error is acceptable.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/math/curve.h"
#include "platform/math/format.h"
#include "platform/math/random.h"
#include "platform/math/rotation.h"
#include "platform/math/scalar.h"

using namespace math;

namespace {

void expectNear(Vec3 actual, Vec3 expected) {
    EXPECT_LT(distance(actual, expected), 1e-3f) << actual.x << ", " << actual.y << ", " << actual.z;
}

}  // namespace

TEST(Rotations, FollowTheHandednessAndReadBack) {
    expectNear(euler(0, 90, 0) * kForward, kRight);
    expectNear(euler(90, 0, 0) * kForward, -kUp);
    expectNear(euler(0, 0, -90) * kUp, kRight);
    // Angles are read back within 0 to 360, so -20 returns as 340.
    expectNear(eulerAngles(euler(-20, 200, 30)), {340, 200, 30});
    // At a pitch of 90, yaw and roll turn about the same line; the whole turn must be read back as
    // yaw.
    expectNear(eulerAngles(euler(90, 40, 0)), {90, 40, 0});
    expectNear(eulerAngles(lookRotation({-1, 0, 0})), {0, 270, 0});
    EXPECT_NEAR(signedAngle(kForward, kRight, kUp), 90, 1e-3f);

    const Vec3 yawOnly = eulerAngles(euler(0, 100, 0) * euler(0, 133.3f, 0));
    EXPECT_EQ(yawOnly.x, 0);
    EXPECT_EQ(yawOnly.z, 0);
}

TEST(Approaches, LandExactlyAndSurviveZeros) {
    const Vec3 target{1234.567f, 0.1f, -9.3f};
    EXPECT_EQ(moveTowards(target + kOne, target, 2), target);
    // The factor is clamped to 1, and the end must come back unchanged by rounding.
    EXPECT_EQ(lerp(kOne, target, 50000), target);
    EXPECT_EQ(rotateTowards(euler(0, 10, 0), euler(0, 12, 0), 3), euler(0, 12, 0));
    // The short way from 350 to 5 leads up through 360, and the result is not wrapped to 0.
    EXPECT_EQ(moveTowardsAngle(350, 5, 10), 360);
    // Opposite directions define no plane to turn in, so a fallback axis is needed.
    expectNear(rotateTowards(kForward, -kForward, kPi / 2, 0), kRight);

    EXPECT_EQ(lookRotation(kZero), kNoRotation);
    expectNear(lookRotation(kUp) * kForward, kUp);
    EXPECT_EQ(normalized(Vec3(1e-6f)), kZero);
    float velocity = 0;
    // A smoothing time of 0 must jump to the target instead of dividing by zero.
    EXPECT_EQ(smoothDamp(0.0f, 5.0f, velocity, 0, 0.02f), 5);
}

TEST(Numbers, RoundAndPrintAsThePlayerExpects) {
    EXPECT_EQ(roundToInt(2.5f), 2);
    EXPECT_EQ(roundToInt(3.5f), 4);
    // Text rounds halves away from zero, whereas roundToInt above takes them to the even
    // neighbour.
    EXPECT_EQ(text::fixed(2.5f), "3");
    EXPECT_EQ(text::fixed(-0.2f), "0");
    EXPECT_EQ(text::fixed(0.25f, 1), "0.3");
    EXPECT_EQ(text::padded(6.5f, 2), "07");
    EXPECT_EQ(text::percent(0.456f), "46%");
    EXPECT_EQ(text::shortest(1.1f), "1.1");
    EXPECT_EQ(text::shortest(3), "3");
}

TEST(Curves, EaseBetweenKeysAndHoldTheirEnds) {
    const Curve eased{{{0, 1}, {2, 3}}};
    EXPECT_EQ(eased.at(-1), 1);
    // Without tangents the curve is flat at its keys. A quarter of the way, 3 * 0.0625 - 2 *
    // 0.015625 = 0.15625, and 1 + 2 * 0.15625 = 1.3125. Tangents of 1 match the slope here and
    // give a straight line.
    EXPECT_FLOAT_EQ(eased.at(0.5f), 1.3125f);
    EXPECT_EQ(eased.at(9), 3);
    EXPECT_FLOAT_EQ((Curve{{{0, 1, 1, 1}, {2, 3, 1, 1}}}).at(0.5f), 1.5f);
}

TEST(Random, IntegerRangesExcludeTheTop) {
    std::set<int> drawn;
    for (int i = 0; i < 200; ++i) drawn.insert(rng::range(-1, 2));
    EXPECT_EQ(drawn, (std::set<int>{-1, 0, 1}));
    // An empty range gives back its lower bound.
    EXPECT_EQ(rng::range(4, 4), 4);
}
