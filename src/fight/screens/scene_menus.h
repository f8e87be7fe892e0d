#pragma once

#include "fight/input/input_manager.h"
#include "fight/level/game_settings.h"
#include "platform/ui/pointer.h"
#include "platform/ui/styler.h"
#include "platform/ui/text.h"

// The fight's menu parts: scene loaders, buttons that keys move a selection among, and the level and character lists.

/// Fades out and loads a scene, once.
class UISceneLoader : public ActionListener {
public:
    bool loadSceneInProgress = false;

    void LoadScene(const std::string& name);

private:
    Routine load(std::string name);

    DESCRIBED(UISceneLoader);
};

/// Waits for any press, then restarts the level or goes on to the next.
class GameOverScrn : public UISceneLoader {
public:
    Ref<ui::Text> text;
    Ref<ui::Text> subtext;
    std::string TextRestart = "Press any key to restart";
    std::string TextNextLevel = "Press any key to continue";
    List<Color> ColorTransition;  ///< Spread evenly; the text runs through them and back.
    float speed = 3.5f;
    bool restartInProgress = false;

private:
    void onEnable() override;
    void onFrame() override;
    void onAction(const std::string& action) override;

    DESCRIBED(GameOverScrn);
};

/// A menu button among which the direction actions move a selection, and which the action "Submit" presses while it
/// is selected. While keys are in use the selected one is lit.
class UIButtonEvents : public UISceneLoader, public ui::PointerListener, public ui::Styler {
public:
    static inline Ref<UIButtonEvents> selected;

    bool selectOnStart = false;
    std::string SFXOnButtonSelect;
    std::string SFXOnButtonPress;
    float menuOpenTime = 0;
    Ref<InputManager> inputManager;

    void OnSelect();
    /// Plays its sound and clicks its object's button.
    virtual void OnSubmit();
    void onPointerDown(const ui::PointerEvent& event) override;
    void restyle(ui::Style& style) const override;

private:
    void onEnable() override;
    void onFrame() override;
    void onAction(const std::string& action) override;
    Ref<UIButtonEvents> neighbour(Vec3 direction) const;

    std::int64_t selectedInFrame_ = -1;  ///< So that one press moves the selection one step.

    DESCRIBED(UIButtonEvents);
};

/// A level's button.
class UILevelItem : public UIButtonEvents {
public:
    LevelData levelData;

    void OnSubmit() override;

    DESCRIBED(UILevelItem);
};

/// Builds a button for each level.
class UILevelSelection : public Component {
public:
    Ref<Object> LevelItemPrefab;
    Ref<Object> UIGrid;
    List<LevelData> levelData;
    bool selectFirstLevel = false;

private:
    void onStart() override;

    DESCRIBED(UILevelSelection);
};

/// A character's portrait. A click on it chooses its character.
class UICharSelectionPortrait : public Component {
public:
    bool Selected = false;
    Ref<Object> PlayerPrefab;
    Shared<render::Texture> HUDPortrait;

    void OnClick();

    DESCRIBED(UICharSelectionPortrait);
};

/// The choice among portraits, which the actions "Left" and "Right" move through. A step presses the next portrait as
/// a finger would at its middle: a lock over it takes the press, and a panel over it stops the step.
class UICharSelection : public ActionListener {
public:
    List<Ref<UICharSelectionPortrait>> portraits;

    void select(const UICharSelectionPortrait& portrait);

private:
    void onAction(const std::string& action) override;
    static void press(UICharSelectionPortrait& portrait);

    DESCRIBED(UICharSelection);
};
