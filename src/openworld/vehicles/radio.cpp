/*
 * Steps a radio through its list of clips and shows the name of the one chosen. Each choice
 * switches the source off, swaps its clip and switches it on again, and that switching on is what
 * starts the sound.
 */
#include "openworld/vehicles/radio.h"

#include "platform/audio/source.h"
#include "platform/ui/text.h"

COMPONENT(MusicHandler, Component) {
    FIELDS(_Text, _Current, _Total, _AudioSource, _AudioClip);
    OPERATIONS(Btn_Music_Check, Btn_Music_Check_Random, Btn_Music_Check_Zero, tsk, chk);
}

void MusicHandler::onEnable() {
    _Total = _AudioClip.count();
    Btn_Music_Check();
}

void MusicHandler::Btn_Music_Check() { tuneTo(_Current + 1 < _Total ? _Current + 1 : 0); }

// A draw of 0 is raised to 1, so "off" is passed over and clip 1 answers to two draws.
void MusicHandler::Btn_Music_Check_Random() { tuneTo(std::max(rng::range(0, _Total), 1)); }

void MusicHandler::tuneTo(int clip) {
    _AudioSource->setEnabled(false);
    _Current = clip;
    tsk();
}

void MusicHandler::tsk() {
    _AudioSource->clip = _AudioClip[_Current];
    _Text->setText(_AudioSource->clip->name);
    _AudioSource->setEnabled(true);
}
