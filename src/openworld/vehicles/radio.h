#pragma once

#include "platform/core/component.h"

namespace audio {
class Sound;
class Source;
}  // namespace audio
namespace ui {
class Text;
}

/// The vehicles' radio.
class MusicHandler : public Component {
public:
    Ref<ui::Text> _Text;  ///< Shows the station's name.
    int _Current = 0;
    int _Total = 0;
    Ref<audio::Source> _AudioSource;
    List<Shared<audio::Sound>> _AudioClip;  ///< The first is "off".

    /// Tunes to the next clip.
    void Btn_Music_Check();
    /// Tunes to any station but "off".
    void Btn_Music_Check_Random();
    void Btn_Music_Check_Zero() { tuneTo(0); }
    /// Plays the current clip.
    void tsk();
    /// Buttons may be bound to this; it has no effect.
    void chk() {}

private:
    void onEnable() override;

    void tuneTo(int clip);

    DESCRIBED(MusicHandler);
};
