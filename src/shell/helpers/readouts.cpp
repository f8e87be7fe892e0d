/*
 * Puts two readouts on the screen: a running average of the time per picture, updated and drawn
 * from the frame hook, and a keypad entry that grows by one key at a time.
 */
#include "shell/helpers/readouts.h"

#include "platform/core/screen.h"
#include "platform/ui/label.h"
#include "platform/ui/text.h"

namespace {

constexpr float kSmoothing = 0.1f;
constexpr int kLinesPerScreen = 10;
constexpr float kMillisecondsPerSecond = 1000;
constexpr int kStarKey = 11;
constexpr int kHashKey = 22;

}  // namespace

COMPONENT(fpsDisplay, Component) { FIELDS(deltaTime); }

void fpsDisplay::onFrame() {
    if (const pacing::Tally now = pacing::tally(); now.pictures > seen_.pictures) {
        // Several pictures may have passed since the last reading, so the span is shared among
        // them: 0.06 seconds over 3 pictures gives 0.02.
        const double seconds = (now.seconds - seen_.seconds) / static_cast<double>(now.pictures - seen_.pictures);
        // Moves a tenth of the way to the new value: from 0.010 towards 0.020 gives 0.011.
        deltaTime += (static_cast<float>(seconds) * timing::scale() - deltaTime) * kSmoothing;
        seen_ = now;
    }
    const std::string milliseconds = text::fixed(deltaTime * kMillisecondsPerSecond, 1);
    const std::string rate = text::fixed(deltaTime > 0 ? 1 / deltaTime : 0);
    const int fontSize = screen::size().y / kLinesPerScreen;
    ui::label(fmt::format("{} ms ({} fps)", milliseconds, rate), {0, 0}, static_cast<float>(fontSize));
}

COMPONENT(Code_Mobile, Component) {
    FIELDS(_Chk, _Text, _Input, _String);
    OPERATIONS(Btn_Number, Btn_Clear, Btn_Call);
}

void Code_Mobile::Btn_Number(int key) {
    // Key 5 and then key 11 turn the cleared entry " " into " 5*".
    if (key == kStarKey || key == kHashKey) {
        setEntry(_String + (key == kStarKey ? "*" : "#"));
    } else {
        setEntry(_String + std::to_string(key));
    }
}

void Code_Mobile::setEntry(std::string entry) {
    _String = std::move(entry);
    _Text->setText(_String);
}
