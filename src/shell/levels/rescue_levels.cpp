#include "shell/levels/rescue_levels.h"

#include "platform/animation/animator.h"
#include "platform/services/settings.h"
#include "platform/ui/button.h"
#include "platform/ui/scroll_view.h"
#include "progress/keys.h"
#include "progress/modes.h"

namespace {

using progress::kRescueLevels;

enum ButtonChild { kLockMark = 1, kChosenMark };

/// How far the row is moved for each level: in canvas units within a scroll view, in world units otherwise.
constexpr std::array<float, kRescueLevels> kScroll{0, 0, 0, 0, -185, -185, -185, -185, -1000, -1000};

/// The first level is open whatever is stored.
int lastOpenLevel(const progress::RescueKeys& game) {
    return math::clamp(settings::getInt(game.unlocked), 0, kRescueLevels - 1);
}

void markChosen(const Ref<Object>& button, bool chosen) {
    setShown(button->child(kChosenMark), chosen);
    if (const auto animator = button->get<anim::Animator>()) animator->setEnabled(chosen);
}

}  // namespace

COMPONENT(LevelSelection, LevelPage) {
    FIELDS(Levels, buttonHighlights, Cit, Ani, Stu, Play);
    OPERATIONS(Level_Selection, ButtonHighlighters, LevelsUnlocked);
}

void LevelSelection::onCreate() {
    settings::setInt(keys::kCityRescueLevel, settings::getInt(keys::kCityRescueUnlocked));
}

void LevelSelection::onEnable() {
    const auto game = progress::rescueKeys();
    showOnly({Cit, Ani, Stu}, game ? game->index : -1);
    LevelPage::onEnable();
    LevelsUnlocked();
}

void LevelSelection::LevelsUnlocked() {
    const auto game = progress::rescueKeys();
    if (!game) return;
    for (int level = 0; level <= lastOpenLevel(*game); ++level) {
        const Ref<Object> button = Levels[game->index * kRescueLevels + level];
        hide(button->child(kLockMark));
        button->get<ui::Button>()->interactable = true;
        markChosen(button, false);
    }
}

void LevelSelection::Level_Selection(int level) {
    const auto game = progress::rescueKeys();
    if (!game) return;
    LevelsUnlocked();
    for (const Ref<Object>& button : Levels) markChosen(button, false);
    if (level <= lastOpenLevel(*game)) {
        settings::setInt(game->level, level);
        markChosen(Levels[game->index * kRescueLevels + level], true);
    }
    goOn(Play, &LS_Check::Snxt_Rescue);
}

void LevelSelection::ButtonHighlighters(int level) {
    const auto game = progress::rescueKeys();
    if (!game) return;
    for (int i = 0; i < kRescueLevels; ++i) setShown(buttonHighlights[game->index * kRescueLevels + i], i == level);
}

COMPONENT(LevelsScrollPosition, Component) { FIELDS(content, content2); }

void LevelsScrollPosition::onStart() {
    // Each game follows its own chosen level, so that the stunt's row does not scroll to the animal rescue's.
    const auto game = progress::rescueKeys();
    const bool city = game && game->index == 0;
    const int level = settings::getInt(game ? game->level : keys::kAnimalRescueLevel);
    if (level < 0 || level >= kRescueLevels) return;
    const Ref<Object>& row = city ? content : content2;
    const Ref<ui::ScrollView> view = row->parent() ? row->parent()->get<ui::ScrollView>() : Ref<ui::ScrollView>();
    if (!view) {
        row->moveBy({kScroll.at(level), 0, 0});
        return;
    }
    // In a scroll view the row stops at its ends, and the chosen level is never left cut at an edge.
    view->scrollBy({kScroll.at(level), 0});
    if (level < row->childCount()) view->bringIntoView(row->child(level));
}
