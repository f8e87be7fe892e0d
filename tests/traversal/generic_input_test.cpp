/*
 * Feeds buttons and axes by hand and checks how a `GenericInput` reads them: by the device in use,
 * as an axis that acts as a button, as a double press and as a timed hold. Time moves only through
 * the steps between the feeds, so gaps and durations are exact to a frame.
 */
#include "traversal/input/generic_input.h"

#include "support/game_test.h"

namespace {

/// A button fed by hand, read through one binding.
class InputBinding : public GameTest {
protected:
    void hold(const char* name, bool held, float seconds = timing::kFrame) {
        // Feeds first and steps afterwards, so the new state has been through a frame before the
        // test reads it.
        input::feedButton(name, this, held);
        stepSeconds(seconds);
    }

    GenericInput fire_{.keyboard = "Fire"};
};

TEST_F(InputBinding, ReadsTheNameOfTheInputInUse) {
    GenericInput binding{.keyboard = "Space", .joystick = "Pad", .mobile = "X"};
    int changes = 0;
    vInput_KRV::instance()->onChangeInputType.listen(*vInput_KRV::instance(), [&] { ++changes; });
    // "X" is the binding's mobile name, so it counts for nothing until the device is switched to
    // mobile.
    hold("X", true);
    EXPECT_FALSE(binding.GetButton());
    vInput_KRV::instance()->setInputDevice(InputDevice_KRV::Mobile);
    EXPECT_TRUE(binding.GetButton());

    // Moving a pad axis switches the device by itself, which is the second change. The binding
    // then looks for "Pad", which nobody feeds, so it reads as not held and leaves a line in the
    // log.
    input::feedAxis("LT", this, 1);
    stepFrames(3);
    EXPECT_EQ(changes, 2);
    EXPECT_FALSE(binding.GetButton());
    EXPECT_TRUE(logged("Failure to try access button :Pad"));
}

TEST_F(InputBinding, AnAxisPressesOnceUntilItIsBackAtZero) {
    GenericInput lever{.keyboard = "Lever", .keyboardAxis = true, .keyboardAxisInvert = true};
    // The axis is inverted, so 1 is the wrong way and -1 presses. Going back to -0.1 does not arm
    // it again, so the next -1 is no press. Only after 0 does -0.5 count.
    const std::pair<float, bool> steps[] = {{1, false},  {-1, true}, {-1, false},  {-0.1f, false},
                                            {-1, false}, {0, false}, {-0.5f, true}};
    for (const auto& [value, pressed] : steps) {
        input::feedAxis("Lever", this, value);
        stepFrames();
        EXPECT_EQ(lever.GetButtonDown(), pressed) << value;
    }
}

TEST_F(InputBinding, ADoublePressMustComeInTime) {
    // The limit is 0.3 seconds, so a gap of 0.1 counts and one of 0.5 does not. The second turn
    // begins one frame after a completed double press, and its first press must not pair with that
    // one.
    for (const auto& [gap, counts] : {std::pair{0.1f, true}, {0.5f, false}}) {
        hold("Fire", true);
        EXPECT_FALSE(fire_.GetDoubleButtonDown(0.3f));
        hold("Fire", false, gap);
        hold("Fire", true);
        EXPECT_EQ(fire_.GetDoubleButtonDown(0.3f), counts);
        hold("Fire", false);
    }
}

TEST_F(InputBinding, AHoldEndsDoneOrReleased) {
    int frames = 0;
    do {
        // Half a second is about 30 frames. The limit of 60 ends the loop if the hold is never
        // done.
        hold("Fire", true);
    } while (!fire_.GetButtonTimer(0.5f).done && ++frames < 60);
    EXPECT_NEAR(frames, 30, 1);

    hold("Fire", false);
    hold("Fire", true);
    fire_.GetButtonTimer(0.5f);
    // Let go long before the half second is up, the hold must report a release.
    hold("Fire", false);
    EXPECT_TRUE(fire_.GetButtonTimer(0.5f).released);
}

}  // namespace
