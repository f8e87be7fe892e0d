/*
 * Reads a pattern word by word into notes with a start, a length in steps and a pitch. Words other
 * than bars move the step count on by one, and a hold lengthens the notes of the word before it.
 */
#include "platform/audio/notes.h"

#include <cmath>
#include <sstream>
#include <string>

#include "platform/core/error.h"

namespace audio {
namespace {

float pitchOf(const std::string& name) {
    constexpr std::string_view kLetters = "C D EF G A B";  // The index is the semitone.
    constexpr int kSemitoneOfA4 = 4 * 12 + 9;
    constexpr float kPitchOfA4 = 440;
    if (name == "x") return 0;

    const bool altered = name.size() == 3 && (name[1] == '#' || name[1] == 'b');
    // The length is tested first, so an empty name, as in "C4++E4", raises the error before any
    // letter is read.
    if ((name.size() != 2 && !altered) || kLetters.find(name[0]) == kLetters.npos || name.back() < '0' ||
        name.back() > '8') {
        raiseError("\"" + name + "\" is not a note");
    }
    int semitone = static_cast<int>(kLetters.find(name[0])) + 12 * (name.back() - '0');
    if (altered) semitone += name[1] == '#' ? 1 : -1;
    // "A4" is 9 + 48 = 57, so 440 Hz; "C4" is 48, nine semitones lower, so about 261.6 Hz.
    return kPitchOfA4 * std::exp2(static_cast<float>(semitone - kSemitoneOfA4) / 12);
}

}  // namespace

Pattern::Pattern(std::string_view text) {
    std::istringstream words{std::string(text)};
    size_t firstHeld = 0;
    for (std::string word; words >> word;) {
        if (word == "|") continue;
        if (word == "-") {
            // "C4+E4 - -" gives two notes of 3 steps. After a rest `firstHeld` is the end of the
            // list, so a hold only prolongs the silence.
            for (size_t index = firstHeld; index < notes.size(); ++index) ++notes[index].steps;
        } else {
            firstHeld = notes.size();
            std::istringstream chord(word == "." ? "" : word);
            for (std::string name; std::getline(chord, name, '+');) notes.push_back({steps, 1, pitchOf(name)});
        }
        ++steps;
    }
}

}  // namespace audio
