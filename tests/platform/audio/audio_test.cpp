/*
 * Checks playback at two levels. Some tests look just at whether a source is playing, which needs
 * no output device. Others open an output that renders to memory and take one frame of samples
 * after each simulated frame, so that loudness, side and pitch can be measured from the samples.
 * The rest read note patterns and recipes, and synthesise the shipped sounds directly without a
 * source.
 */
#include <algorithm>

#include "platform/audio/listener.h"
#include "platform/audio/notes.h"
#include "platform/audio/playback.h"
#include "platform/audio/synthesiser.h"
#include "platform/content/content.h"
#include "support/game_test.h"

namespace {

/// Sound sources heard through a device that renders to memory.
class Audio : public GameTest {
protected:
    /// A source of a steady tone half a second long, with more fields as given.
    static Ref<audio::Source> toneSource(const std::string& fields = "") {
        return buildWith<audio::Source>(
            "object { audio.Source { clip = audio.Sound { voices = { { length = 0.48 } } }, " + fields + " } }");
    }

    // Returns nothing because ASSERT_TRUE can leave only a void function.
    static void listenInMemory() {
        systemOf<audio::Playback>().output = audio::Output::open(audio::Output::Target::Memory);
        ASSERT_TRUE(systemOf<audio::Playback>().output);
    }

    /// The loudest (left, right) sample once a change has settled.
    Vec2 heard() {
        Vec2 peak;
        for (int frame = 0; frame < 4; ++frame) {
            stepFrames();
            // Cleared in each frame, so the result comes from the fourth one alone and the first
            // three give a change time to settle.
            peak = {};
            // A sixtieth of a second matches the frame just stepped. It holds about seven periods
            // of a 440 Hz tone, enough to catch the peak.
            for (const Vec2& sample : systemOf<audio::Playback>().output->render(audio::kSampleRate / 60)) {
                peak = {std::max(peak.x, std::abs(sample.x)), std::max(peak.y, std::abs(sample.y))};
            }
        }
        return peak;
    }

