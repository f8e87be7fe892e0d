/*
 * Checks tweens started from code, the component that plays one, and the panel animation built for
 * menus. Each test starts an animation, steps the clock to a chosen moment and compares the value
 * with one worked out by hand. Pausing is done by setting the time scale to 0, which must stop
 * ordinary tweens but not panels.
 */
#include "platform/kits/tween/tween.h"

#include "platform/kits/tween/panel_animation.h"
#include "platform/kits/tween/tween_component.h"
#include "support/game_test.h"

namespace {

namespace tween = kits::tween;
using kits::Ease;
using Tweens = GameTest;

TEST_F(Tweens, StartFromTheValueFoundAfterTheDelayAndLandExactly) {
    const auto owner = buildWith<kits::Tween>("object { kits.Tween { enabled = false } }");
    Object& object = owner->object();
    int completions = 0;
    // The owner's own tween is disabled, so only this one moves the object.
    tween::move(object, {0.3f, 0, 0}, 1).delay(1).ease(Ease::Linear).onComplete(*owner, [&] { ++completions; });
    stepSeconds(0.5f);
    object.setPosition({10.3f, 0, 0});
    stepSeconds(1);
    // The start is read when the delay ends, at 10.3. Half a second later the tween is halfway to
    // 0.3, at 5.3.
    EXPECT_NEAR(object.position().x, 5.3f, 0.01f);

    timing::setScale(0);
    stepSeconds(1);
    EXPECT_EQ(completions, 0);
    timing::setScale(1);
    stepSeconds(1);
    // Compared exactly: the end value itself must be set, since a blend from 10.3 could miss 0.3
    // by a rounding error.
    EXPECT_EQ(object.position().x, 0.3f);
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, AnEvenNumberOfYoyoLoopsEndsWhereItBegan) {
    const Ref<Object> object = Object::create("Counter");
    const tween::Handle pulse = tween::scale(object, 2, 0.1f).loops(10, tween::Loop::Yoyo).ease(Ease::InOutSine);
    stepSeconds(0.3f);
    // Each loop is a single leg of 0.1 s, so after three (up, down, up) the scale is at its peak.
    // After ten it is back at 1.
    EXPECT_NEAR(object->localScale().x, 2, 0.01f);
    stepSeconds(1);
    EXPECT_EQ(object->localScale().x, 1);
    EXPECT_FALSE(pulse.running());
}

TEST_F(Tweens, EndQuietlyWithTheirTargetOrWhenCancelled) {
    const auto owner = buildWith<kits::Tween>("object { kits.Tween { enabled = false } }");
    const Ref<Object> coin = Object::create("Coin");
    tween::move(coin, {1, 0, 0}, 1).onComplete(*owner, [] { ADD_FAILURE(); });
    tween::rotate(owner->object(), {0, 90, 0}, 1).onComplete(*owner, [] { ADD_FAILURE(); }).cancel();
    // A tween without a target must be accepted and do nothing.
    tween::moveAnchored(nullptr, {1, 1}, 1);
    destroy(coin, 0.5f);
    stepSeconds(2);
    EXPECT_EQ(owner->object().eulerAngles().y, 0);
}

TEST_F(Tweens, TheComponentFreezesWhileDisabledAndReverses) {
    const auto cage = buildWith<kits::Tween>("object { kits.Tween { to = { 0, 4, 0 }, duration = 2 } }");
    stepSeconds(1);
    cage->setEnabled(false);
    stepSeconds(1);
    EXPECT_NEAR(cage->object().position().y, 2, 0.05f);

    cage->setEnabled(true);
    // One second of the tween is left, since the disabled second did not count; the extra 0.1 s
    // carries it past the end, where the component disables itself.
    stepSeconds(1.1f);
    EXPECT_EQ(cage->object().position().y, 4);
    EXPECT_FALSE(cage->enabled());

    cage->playReverse();
    stepSeconds(0.5f);
    // Reversing must wake the disabled component. A quarter of the 2 s takes it a quarter of the
    // way down, from 4 to 3.
    EXPECT_NEAR(cage->object().position().y, 3, 0.05f);
}

TEST_F(Tweens, APanelOpensAndClosesWhileTheGameIsPausedAndKeepsItsScale) {
    timing::setScale(0);
    const auto panel = buildWith<kits::PanelAnimation>("object { scale = 2, kits.PanelAnimation {} }");
    stepSeconds(0.5f);
    panel->close();
    stepSeconds(0.5f);
    EXPECT_EQ(panel->object().localScale().x, 0);
    restart(panel->object());
    stepSeconds(0.5f);
    // Reopening must aim for the scale that the panel was built with, not the 0 that closing left
    // behind.
    EXPECT_EQ(panel->object().localScale().x, 2);
}

}  // namespace
