/*
 * Runs the menus that lead from one scene to the next: loading with a fade, the game over screen,
 * selectable buttons, the level grid and the choice of a hero. They pass their results on through
 * `GlobalGameSettings`, which holds the level list, the current level and the hero's prefab.
 * Actions arrive in `onAction`; a button answers them only while it is the selected one, and level
 * choice and game over both end in `LoadScene`. The level list must be set before the game over
 * screen looks for a next level.
 */
#include "fight/screens/scene_menus.h"

#include <algorithm>

#include "fight/screens/fades.h"
#include "fight/screens/screen_manager.h"
#include "fight/sound/audio_player.h"
#include "platform/render/texture.h"
#include "platform/ui/button.h"
#include "platform/ui/rect.h"
#include "platform/ui/routing/hit_map.h"

namespace {

constexpr float kFadeSeconds = 0.4f;
constexpr float kLoadDelay = 1;
constexpr Color kSelectedTint{1.7f, 1.7f, 1.7f, 1};  ///< Lit up.

bool hasNextLevel() { return GlobalGameSettings::LevelData->has(*GlobalGameSettings::currentLevelId + 1); }

Color colorAt(const List<Color>& stops, float fraction) {
    // Three stops at 0.75 give place 1.5, an even blend of stops 1 and 2. At 1 the place is the
    // last stop, and the `min` keeps the index inside the list.
    const float place = fraction * static_cast<float>(stops.count() - 1);
    const int before = static_cast<int>(place);
    return math::lerp(stops[before], stops[std::min(before + 1, stops.count() - 1)], place - std::floor(place));
}

}  // namespace

COMPONENT(UISceneLoader, ActionListener) {
    FIELDS(loadSceneInProgress);
    OPERATIONS(LoadScene);
}

void UISceneLoader::LoadScene(const std::string& name) {
    // Requests made while a load is under way are dropped.
    if (!std::exchange(loadSceneInProgress, true)) startRoutine(load(name));
}

// Takes the name by value, because the routine goes on after the caller's string may be gone.
Routine UISceneLoader::load(std::string name) {
    if (const Ref<UIFader> fader = scenes::findFirst<UIFader>()) fader->Fade(FADE::FadeOut, kFadeSeconds, 0);
    // Longer than the fade of 0.4 seconds, so the fade has had its time when the scene changes.
    co_await until::seconds(kLoadDelay);
    scenes::load(name);
    loadSceneInProgress = false;
}

COMPONENT(GameOverScrn, UISceneLoader) {
    FIELDS(text, subtext, TextRestart, TextNextLevel, ColorTransition, speed, restartInProgress);
}

void GameOverScrn::onEnable() {
    UISceneLoader::onEnable();
    if (subtext) {
        subtext->setText(hasNextLevel() ? TextNextLevel : TextRestart);
    } else {
        logging::info("no subtext assigned");
    }
}

void GameOverScrn::onFrame() {
    if (text && text->object().shown() && !ColorTransition.empty()) {
        text->color = colorAt(ColorTransition, math::pingPong(timing::now() * speed, 1));
    }
    if (input::pointerPressed() || input::keyPressed(input::Key::Enter)) onAction("AnyKey");
}

void GameOverScrn::onAction(const std::string& /*action*/) {
    // Only the first press counts, so the level id cannot be raised twice.
    if (std::exchange(restartInProgress, true)) return;
    GlobalAudioPlayer::PlaySFX("ButtonStart");
    if (const auto button = object().getInChildren<ButtonFlicker>()) button->StartButtonFlicker();
    if (!hasNextLevel()) return LoadScene(scenes::currentName());
    // Raises the shared level id first and then loads that level: from id 1 it goes to level 2.
    LoadScene((*GlobalGameSettings::LevelData)[++*GlobalGameSettings::currentLevelId].sceneToLoad);
}

COMPONENT(UIButtonEvents, UISceneLoader) {
    FIELDS(selectOnStart, SFXOnButtonSelect, SFXOnButtonPress, menuOpenTime, inputManager);
    OPERATIONS(OnSelect, OnSubmit);
}

void UIButtonEvents::onEnable() {
    UISceneLoader::onEnable();
    menuOpenTime = timing::now();
    inputManager = InputManager::instance;
    if (selectOnStart) OnSelect();
}

void UIButtonEvents::onFrame() {
    if (selectOnStart && !selected && inputManager && inputManager->inputType != INPUTTYPE::TOUCHSCREEN) OnSelect();
}

void UIButtonEvents::OnSelect() {
    selected = this;
    selectedInFrame_ = timing::frameCount();
    GlobalAudioPlayer::PlaySFX(SFXOnButtonSelect);
}

void UIButtonEvents::OnSubmit() {
    GlobalAudioPlayer::PlaySFX(SFXOnButtonPress);
    if (const Ref<ui::Button> button = sibling<ui::Button>()) button->click();
}

