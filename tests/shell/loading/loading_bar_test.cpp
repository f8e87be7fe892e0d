/*
 * Steps loading bars frame by frame and checks what they do when full: load a scene, swap one
 * panel for another, or call the current `RescueFlow`. The same panels are also hidden and shown
 * again, since a bar has to stop when closed and run afresh when reopened.
 */
#include "platform/ui/text.h"
#include "shell/game_flow.h"
#include "shell/loading/level_bars.h"
#include "shell/loading/menu_bars.h"
#include "support/game_test.h"

/// Notes what the level's bar asks of it.
class RescueFlowSpy : public Component, public RescueFlow {
public:
    // Each call adds one word, so the string shows the order of the calls as well as their number.
    std::string calls;

    void home_CP() override { calls += "home "; }
    void Next() override { calls += "next "; }
    void GameRestart() override { calls += "restart "; }
    void Resume() override { calls += "resume "; }

    DESCRIBED(RescueFlowSpy);
};
COMPONENT(RescueFlowSpy, Component) {}

namespace {

/// A loading bar on a panel, with a scene named "Target" to load.
class LoadingBarTest : public GameTest {
protected:
    LoadingBarTest() { addScene("Target"); }

    /// A shown panel "Panel" with that bar, beside a hidden "After".
    static Ref<LoadingBar> showBar(const std::string& type, const std::string& fields) {
        // Doubled braces come out of the formatting as single ones, and the two plain pairs take
        // the type and the fields. Slider, text and bar share one object, so "Panel" serves for
        // all the references.
        return buildWith<LoadingBar>(fmt::format(R"(object {{
            object {{ name = "After", shown = false }},
            object {{ name = "Panel", ui.Slider {{}}, ui.Text {{}},
              {} {{ slider = ref "Panel", displayText = ref "Panel", {} }} }} }})",
                                                 type, fields));
    }
};

TEST_F(LoadingBarTest, IsDoneOnThe199thTickAndLoadsASecondLater) {
    const auto bar = showBar("Loading_Bar", "Speed = 100, Next_Scene = 'Target'");
    while (bar->currentValue < 19800) stepFrames();
    // At 100 a tick, 19800 is reached on tick 198 and reads 99%. The next tick already ends the
    // run.
    EXPECT_EQ(bar->displayText->text, "99%");
    stepFrames();
    EXPECT_EQ(bar->displayText->text, " Done ");
    // The two waits, 0.9 and then 0.2 seconds, enclose the one second between the end of the run
    // and the load.
    stepSeconds(0.9f);
    EXPECT_NE(scenes::currentName(), "Target");
    stepSeconds(0.2f);
    EXPECT_EQ(scenes::currentName(), "Target");
}

TEST_F(LoadingBarTest, ClosedBarStopsAndReopenedOneRunsAtItsOwnSpeed) {
    const auto bar = showBar("Loading_Bar", "Speed = 200, Next_Scene = 'Target'");
    stepFrames(10);
    hide(named("Panel"));
    // At 200 a tick about 90 ticks were left, so a bar that ran on while hidden would have loaded
    // the scene by now.
    stepSeconds(5);
    ASSERT_NE(scenes::currentName(), "Target");

    show(named("Panel"));
    restart(named("Panel"));
    stepFrames(5);
    const float before = bar->currentValue;
    stepFrames();
    // If an earlier run were still going beside the new one, the value would rise by more than 200
    // in a frame.
    EXPECT_EQ(bar->currentValue - before, 200);
}

TEST_F(LoadingBarTest, SwappingBarsSwapOnceEachTimeTheyAreShown) {
    // Speeds are on each bar's own scale. With these, every run ends after the fifth frame and by
    // the twelfth.
    for (const auto& [type, speed] :
         {std::pair{"Loading_Exit", 2000.0}, {"Loading_Ads", 0.1}, {"Loading_Adsnew", 0.1}}) {
        SCOPED_TRACE(type);
        const auto bar = showBar(type, fmt::format("Speed = {}, This_P = ref 'Panel', Next_P = ref 'After'", speed));
        for (int showing = 0; showing < 2; ++showing) {
            show(named("Panel"));
            stepFrames(5);
            EXPECT_FALSE(named("After")->shown());
            stepFrames(7);
            EXPECT_TRUE(named("After")->shown());
            hide(named("After"));
            // The finished bar must not show "After" again once it has been hidden.
            stepFrames(30);
            EXPECT_FALSE(named("After")->shown());
        }
        // The next turn builds objects with the same names, and `named` gives the first it finds,
        // so these have to go.
        destroyNow(bar->object().root());
    }
}

TEST_F(LoadingBarTest, LevelBarCompletesAgainAfterAResumeAndKeepsItsDemands) {
    const auto game = Object::create("Game")->add<RescueFlowSpy>();
    // The spy has to be in place before the bar finishes, as the bar's calls go to the current
    // flow.
    RescueFlow::current = game;
    const auto bar = showBar("Loading_Panel", "Speed = 0.1, This_P = ref 'Panel'").as<LevelBar>();
    bar->Need(3);
    stepFrames(20);
    EXPECT_EQ(game->calls, "resume ");

    // Both demands are made before the panel is shown again. The second run then adds "next" and
    // "resume", in that order, to the "resume" of the first.
    bar->Need(1);
    bar->Need(9);
    show(named("Panel"));
    stepFrames(20);
    EXPECT_EQ(game->calls, "resume next resume ");
}

}  // namespace
