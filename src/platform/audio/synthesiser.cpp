/*
 * Renders a recipe into one buffer of mono samples. `mixVoice` walks through a voice's pattern and
 * adds the notes that `renderNote` makes from oscillator, filter, drive and envelope. Echoes are
 * then taken from the finished mix, the offset is removed, and the level is set last because the
 * steps before it change the loudness. Writes wrap round the end of the buffer, which is what lets
 * a loop's tail sound over its start.
 */
#include "platform/audio/synthesiser.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <random>

#include "platform/audio/notes.h"

namespace audio {
namespace {

using Samples = std::vector<float>;

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kSampleTime = 1.0f / kSampleRate;
constexpr float kCommonLoudness = 0.2f;  ///< Root mean square of a sound's loudest moment.
constexpr float kHighestPeak = 0.85f;
constexpr float kLowestHeard = 20;  ///< Hertz; what lies below is offset and rumble that no speaker gives back.
constexpr float kEndFade = 0.004f;  ///< Seconds in which a sound that does not loop comes to rest.

size_t samplesIn(float seconds) { return static_cast<size_t>(std::lround(seconds * kSampleRate)); }

// The whole turns are removed in double. After 100 seconds at 440 hertz there are 44000 of them,
// and a float of that size moves in steps of about 0.004 turns, which would be heard as noise.
float sineOfTurns(double turns) { return std::sin(2 * kPi * static_cast<float>(turns - std::floor(turns))); }

/// Rounds off the jump of a saw or square wave, which would otherwise whistle at high pitches.
float edgeCorrection(float phase, float step) {
    // Just after the jump the correction runs from -1 to 0 within one step, and just before it
    // from 0 to 1. The saw thus passes through 0 at the jump instead of leaping from 1 to -1. With
    // a step of 0 neither branch is taken, so nothing is divided by zero.
    if (phase < step) return -(phase / step - 1) * (phase / step - 1);
    if (phase > 1 - step) return ((phase - 1) / step + 1) * ((phase - 1) / step + 1);
    return 0;
}

float saw(double turns, float step) {
    const auto phase = static_cast<float>(turns - std::floor(turns));
    return 2 * phase - 1 - edgeCorrection(phase, step);
}

float oscillate(Wave wave, double turns, float step, std::minstd_rand& noise) {
    switch (wave) {
        case Wave::Sine:
            return sineOfTurns(turns);
        case Wave::Triangle:
            return 4 * std::abs(static_cast<float>(turns - std::floor(turns)) - 0.5f) - 1;
        case Wave::Square:
            // Two saws half a turn apart cancel each other's slope: what is left is -1 in the
            // first half of the turn and 1 in the second, with both edges rounded.
            return saw(turns, step) - saw(turns + 0.5, step);
        case Wave::Saw:
            return saw(turns, step);
        case Wave::Noise:
            break;
    }
    return 2 * static_cast<float>(noise()) / static_cast<float>(std::minstd_rand::max()) - 1;
}

/// A two-pole filter that stays stable while its cutoff moves.
class SweptFilter {
public:
    float pass(float input, Filter kind, float cutoff, float resonance) {
        // The tangent runs off to infinity at half the sample rate, so the cutoff is held between
        // 16 and 14400 hertz.
        const float gain = std::tan(kPi * std::clamp(cutoff * kSampleTime, 0.0005f, 0.45f));
        const float damping = 1 / std::max(resonance, 0.1f);
        // Solves for this sample's band output directly, without a delay in the feedback. `band_`
        // and `low_` are the integrators' memories, not the last outputs, so the cutoff may change
        // between samples.
        const float band = (band_ + gain * (input - low_)) / (1 + gain * (gain + damping));
        const float low = low_ + gain * band;
        band_ = 2 * band - band_;
        low_ = 2 * low - low_;
        if (kind == Filter::Low) return low;
        return kind == Filter::Band ? damping * band : input - damping * band - low;
    }

private:
    float band_ = 0;
    float low_ = 0;
};

// The factors multiply, so a release that begins during the attack fades from the level reached by
// then. An attack of 0 skips its division, while `release` must be above 0, which `measure` has
// checked.
float envelope(const Voice& voice, float time, float held) {
    float level = voice.gain;
    if (time < voice.attack) level *= time / voice.attack;
    if (time > held) level *= std::max(0.0f, 1 - (time - held) / voice.release);
    if (voice.decay > 0) level *= std::exp(-time / voice.decay);
    if (voice.tremolo > 0) level *= 1 - voice.tremolo * (0.5f + 0.5f * sineOfTurns(time * voice.tremoloRate));
    return level;
}

Samples renderNote(const Voice& voice, float pitch, float held) {
    Samples samples(samplesIn(held + voice.release));
    // Each note of a voice starts from the same seed, so a note reused by `mixVoice` is the same
    // as one rendered afresh.
    std::minstd_rand noise(static_cast<unsigned>(voice.cutoff) + 1);
    SweptFilter filter;
    double turns = 0;
    for (size_t index = 0; index < samples.size(); ++index) {
        const float time = static_cast<float>(index) * kSampleTime;
        const float progress = std::min(time / held, 1.0f);
        // A slide of 2 takes 440 hertz to 880 by the end of the held time. The pitch then stays
        // there through the release, as `progress` stops at 1.
        float step = pitch * kSampleTime * std::pow(voice.slide, progress);
        if (voice.vibrato > 0) step *= 1 + voice.vibrato * sineOfTurns(time * voice.vibratoRate);
        // A vibrato above 1 could make the step negative, and more than half a turn per sample
        // cannot be represented at this sample rate.
        step = std::clamp(step, 0.0f, 0.5f);
        turns += step;

        const float bend = voice.metal > 0 ? voice.metal * sineOfTurns(turns * voice.metalRatio) : 0;
        float sample = oscillate(voice.wave, turns + bend, step, noise);
        if (voice.cutoff > 0) {
            sample = filter.pass(sample, voice.filter, voice.cutoff * std::pow(voice.sweep, progress), voice.resonance);
        }
        // The drive comes before the envelope, so a note keeps the same distortion while it fades.
        if (voice.drive > 0) sample = std::tanh(sample * (1 + voice.drive));
        samples[index] = sample * envelope(voice, time, held);
    }
    return samples;
}

/// Adds `part` from `seconds` on. What passes the end comes round to the start, which closes a loop.
void mixInto(Samples& mix, const Samples& part, float seconds) {
    // `mix` must not be empty. The remainder also brings round a note that starts after the end of
    // the loop.
    size_t at = samplesIn(seconds) % mix.size();
    for (const float sample : part) {
        mix[at] += sample;
        if (++at == mix.size()) at = 0;
    }
}

void mixVoice(Samples& mix, const Voice& voice) {
    const Pattern pattern(voice.notes);
    std::map<std::pair<float, int>, Samples> rendered;  // Music repeats a few notes many times.
    for (int round = 0; round < voice.repeats; ++round) {
        for (const Note& note : pattern.notes) {
            Samples& samples = rendered[{note.pitch, note.steps}];
            if (samples.empty()) {
                const float held = static_cast<float>(note.steps) * voice.length;
                samples = renderNote(voice, note.pitch > 0 ? note.pitch : voice.pitch, held);
            }
            // Worked out from the step number and not summed up, so that rounding errors do not
            // pile up over a long piece.
            const float time = voice.start + static_cast<float>(round * pattern.steps + note.start) * voice.length;
            mixInto(mix, samples, time);
        }
    }
}

void addEchoes(Samples& mix, const Recipe& recipe) {
    Samples echo = mix;
    // Without a loop, the end of the mix is the silent room that `measure` added for the echoes.
    // Cutting it off the copy lets the third echo finish at the end of the buffer instead of
    // wrapping round to the start.
    if (recipe.loopLength <= 0) echo.resize(mix.size() - std::min(mix.size(), samplesIn(recipe.echoTail())));
    for (int number = 1; number <= Recipe::kEchoes; ++number) {
        // The gain builds up from echo to echo: at 0.5 they sound at 0.5, 0.25 and 0.125.
        for (float& sample : echo) sample *= recipe.echo;
        mixInto(mix, echo, static_cast<float>(number) * recipe.echoDelay);
    }
}

/// Takes out what lies below hearing, which would drift the wave off centre. A loop is filtered as the circle that it
/// is, so that its seam stays whole.
void removeOffset(Samples& mix, bool loops) {
    const float keep = std::exp(-2 * kPi * kLowestHeard * kSampleTime);
    float lastIn = 0;
    float lastOut = 0;
    const auto pass = [&](bool write) {
        for (float& sample : mix) {
            const float out = sample - lastIn + keep * lastOut;
            lastIn = sample;
            lastOut = out;
            if (write) sample = out;
        }
    };
    if (loops) {
        // Leaves the samples as they are and only brings `lastIn` and `lastOut` to their values at
        // the loop's end, from which the second pass starts.
        pass(false);
        pass(true);
        return;
    }
    pass(true);
    // The filter rings on a little after the last note; that must not end in a step.
    const size_t fade = std::min(mix.size(), samplesIn(kEndFade));
    for (size_t index = 0; index < fade; ++index) {
        mix[mix.size() - 1 - index] *= static_cast<float>(index) / static_cast<float>(fade);
    }
}

void level(Samples& mix, float volume) {
    // The loudest tenth of a second counts, found with a running sum over 3200 samples. A shorter
    // sound is still divided by the whole window: 800 samples at 0.5 give an energy of 200 and a
    // loudness of 0.25, so at volume 1 the gain is 0.2 / 0.25 = 0.8.
    const size_t window = samplesIn(0.1f);
    double energy = 0;
    double mostEnergy = 0;
    float peak = 0;
    for (size_t index = 0; index < mix.size(); ++index) {
        energy += mix[index] * mix[index];
        if (index >= window) energy -= mix[index - window] * mix[index - window];
        mostEnergy = std::max(mostEnergy, energy);
        peak = std::max(peak, std::abs(mix[index]));
    }
    // Silence has neither loudness nor peak to divide by.
    if (mostEnergy <= 0) return;
    const auto loudness = static_cast<float>(std::sqrt(mostEnergy / static_cast<double>(window)));
    const float gain = std::min(volume * kCommonLoudness / loudness, kHighestPeak / peak);
    for (float& sample : mix) sample *= gain;
}

}  // namespace

std::vector<float> synthesise(const Recipe& recipe) {
    // `measure` raises an error here before a note is rendered. At least one sample is made even
    // for a recipe without voices, since `mixInto` and `synthesise`'s callers get a buffer that is
    // not empty.
    Samples mix(std::max<size_t>(1, samplesIn(recipe.measure())));
    for (const Voice& voice : recipe.voices) mixVoice(mix, voice);
    if (recipe.echo > 0) addEchoes(mix, recipe);
    removeOffset(mix, recipe.loopLength > 0);
    level(mix, recipe.volume);
    return mix;
}

}  // namespace audio