void UIButtonEvents::onPointerDown(const ui::PointerEvent& /*event*/) { GlobalAudioPlayer::PlaySFX(SFXOnButtonPress); }

void UIButtonEvents::restyle(ui::Style& style) const {
    if (selected.get() == this && inputManager && inputManager->inputType != INPUTTYPE::TOUCHSCREEN) {
        style.tint = style.tint * kSelectedTint;
    }
}

void UIButtonEvents::onAction(const std::string& action) {
    // The press that moved the selection here may reach this button in the same frame too; without
    // the frame check it would move on again.
    if (selected.get() != this || selectedInFrame_ == timing::frameCount()) return;
    if (action == actions::kSubmit) return OnSubmit();
    if (const Ref<UIButtonEvents> next = neighbour(Vec3(actions::directionOf(action), 0))) next->OnSelect();
}

// The button that lies nearest and most nearly in that direction.
Ref<UIButtonEvents> UIButtonEvents::neighbour(Vec3 direction) const {
    Ref<UIButtonEvents> best;
    float bestScore = 0;
    for (const Ref<UIButtonEvents>& other : scenes::findAll<UIButtonEvents>()) {
        if (!other->running()) continue;
        const Vec3 offset = other->object().position() - object().position();
        const float ahead = math::dot(offset, direction);
        // The score is the cosine of the angle divided by the distance: a button 100 straight
        // ahead gets 0.01, one 100 ahead and 100 aside 0.005. Starting from 0 leaves out buttons
        // behind or exactly beside, and this one itself, whose zero offset would otherwise be
        // divided by.
        if (ahead <= bestScore * math::lengthSquared(offset)) continue;
        bestScore = ahead / math::lengthSquared(offset);
        best = other;
    }
    return best;
}

COMPONENT(UILevelItem, UIButtonEvents) { FIELDS(levelData); }

void UILevelItem::OnSubmit() {
    UIButtonEvents::OnSubmit();
    // Set before loading, since the search for a next level counts from this id.
    GlobalGameSettings::currentLevelId = levelData.levelId;
    LoadScene(levelData.sceneToLoad);
}

COMPONENT(UILevelSelection, Component) { FIELDS(LevelItemPrefab, UIGrid, levelData, selectFirstLevel); }

void UILevelSelection::onStart() {
    GlobalGameSettings::LevelData = levelData;
    for (int i = 0; i < levelData.count(); ++i) {
        const LevelData& level = levelData[i];
        Object& button = *spawn(LevelItemPrefab, UIGrid);
        button.setName(level.levelTitle);
        button.get<UILevelItem>()->levelData = level;
        if (level.levelSprite) {
            button.getInChildren<ui::Image>()->picture = level.levelSprite;
        } else {
            logging::info("No level sprite assigned for {}", level.levelTitle);
        }
        if (i == 0 && selectFirstLevel) button.get<UILevelItem>()->OnSelect();
    }
}

COMPONENT(UICharSelectionPortrait, Component) {
    FIELDS(Selected, PlayerPrefab, HUDPortrait);
    OPERATIONS(OnClick);
}

void UICharSelectionPortrait::OnClick() {
    Selected = true;
    if (const auto choice = scenes::findFirst<UICharSelection>()) choice->select(*this);
}

COMPONENT(UICharSelection, ActionListener) { FIELDS(portraits); }

void UICharSelection::select(const UICharSelectionPortrait& portrait) {
    // Clears the earlier choice, so at most one listed portrait stays selected.
    for (const auto& other : portraits) other->Selected = other.get() == &portrait;
    GlobalGameSettings::Player1Prefab = portrait.PlayerPrefab;
}

void UICharSelection::onAction(const std::string& action) {
    const auto step = static_cast<int>(actions::directionOf(action).x);
    const auto chosen = std::ranges::find_if(portraits, [](const auto& portrait) { return portrait->Selected; });
    // With nothing chosen, the first portrait is taken; past either end `has` fails and the choice
    // stays, so it does not wrap round.
    const long next = chosen == portraits.end() ? 0 : chosen - portraits.begin() + step;
    if (step != 0 && portraits.has(next)) press(*portraits[next]);
}

void UICharSelection::press(UICharSelectionPortrait& portrait) {
    const Ref<ui::Rect> rect = portrait.sibling<ui::Rect>();
    // Acts like a pointer at the portrait's centre, so one that is covered by something else
    // cannot be chosen this way.
    Object* target = rect ? ui::HitMap().targetAt(rect->screenArea().center()) : nullptr;
    if (!target || !target->isUnder(portrait.object())) return;
    if (const Ref<ui::Button> button = target->get<ui::Button>()) {
        button->click();
    } else if (target == &portrait.object()) {
        portrait.OnClick();
    }
}
