#pragma once

#include "platform/core/component.h"

namespace ui {
class Text;
}

/// Appends a statement to a text letter by letter, once.
class TextReading : public Component {
public:
    std::string statement;
    Ref<ui::Text> txt;

private:
    void onStart() override;
    Routine read();

    DESCRIBED(TextReading);
};

/// Clears a text each time it is enabled and types it again.
class Retyper : public Component {
public:
    std::string message;  ///< The whole text.

protected:
    void retype(const Ref<ui::Text>& target, float secondsPerLetter);

private:
    void onDisable() override;
    virtual void onTyped() {}
    Routine type(float secondsPerLetter);

    Ref<ui::Text> unfinished_;

    DESCRIBED(Retyper);
};

/// Types its own text, then shows a button.
class AutoType : public Retyper {
public:
    float letterPause = 0.02f;
    Ref<Object> okBt;
    Value sound;  ///< Has no effect.

private:
    void onEnable() override;
    void onTyped() override { show(okBt); }

    DESCRIBED(AutoType);
};

/// Types another object's text.
class TxTing : public Retyper {
public:
    Ref<ui::Text> getTxT;
    float speed = 0;  ///< Seconds per letter.

private:
    void onEnable() override;

    DESCRIBED(TxTing);
};

/// Types a briefing with a typing sound, then shows its accept button.
class texttype : public Component {
public:
    bool _Skip = false;
    std::string _Typing;  ///< Must equal the text of `_Text_Org`, or the button never shows.
    Ref<ui::Text> _Text_Typ;
    Ref<ui::Text> _Text_Org;
    float _Speed = 0;  ///< Seconds per letter.
    Ref<Object> _Accept;
    Ref<Object> _Typing_Sound;
    Ref<Object> _Music_Sound;
    float _Timer = 0;  ///< Has no effect.

    void done();

private:
    void onEnable() override;
    void onDisable() override;
    void setTyping(bool typing);

    DESCRIBED(texttype);
};
