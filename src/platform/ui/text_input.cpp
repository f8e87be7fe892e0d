/*
 * Edits a line of text while the router's `typing` refers to this input, so one input at most has
 * the focus. Each frame takes the typed bytes first and then updates the display and the
 * placeholder.
 */
#include "platform/ui/text_input.h"

#include <algorithm>

#include "platform/ui/drawing/utf8.h"
#include "platform/ui/routing/router.h"
#include "platform/ui/text.h"

COMPONENT(ui::TextInput, ui::Control) {
    FIELDS(text, maxLength, display, placeholder, onChanged, onEndEdit);
    OPERATIONS(focus, blur, focused);
}

namespace ui {

bool TextInput::focused() const { return systemOf<Router>().typing.get() == this; }

void TextInput::focus() {
    Ref<TextInput>& typing = systemOf<Router>().typing;
    if (typing && !focused()) typing->blur();
    if (running()) typing = this;
}

void TextInput::blur() {
    if (!focused()) return;
    // Cleared before the handlers run, so that they find the input unfocused and a second blur
    // does nothing.
    systemOf<Router>().typing = nullptr;
    onEndEdit.run(text);
}

void TextInput::onFrame() {
    if (focused()) takeTyping();
    if (display) display->text = focused() ? text + "|" : text;
    setShown(placeholder, text.empty() && !focused());
}

void TextInput::onDisable() {
    Control::onDisable();
    blur();
}

void TextInput::takeTyping() {
    const std::string before = text;
    if (input::keyPressed(input::Key::Backspace)) dropLastCharacter(text);
    for (const char byte : input::typedText()) {
        // Drops control characters. Without the cast, the bytes of non-ASCII letters could count
        // as negative and be lost.
        if (static_cast<unsigned char>(byte) >= ' ') text += byte;
    }
    // Counts decoded characters, not bytes.
    for (auto length = std::ssize(decodeUtf8(text)); length > maxLength; --length) dropLastCharacter(text);
    if (text != before) onChanged.run(text);
}

}  // namespace ui
