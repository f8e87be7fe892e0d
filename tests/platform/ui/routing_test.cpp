/*
 * Drives the UI with made-up fingers, keys and text and checks which control answers. The button
 * tests build content from source, let `watch` append each event to one shared string, and compare
 * that string with the expected order of events. The others read the named input axes and buttons
 * that sticks, pedals and pads feed, or the state of the controls. The string keeps growing
 * through a test, so an expectation covers all that has come since it was last emptied.
 */
#include "platform/kits/touch/stick.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/interface_test.h"
#include "platform/ui/text_input.h"

namespace {

using input::Key;

/// Buttons whose presses, releases and clicks are written down as they come.
class RoutingTest : public InterfaceTest {
protected:
    /// Notes the presses (v), releases (^) and clicks (!) of a button in `seen`.
    void watch(const std::string& name) {
        // The listeners copy `name`, because they run long after this call has returned.
        const Ref<ui::Button> button = part<ui::Button>(name);
        button->onPress.listen(*button, [this, name] { seen += name + "v "; });
        button->onRelease.listen(*button, [this, name] { seen += name + "^ "; });
        button->onClick.listen(*button, [this, name] { seen += name + "! "; });
    }

    std::string seen;
};

TEST_F(RoutingTest, AClickNeedsTheFingerToLiftOverTheButton) {
    buildCanvas("kit.button { text = 'A' }");
    watch("A");
    tap(kMiddle);
    down(kMiddle);
    // The tap gives "Av A^ A!". The second finger goes down on A but lifts in the corner, so A is
    // released without a click.
    up({10, 10});
    EXPECT_EQ(seen, "Av A^ A! Av A^ ");
}

TEST_F(RoutingTest, TheFrontmostRunningCanvasTakesThePress) {
    const Ref<Object> front = build("require('ui.kit').canvas { order = 1, require('ui.kit').cover {} }");
    buildCanvas("kit.button { text = 'A' }, kit.button { text = 'B', interactable = false }");
    watch("A");
    watch("B");
    // With the front canvas off, the tap meets B. It cannot be used, yet it lies over A and keeps
    // the press from it.
    front->get<ui::Canvas>()->setEnabled(false);
    tap(kMiddle);
    hide(named("B"));
    // Now B is gone, but the cover of the front canvas is back and takes the tap. A gets a press
    // only when both are out of the way.
    front->get<ui::Canvas>()->setEnabled(true);
    tap(kMiddle);
    EXPECT_EQ(seen, "");
    front->get<ui::Canvas>()->setEnabled(false);
    tap(kMiddle);
    EXPECT_EQ(seen, "Av A^ A! ");
}

TEST_F(RoutingTest, AHeldButtonIsReleasedOnceHoweverItGoes) {
    addScene("Next");
    const std::function<void()> endings[] = {
        [] { hide(named("Canvas")); },
        [] { destroy(named("A")); },
        [] { scenes::load("Next"); },
    };
    for (const auto& ending : endings) {
        const Ref<Object> canvas = buildCanvas("kit.button { text = 'A', axis = 'Throttle' }");
        watch("A");
        down(kMiddle);
        EXPECT_EQ(input::axis("Throttle"), 1);
        ending();
        // The release has to arrive by the end of the next frame, while the finger is still down.
        stepFrames();
        EXPECT_EQ(input::axis("Throttle"), 0);
        EXPECT_EQ(seen, "Av A^ ");
        // Lifting the finger afterwards must not add a second "A^".
        up(kMiddle);
        // Emptying the string here lets the next ending start from nothing.
        EXPECT_EQ(std::exchange(seen, ""), "Av A^ ");
        destroyNow(canvas);
    }
}

TEST_F(RoutingTest, AScrollViewTakesADragFromItsButtonAndStopsAtItsEnd) {
    buildCanvas("kit.scroll { size = 200, content = kit.button { text = 'A', size = { 200, 500 } } }");
    watch("A");
    down(kMiddle);
    move(kMiddle + Vec2(0, 50));
    EXPECT_EQ(part<ui::Rect>("A")->anchoredPosition(), Vec2(0, 50));
    // The content is 500 high in a view of 200, so it can travel 300. A drag of 50 moves it by 50,
    // and one of 350 stops at 300.
    move(kMiddle + Vec2(0, 350));
    EXPECT_EQ(part<ui::Rect>("A")->anchoredPosition(), Vec2(0, 300));
    up(kMiddle);
    // This lies outside the view, which reaches 100 from the middle, although the scrolled content
    // extends that far. A must not hear the tap.
    tap(kMiddle + Vec2(0, 150));
    EXPECT_EQ(seen, "Av A^ ");
}

TEST_F(RoutingTest, EnterGoesToTheTopmostReachableControlAlone) {
    // Both main buttons answer Enter, and B comes later, so it wins. Its click hides it, the
    // second Enter falls to A, and the third finds A under the cover.
    buildCanvas(R"(kit.main_button { text = 'A', at = 'left' }, kit.main_button { text = 'B', at = 'right',
                   on_click = hide(ref 'B') }, kit.cover { shown = false })");
    watch("A");
    watch("B");
    strike(Key::Enter);
    strike(Key::Enter);
    show(named("Cover"));
    strike(Key::Enter);
    EXPECT_EQ(seen, "Bv B^ B! Av A^ A! ");
}

