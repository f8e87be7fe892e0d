/*
 * Checks a recipe and works out its length in seconds, once when a `Sound` is loaded and again
 * when `synthesise` sizes its buffer.
 */
#include "platform/audio/sound.h"

#include <algorithm>

#include "platform/audio/notes.h"

RECORD(audio::Voice) {
    FIELDS(wave, gain, start, length, notes, repeats, pitch, slide, vibrato, vibratoRate, metal, metalRatio);
    FIELDS(filter, cutoff, sweep, resonance, drive, attack, decay, release, tremolo, tremoloRate);
}

ASSET(audio::Sound, Asset) { FIELDS(name, voices, volume, loopLength, echo, echoDelay); }

namespace audio {
namespace {

constexpr float kLongestSound = 120;
constexpr float kShortestStep = 0.001f;

float endOf(const Voice& voice) {
    // A NaN in one of these float fields fails its comparison, so it is refused too.
    const bool sound = voice.length >= kShortestStep && voice.start >= 0 && voice.release > 0 && voice.repeats > 0 &&
                       voice.slide > 0 && voice.sweep > 0 && voice.cutoff >= 0;
    if (!sound) raiseError("a voice's length, release, repeats, slide and sweep must be above 0, and none negative");
    const int steps = std::max(1, Pattern(voice.notes).steps);
    // Two repeats of a 4-step pattern with steps of 0.2, a start of 0.5 and a release of 0.02 end
    // at 0.5 + 2 * 4 * 0.2 + 0.02 = 2.12.
    return voice.start + static_cast<float>(voice.repeats) * static_cast<float>(steps) * voice.length + voice.release;
}

}  // namespace

float Recipe::measure() const {
    float end = 0;
    for (const Voice& voice : voices) end = std::max(end, endOf(voice));
    if (!(echoDelay >= 0)) raiseError("echoDelay must not be negative");
    end += echoTail();
    if (!(std::max(end, loopLength) <= kLongestSound)) raiseError("a sound may last two minutes at most");
    // A loop length wins even when the voices ring on for longer; `mixInto` wraps the rest round.
    return loopLength > 0 ? loopLength : end;
}

void Sound::onLoaded() { length_ = measure(); }

}  // namespace audio
