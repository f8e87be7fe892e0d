#pragma once

#include <string>

#include "platform/core/describe.h"

namespace audio {

enum class Wave { Sine, Triangle, Square, Saw, Noise };
enum class Filter { Low, Band, High };

/// One oscillator with its filter and envelope, playing one note or a pattern. Times are seconds, rates hertz.
struct Voice {
    Wave wave = Wave::Sine;
    float gain = 1;
    float start = 0;
    float length = 0.2f;      ///< Of one step of the pattern.
    std::string notes = "x";  ///< See `Pattern`.
    int repeats = 1;

    float pitch = 440;
    float slide = 1;    ///< What the pitch is multiplied by over each note.
    float vibrato = 0;  ///< As a fraction of the pitch.
    float vibratoRate = 6;
    float metal = 0;       ///< How far a second sine bends the wave, which gives bells and clangs.
    float metalRatio = 2;  ///< That sine's pitch, as a multiple of the note's.

    Filter filter = Filter::Low;
    float cutoff = 0;  ///< 0: no filter.
    float sweep = 1;   ///< What the cutoff is multiplied by over each note.
    float resonance = 0.7f;
    float drive = 0;  ///< Distortion after the filter.

    float attack = 0.004f;
    float decay = 0;        ///< The time in which a note falls to about a third; 0: it holds.
    float release = 0.02f;  ///< The fade after a note's end.
    float tremolo = 0;      ///< Depth, 0..1.
    float tremoloRate = 10;

    DESCRIBED_DATA(Voice);
};

/// Everything that the samples of a sound are made from.
struct Recipe {
    static constexpr int kEchoes = 3;

    List<Voice> voices;
    float volume = 1;      ///< Against the loudness that all sounds are brought to.
    float loopLength = 0;  ///< Above 0, the sound is this long and what rings on comes round to its start.
    float echo = 0;        ///< The gain from one echo to the next.
    float echoDelay = 0.12f;

    float echoTail() const { return echo > 0 ? kEchoes * echoDelay : 0; }
    /// Works out the length in seconds. Raises an error when the recipe cannot be played.
    float measure() const;
};

/// A sound effect or a piece of music. Its samples are made when it is first heard, so loading it costs nothing.
class Sound : public Asset, public Recipe {
public:
    std::string name;

    /// Seconds at pitch 1.
    float length() const { return length_; }

    void onLoaded() override;

private:
    float length_ = 0;

    DESCRIBED_DATA(Sound);
};

}  // namespace audio