TEST_F(RoutingTest, AKeyShowsOnlyOnTheControlThatItWouldPress) {
    buildCanvas(R"(kit.main_button { text = 'A', at = 'left' }, kit.main_button { text = 'B', at = 'right' },
                   kit.button { text = 'C', key = 'E', at = 'top' }, kit.cover { shown = false })");
    // Gives the names of the shown controls that are marked as answering keys, so "BC" means B and
    // C.
    const auto answering = [this] {
        std::string which;
        for (const char* name : {"A", "B", "C"}) {
            if (named(name)->active() && part<ui::Control>(name)->answersKeys) which += name;
        }
        return which;
    };
    strike(Key::Space);
    // A and B compete for the same key and only B, the upper one, may show it. C has a key of its
    // own and is not affected.
    EXPECT_EQ(answering(), "BC");
    hide(named("B"));
    stepFrames();
    EXPECT_EQ(answering(), "AC");
    show(named("Cover"));
    stepFrames();
    EXPECT_EQ(answering(), "");
}

TEST_F(RoutingTest, HeldKeysPassFromTheStickToThePedals) {
    buildCanvas("kit.stick {}, kit.driving { shown = false, throttle = 'Throttle' }");
    setKey(Key::W, true);
    EXPECT_EQ(input::axis("Vertical"), 1);
    part<kits::Stick>("Stick")->setFeeding(false);
    // The axis drops although W is still held.
    EXPECT_EQ(input::axis("Vertical"), 0);
    hide(named("Stick"));
    show(named("Driving"));
    // W is not pressed again: the pedals have to pick up a key that was down before they were
    // shown.
    stepSeconds(0.2f);
    EXPECT_EQ(input::axis("Throttle"), 1);
    setKey(Key::W, false);
    EXPECT_EQ(input::axis("Throttle"), 0);
}

TEST_F(RoutingTest, TheLookPadFeedsOneFrameOfMovementBesideAnotherFingerAndIsHeldUntilLetGo) {
    const Ref<Object> canvas = buildCanvas("kit.look_pad {}, kit.action { slot = 1, button = 'Fire' }");
    // Finger 2 holds the action button while the other finger works the look pad.
    down({1170, 110}, 2);
    down(kMiddle);
    input::postPointerMove(1, kMiddle + Vec2(30, 0));
    float during = 0;
    // The movement lasts for one frame, so it is read from a callback that runs within it. The 30
    // units read as 3 there, and as 0 once the frame is over.
    canvas->get<ui::Canvas>()->callAfter(0, [&] { during = input::axis("Mouse X"); });
    stepFrames();
    EXPECT_FLOAT_EQ(during, 3);
    EXPECT_EQ(input::axis("Mouse X"), 0);
    EXPECT_TRUE(input::buttonHeld("Look"));
    EXPECT_TRUE(input::buttonHeld("Fire"));
    up(kMiddle + Vec2(30, 0));
    EXPECT_FALSE(input::buttonHeld("Look"));
}

TEST_F(RoutingTest, TypingTakesTheKeysAndCountsCharacters) {
    buildCanvas("kit.text_input { max_length = 3 }, kit.button { text = 'A', at = 'top', key = 'J' }");
    watch("A");
    tap(kMiddle);
    // Four characters are typed and three fit. The "ë" takes two bytes in UTF-8, so a count of
    // bytes would cut the text too early, and Backspace has to remove both bytes.
    input::postText("Zoëy");
    // J is the key of A, but the focused field keeps it from the button.
    strike(Key::J);
    EXPECT_EQ(part<ui::TextInput>("TextInput")->text, "Zoë");
    strike(Key::Backspace);
    EXPECT_EQ(part<ui::TextInput>("TextInput")->text, "Zo");
    EXPECT_EQ(seen, "");
}

TEST_F(RoutingTest, AColliderTakesThePressesThatMeetNoGraphic) {
    // There is no canvas here. The tap in the middle meets the box in front of the camera, and the
    // one in the corner misses it.
    build(R"(object { object { tag = 'MainCamera', render.Camera {} },
                      object { name = 'A', position = { 0, 0, 5 }, physics.BoxCollider {}, ui.Button {} } })");
    watch("A");
    tap(kMiddle);
    tap({10, 10});
    EXPECT_EQ(seen, "Av A^ A! ");
}

}  // namespace
