/*
 * Paints a small key cap centred on the middle of a control's lower edge: a dark plate, a pale
 * gradient on top of it, and a text laid out inside.
 */
#include "platform/ui/drawing/key_hint.h"

#include "platform/ui/drawing/shape.h"
#include "platform/ui/drawing/text_layout.h"

namespace ui {
namespace {

constexpr float kFontSize = 16;
constexpr float kHeight = 22;
constexpr float kPadding = 6;
constexpr float kRadius = 6;
constexpr Color kLetters = Color::rgb(0x16213E);
constexpr Color kCapBottom = Color::rgb(0xC3CDE6);

std::string capOf(input::Key key) {
    using enum input::Key;
    if (key == Escape) return "Esc";
    if (key == LeftShift || key == RightShift) return "Shift";
    if (key == LeftControl) return "Ctrl";
    if (key == LeftAlt) return "Alt";
    const std::string name = toValue(key).asText();
    // The range test relies on the digit keys standing next to each other in the enum; only the
    // last character of their name is kept.
    return key >= Digit0 && key <= Digit9 ? name.substr(name.size() - 1) : name;
}

}  // namespace

void paintKeyHint(Painter& painter, const Control& control, const Area& area) {
    if (!control.showsKey || !control.interactable || (control.keys.empty() && !control.directionKeys)) return;
    // A control with only direction keys skips this test and shows "WASD".
    if (!control.keys.empty() && !control.answersKeys) return;
    const std::string text = control.keys.empty() ? "WASD" : capOf(control.keys[0]);
    // The cap is never narrower than it is high: a text 9 wide needs 9 + 12 = 21 and gets 22, one
    // 30 wide gets 42.
    const Vec2 half = Vec2(std::max(textWidth(text, Face::Bold, kFontSize) + 2 * kPadding, kHeight), kHeight) * 0.5f;
    const Vec2 center = area.at({0.5f, 0});
    const Area cap{center - half, center + half};
    // Painted first and one unit larger all round, so that a dark rim is left showing.
    painter.fill(Shape::rounded(cap.grown(1), kRadius + 1, 0, 0, painter.pixelsPerUnit()), {cap, kLetters, kLetters});
    painter.fill(Shape::rounded(cap, kRadius, 0, 0, painter.pixelsPerUnit()), {cap, colors::kWhite, kCapBottom});
    painter.write(layOutText(text, {Face::Bold, kFontSize}, cap), {kLetters});
}

}  // namespace ui
