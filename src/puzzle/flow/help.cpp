/*
 * Reveals a level's solution piece by piece on a timer, and closes help overlays on a press. A
 * hint request only spends a hint and raises `show`; onFrame then drives the reveal through
 * showPath, and a press once the counter has reached numHints clears it again.
 */
#include "puzzle/flow/help.h"

#include "platform/input/input.h"
#include "platform/render/sprite.h"
#include "platform/services/settings.h"
#include "platform/ui/button.h"
#include "puzzle/controller.h"
#include "puzzle/flow/sound.h"

namespace {

constexpr float kNextHelpDelay = 3;
constexpr float kUnpauseDelay = 1.5f;

void paint(const Ref<Object>& segment, Color color) {
    if (const Ref<render::Sprite> sprite = segment->get<render::Sprite>()) sprite->color = color;
}

void collectActive(const Ref<Object>& top, List<Ref<Object>>& found) {
    // An inactive object leaves out its whole subtree, not just itself.
    if (!top->active()) return;
    found.push_back(top);
    for (const Ref<Object>& child : top->children()) collectActive(child, found);
}

}  // namespace

COMPONENT(Hint, Component) {
    FIELDS(hints, numHints, counter, show, timeStep, hintColor, hintImage1, hintImage2, hintImage3, hintPath);
    OPERATIONS(ShowHint, ShowHintPath, showPath, Reset);
}

void Hint::onStart() {
    hints.clear();
    collectActive(object(), hints);
    // Entry 0 is this object, so with three segments the list holds four entries and the segments
    // are 1 to 3.
    numHints = hints.count() - 1;
    Reset();
    scenes::find(kButtonName)->get<ui::Button>()->onClick.listen(*this, [this] { ShowHint(); });
}

void Hint::ShowHint() {
    int& left = GameManager_RollBall::hintCount;
    if (left <= 0) return;
    SoundManager::play(&SoundManager::hintSound);
    show = true;
    // `left` is a reference to the shared count, so this lowers the count and stores it in one
    // step, before the label is redrawn.
    settings::setInt(Identifiers::PLAYER_PREF_HINTS, --left);
    GameManager_RollBall::instance->SetHintCountText();
}

void Hint::onFrame() {
    ShowHintPath();
    if (input::pointerPressed() && counter == numHints) Reset();
}

void Hint::ShowHintPath() {
    if (show) showPath();
}

void Hint::showPath() {
    timer += timing::delta();
    if (timer > timeStep) {
        paint(hints[counter], hintColor);
        timer = 0;
        show = false;
    }
    // A zero timer here means a segment was just painted. With three segments the counter goes 1,
    // 2, 3; after the third, `show` stays false and the reveal ends.
    if (timer == 0 && counter < numHints) {
        ++counter;
        show = true;
    }
}

void Hint::Reset() {
    for (const Ref<Object>& segment : hints) paint(segment, colors::kClear);
    show = false;
    timer = 0;
    counter = 1;
}

COMPONENT(helpNext, Component) {
    FIELDS(NextHelp);
    OPERATIONS(nextHelp, unscale, off);
}

void helpNext::onFrame() {
    if (!input::pointerPressed()) return;
    off();
    if (NextHelp) callAfter(kNextHelpDelay, &helpNext::nextHelp);
}

void helpNext::nextHelp() {
    timing::setScale(0);
    show(NextHelp);
    callAfter(kUnpauseDelay, &helpNext::unscale);
}

void helpNext::off() {
    // The overlay being closed may be the one nextHelp paused the game for, so time is restored on
    // every close.
    unscale();
    hide(object());
}
