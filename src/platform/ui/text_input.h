#pragma once

#include "platform/ui/control.h"

namespace ui {

class Text;

/// One line that the player types after tapping it. Enter, Escape or a press elsewhere ends the typing.
class TextInput : public Control {
public:
    std::string text;
    int maxLength = 24;       ///< In characters.
    Ref<Text> display;        ///< Shows the text and the caret.
    Ref<Object> placeholder;  ///< Shown while it is empty and not being typed in.
    Bindings onChanged;       ///< Given the text after the player changed it.
    Bindings onEndEdit;       ///< Given the text when the typing ends.

    bool focused() const;
    void focus();
    void blur();

    void onPointerClick(const PointerEvent& /*event*/) override { focus(); }

private:
    void onFrame() override;
    void onDisable() override;
    void takeTyping();
    DESCRIBED(TextInput);
};

}  // namespace ui
