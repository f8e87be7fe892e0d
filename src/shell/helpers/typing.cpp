/*
 * Types texts one letter at a time through one shared routine, which appends to the target and
 * waits between letters. The retyping classes first take the target's text away as the message,
 * and put it back whole if they are disabled midway. The briefing compares its target with a
 * reference text after each letter and finishes on a match, which also switches its sounds and
 * button.
 */
#include "shell/helpers/typing.h"

#include "platform/ui/text.h"

namespace {

constexpr float kReadingDelay = 0.07f;
constexpr float kReadingPause = 0.06f;

// In UTF-8, bytes of the form 10xxxxxx carry on a letter that an earlier byte began.
bool continuesLetter(char byte) { return (byte & 0xC0) == 0x80; }

/// Appends each UTF-8 letter of `source` to `target`, runs `afterLetter` if given, and waits.
Routine typeInto(Ref<ui::Text> target, std::string source, float pause, std::function<void()> afterLetter = {}) {
    for (std::size_t i = 0; i < source.size(); ++i) {
        target->text += source[i];
        // Waits only after a letter's last byte: "é" takes two bytes, so the first passes on
        // without a pause. After the final byte the index reads the string's terminating null,
        // which continues nothing.
        if (continuesLetter(source[i + 1])) continue;
        if (afterLetter) afterLetter();
        co_await until::seconds(pause);
    }
}

}  // namespace

COMPONENT(TextReading, Component) { FIELDS(statement, txt); }

void TextReading::onStart() { startRoutine(read()); }

Routine TextReading::read() {
    co_await until::seconds(kReadingDelay);
    Routine typing = typeInto(txt, statement, kReadingPause);
    co_await std::move(typing);
}

COMPONENT(Retyper, Component) { FIELDS(message); }

void Retyper::retype(const Ref<ui::Text>& target, float secondsPerLetter) {
    message = std::exchange(target->text, "");
    unfinished_ = target;
    startRoutine(type(secondsPerLetter));
}

Routine Retyper::type(float secondsPerLetter) {
    Routine typing = typeInto(unfinished_, message, secondsPerLetter);
    co_await std::move(typing);
    unfinished_ = nullptr;
    onTyped();
}

void Retyper::onDisable() {
    stopAllRoutines();
    // Without this, the next enable would take the half-typed text as the whole message.
    if (unfinished_) unfinished_->setText(message);
    unfinished_ = nullptr;
}

COMPONENT(AutoType, Retyper) { FIELDS(letterPause, okBt, sound); }

void AutoType::onEnable() {
    hide(okBt);
    retype(sibling<ui::Text>(), letterPause);
}

COMPONENT(TxTing, Retyper) { FIELDS(getTxT, speed); }

void TxTing::onEnable() { retype(getTxT, speed); }

COMPONENT(texttype, Component) {
    FIELDS(_Skip, _Typing, _Text_Typ, _Text_Org, _Speed, _Accept, _Typing_Sound, _Music_Sound, _Timer);
    OPERATIONS(done);
}

void texttype::onEnable() {
    if (_Skip) {
        done();
        return;
    }
    setTyping(true);
    if (!_Text_Typ) return;
    _Text_Typ->setText("");
    startRoutine(typeInto(_Text_Typ, _Typing, _Speed, [this] {
        if (_Text_Typ->text == _Text_Org->text) done();
    }));
}

void texttype::onDisable() { stopAllRoutines(); }

void texttype::done() {
    // Typing may still be running when this is called, and would add letters after the full text.
    stopAllRoutines();
    _Text_Typ->setText(_Text_Org->text);
    setTyping(false);
}

void texttype::setTyping(bool typing) {
    setShown(_Accept, !typing);
    setShown(_Typing_Sound, typing);
    setShown(_Music_Sound, !typing);
}
