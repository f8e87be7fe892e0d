/*
 * Starts scenes from nothing but a level initialiser and checks the parts it creates: music,
 * input, menus and camera. Input is posted as raw keys, axes and buttons and read back from the
 * input manager or the menu after some frames. The frame counter and input list are built on top
 * of such a scene.
 */
#include "fight/camera/follow_camera.h"
#include "fight/input/input_manager.h"
#include "fight/level/game_settings.h"
#include "fight/screens/screen_manager.h"
#include "fight/sound/audio_player.h"
#include "platform/core/pacing.h"
#include "platform/input/events.h"
#include "platform/ui/text.h"
#include "support/game_test.h"

namespace {

/// A scene that has nothing but what its `LevelInit` creates.
class BareLevel : public GameTest {
protected:
    void SetUp() override {
        build(kInit);
        stepFrames(2);
    }

    static constexpr auto kInit = R"(object { LevelInit {
        createAudioPlayer = true, createInputManager = true, createUI = true, createGameCamera = true } })";
};

TEST_F(BareLevel, GetsEachMissingPartOnceAndItsMusic) {
    stepSeconds(1.1f);
    EXPECT_TRUE(named("Music")->get<audio::Source>()->clip);
    // A second initialiser meets a complete scene, so the counts below must stay at one.
    build(kInit);
    EXPECT_EQ(scenes::findAll<AudioPlayer>().count(), 1);
    EXPECT_EQ(scenes::findAll<InputManager>().count(), 1);
    EXPECT_EQ(scenes::findAll<CameraFollowVq>().count(), 1);
    ASSERT_EQ(scenes::findAll<UIManager>().count(), 1);
    scenes::findFirst<UIManager>()->ShowMenu("GameOver");
    EXPECT_EQ(named("Advice")->get<ui::Text>()->text, "Press any key to restart");
}

TEST_F(BareLevel, APressOnTheGameOverBlinksItsAdviceWhileTheLevelReloads) {
    scenes::findFirst<UIManager>()->ShowMenu("GameOver");
    stepFrames();
    const Ref<ui::Text> advice = named("Advice")->get<ui::Text>();
    input::postKey(input::Key::Enter, true);
    int hiddenFrames = 0;
    for (int frame = 0; frame < 40; ++frame) {
        // The advice is read after every one of the 40 frames, so the reload may not destroy it
        // sooner.
        stepFrames();
        if (!advice->enabled()) ++hiddenFrames;
    }
    input::postKey(input::Key::Enter, false);
    // The bounds leave room for the rhythm but rule out a text that stays visible or stays hidden.
    EXPECT_GT(hiddenFrames, 5);
    EXPECT_LT(hiddenFrames, 35);
}

TEST_F(BareLevel, AJoypadSteersAndPresses) {
    constexpr int kDefendButton = 9;
    InputManager::instance->inputType = INPUTTYPE::JOYPAD;
    input::postPadAxis(0, 0.6f);
    input::postPadAxis(1, -0.6f);
    input::postPadButton(kDefendButton, true);
    stepFrames();
    // Both axes are tilted equally, 0.6 to the right and 0.6 up, as negative values on axis 1 mean
    // up. The vertical one must win.
    EXPECT_EQ(InputManager::instance->DodgeDir, DodgeDirection::Up);
    EXPECT_TRUE(*InputManager::defendKeyDown);
}

TEST_F(BareLevel, TheInputListShowsNoMoreThanItsIcons) {
    const Ref<Object> list = build("object { ui.Rect {}, UIInputList { maxIconCount = 2 } }");
    for (const char* action : {"Punch", "Kick", "Unknown", "Jump"}) {
        InputManager::instance->OnTouchScreenInputEvent(action, BUTTONSTATE::PRESS);
        // One frame per press lets the list notice them one by one. Even without the unknown
        // action there are three, one more than fits.
        stepFrames();
    }
    EXPECT_EQ(list->childCount(), 2);
}

TEST_F(BareLevel, TheFrameCounterCountsPicturesAndNotSteps) {
    constexpr int kStepsPerPicture = 3;
    GameSettings::load()->showFPSCounter = true;
    const auto label = buildWith<ui::Text>("object { ui.Rect {}, ui.Text {}, FPSCounter {} }");
    for (int picture = 0; picture < 30; ++picture) {
        stepFrames(kStepsPerPicture);
        // Three steps of a sixtieth of a second make one picture, hence 20 pictures a second; a
        // count of steps would read 60.
        pacing::notePicture(kStepsPerPicture * timing::kFrame);
    }
    EXPECT_EQ(label->text, "FPS:20");
}

}  // namespace
