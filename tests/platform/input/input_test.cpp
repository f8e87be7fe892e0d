/*
 * Posts key and pointer events or feeds named controls, then checks what components and queries
 * see. PressCounter adds up the presses reported to its frames and to its physics steps
 * separately, so a press that is lost or seen twice changes a total. The second test checks how
 * several sources of one axis or button are combined.
 */
#include "platform/input/events.h"
#include "support/game_test.h"

/// Counts the presses and releases that its frames and physics steps see.
class PressCounter : public Component {
public:
    int framePresses = 0;
    int frameReleases = 0;
    int stepPresses = 0;
    int taps = 0;

private:
    void onFrame() override {
        framePresses += input::keyPressed(input::Key::Space);
        frameReleases += input::keyReleased(input::Key::Space);
        taps += input::pointerPressed();
    }
    void onPhysicsStep() override { stepPresses += input::keyPressed(input::Key::Space); }

    DESCRIBED(PressCounter);
};

COMPONENT(PressCounter, Component) {}

using InputTest = GameTest;

TEST_F(InputTest, EveryQuickTapIsSeenByExactlyOneFrameAndOneStep) {
    constexpr int kTaps = 12;
    const auto counter = buildWith<PressCounter>("object { PressCounter {} }");
    // All the taps are posted before the first frame runs, so presses and releases have to be
    // spread over later frames to be counted one by one.
    for (int tap = 0; tap < kTaps; ++tap) {
        input::postKey(input::Key::Space, true);
        input::postKey(input::Key::Space, false);
        input::postPointerDown(1, {5, 5});
        input::postPointerUp(1, {5, 5});
    }
    stepSeconds(1);
    EXPECT_EQ(counter->framePresses, kTaps);
    EXPECT_EQ(counter->frameReleases, kTaps);
    EXPECT_EQ(counter->stepPresses, kTaps);
    EXPECT_EQ(counter->taps, kTaps);
    EXPECT_TRUE(input::pointers().empty());
}

TEST_F(InputTest, SeveralControlsShareAnAxisOrAButton) {
    // Only the addresses of these two matter: they tell the sources apart.
    const int left = 0;
    const int right = 0;
    input::feedAxis("Steer", &left, -1);
    input::feedAxis("Steer", &right, 0.25f);
    // The sources are added up: -1 + 0.25 = -0.75.
    EXPECT_EQ(input::axis("Steer"), -0.75f);

    input::feedButton("Fire", &left, true);
    input::feedButton("Fire", &right, true);
    // Releasing one source does not release the button while the other still holds it.
    input::feedButton("Fire", &left, false);
    stepFrames(2);
    EXPECT_TRUE(input::buttonHeld("Fire"));
    EXPECT_FALSE(input::isKnown("Rope"));
}