    /// Crossings of zero on the left in a second of a tone that moves by `velocity` each second, after a settling
    /// frame.
    int crossingsWhileMoving(audio::Source& source, Vec3 velocity) {
        constexpr int kFrames = 60;
        int crossings = 0;
        float last = 0;
        for (int frame = 0; frame <= kFrames; ++frame) {
            // The source is moved step by step, as a game would do it, so its speed shows in the
            // change of position.
            source.object().setPosition(source.object().position() + velocity * timing::kFrame);
            stepFrames();
            for (const Vec2& sample : systemOf<audio::Playback>().output->render(audio::kSampleRate / kFrames)) {
                // A tone crosses zero twice in a period, so 440 Hz gives 880. Frame 0 is not
                // counted but still sets `last`, so the first counted sample is compared with its
                // true predecessor.
                if (frame > 0 && (sample.x > 0) != (last > 0)) ++crossings;
                last = sample.x;
            }
        }
        return crossings;
    }
};

constexpr float kSilent = 0.001f;
constexpr double kMostOffset = 0.002;  ///< Of the mean of a sound's samples.

TEST_F(Audio, PlayingFollowsTheClipWithoutADeviceAndWhateverTheTimeScale) {
    // Sounds must run on real time, so a time scale of 0 may not hold them.
    timing::setScale(0);
    const auto plain = toneSource();
    const auto fast = toneSource("pitch = 2");
    const auto looping = toneSource("loop = true");
    EXPECT_FALSE(toneSource("playOnEnable = false")->isPlaying());

    // At double pitch 0.4 s uses up 0.8 s of the tone, which is over, while the plain source is
    // still inside it.
    stepSeconds(0.4f);
    EXPECT_TRUE(plain->isPlaying());
    EXPECT_FALSE(fast->isPlaying());
    stepSeconds(0.2f);
    EXPECT_FALSE(plain->isPlaying());
    EXPECT_TRUE(looping->isPlaying());

    looping->setEnabled(false);
    // Playing a disabled source must have no effect.
    looping->play();
    EXPECT_FALSE(looping->isPlaying());
    restart(plain->object());
    EXPECT_TRUE(plain->isPlaying());
}

TEST_F(Audio, PausesHoldASoundWhereItIs) {
    const auto held = toneSource();
    const auto exempt = toneSource("ignoreListenerPause = true");
    // A pause of the whole app holds even the exempt source: a second passes, twice the length of
    // the tone, and it is still playing.
    app::notifyPause(true);
    stepSeconds(1);
    app::notifyPause(false);
    EXPECT_TRUE(exempt->isPlaying());

    // The listener's pause holds just the source that does not ignore it, so the exempt one runs
    // to its end.
    audio::setListenerPaused(true);
    stepSeconds(1);
    EXPECT_TRUE(held->isPlaying());
    EXPECT_FALSE(exempt->isPlaying());
}

TEST_F(Audio, EveryVolumeReachesTheOutput) {
    listenInMemory();
    const auto source = toneSource("loop = true, group = audio.Group { parameter = 'Effects' }");
    const float full = heard().x;
    // The later checks compare fractions of this level, so it must be clearly above silence.
    ASSERT_GT(full, 0.1f);

    audio::Mixer mixer;
    mixer.groups = {source->group};
    // The parameter is in decibels: 10 to the power of -6.02 / 20 is 0.5. The source's own volume
    // of 0.5 then multiplies it to a quarter.
    mixer.setParameter("Effects", -6.02f);
    EXPECT_NEAR(heard().x, full / 2, 0.01f);
    source->volume = 0.5f;
    EXPECT_NEAR(heard().x, full / 4, 0.01f);
    audio::setListenerVolume(0);
    EXPECT_LT(heard().x, kSilent);
    source->ignoreListenerVolume = true;
    EXPECT_NEAR(heard().x, full / 4, 0.01f);
    // Mute wins even though the source ignores the listener's volume.
    source->mute = true;
    EXPECT_LT(heard().x, kSilent);
}

TEST_F(Audio, APlacedSoundComesFromItsSideAndFadesWithDistance) {
    listenInMemory();
    const Ref<Object> ears = build("object { audio.Listener {} }");
    const auto source = toneSource("loop = true, spatialBlend = 1, minDistance = 4");
    // At 4, the minimum distance, the sound is at its full level, to the right of a listener that
    // faces along z.
    source->object().setPosition({4, 0, 0});
    const Vec2 near = heard();
    EXPECT_GT(near.y, 2 * near.x);

    ears->setEulerAngles({0, 180, 0});
    // Facing the other way, the listener has the source on the left. Twice the minimum distance
    // halves the level, so the left ear now hears half of what the right one did.
    source->object().setPosition({8, 0, 0});
    EXPECT_NEAR(heard().x, near.y / 2, 0.01f);

    destroy(source->object());
    EXPECT_LT(heard().x, kSilent);
}

TEST_F(Audio, ADopplerLevelBendsThePitchOfAMovingSound) {
    listenInMemory();
    build("object { audio.Listener {} }");
    const auto source = toneSource("loop = true, spatialBlend = 1, dopplerLevel = 5");
    source->object().setPosition({0, 0, 60});
    constexpr float kTone = 440;
    constexpr float kTolerance = 12;
    // A source at rest gives the plain 880 crossings, although the Doppler level is already set.
    EXPECT_NEAR(crossingsWhileMoving(*source, {}), 2 * kTone, kTolerance);
    // At 20 m/s and five times the true shift: 343 / (343 - 100) of the pitch, and 343 / (343 + 100) going away.
    EXPECT_NEAR(crossingsWhileMoving(*source, {0, 0, -20}), 2 * kTone * 343 / 243, kTolerance);
    // The walk before took the source from z 60 to about 40, and this one takes it back, so it
    // never passes the listener at 0. The expected counts are about 1242 and 681, far outside the
    // tolerance from 880.
    EXPECT_NEAR(crossingsWhileMoving(*source, {0, 0, 20}), 2 * kTone * 343 / 443, kTolerance);
    source->dopplerLevel = 0;
    EXPECT_NEAR(crossingsWhileMoving(*source, {0, 0, -20}), 2 * kTone, kTolerance);
}

TEST_F(Audio, PatternsHoldChordsAndRests) {
    // The steps are the chord, its hold, the rest, a hold that prolongs the rest, and Bb3. The bar
    // line takes no step, so there are 5, and Bb3 starts at 4.
    const audio::Pattern pattern("A4+A5 - . | - Bb3");
    ASSERT_EQ(pattern.notes.size(), 3u);
    EXPECT_EQ(pattern.steps, 5);
    EXPECT_EQ(pattern.notes[1].steps, 2);
    // The notes of a chord are listed one by one, so this is A5, an octave above 440. Bb3 lies 11
    // semitones below A4: 440 * 2^(-11/12) = 233.08.
    EXPECT_FLOAT_EQ(pattern.notes[1].pitch, 880);
    EXPECT_EQ(pattern.notes[2].start, 4);
    EXPECT_NEAR(pattern.notes[2].pitch, 233.08f, 0.01f);
}

TEST_F(Audio, ABadRecipeIsAContentError) {
    // Each voice has a single fault. The error may come from the script or from turning its value
    // into a sound, and both happen inside the check.
    for (const std::string voice : {"notes = 'H2'", "length = 0", "repeats = 100000", "slide = -1"}) {
        EXPECT_THROW(
            valueAs<Shared<audio::Sound>>(content::evaluate("return audio.Sound { voices = { { " + voice + " } } }")),
            Error)
            << voice;
    }
}

TEST_F(Audio, EveryShippedSoundIsAudibleUnclippedCentredAndEndsWithoutAClick) {
    for (const char* module : {"art.sounds", "art.music"}) {
        const Value library = content::loadModule(module);
        ASSERT_FALSE(library.asTable().fields.empty());
        for (const auto& [name, description] : library.asTable().fields) {
            // This entry could not pass the check for being audible.
            if (name == "silence") continue;
            const std::vector<float> samples = audio::synthesise(*valueAs<Shared<audio::Sound>>(description));
            float largestStep = 0;
            // The loop below starts at the second sample, so the first is added here.
            double sum = samples.front();
            for (size_t index = 1; index < samples.size(); ++index) {
                largestStep = std::max(largestStep, std::abs(samples[index] - samples[index - 1]));
                sum += samples[index];
            }
            EXPECT_LT(std::abs(sum / static_cast<double>(samples.size())), kMostOffset) << name;
            EXPECT_TRUE(std::ranges::all_of(samples, [](float sample) { return std::abs(sample) < 1; })) << name;
            EXPECT_GT(std::ranges::max(samples), 0.05f) << name;
            // The jump from the last sample back to the first may be no greater than the largest
            // step inside the sound, so neither a loop nor the end stands out as a click.
            EXPECT_LE(std::abs(samples.back() - samples.front()), largestStep) << name;
        }
    }
}

}  // namespace
