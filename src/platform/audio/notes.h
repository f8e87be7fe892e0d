#pragma once

#include <string_view>
#include <vector>

namespace audio {

/// One note of a pattern, placed in steps.
struct Note {
    int start = 0;
    int steps = 1;
    float pitch = 0;  ///< Hertz; 0 stands for the voice's own pitch.
};

/// A note pattern read from text. Each word is one step: a note ("C4", "F#3", "Bb2"), a chord ("C4+E4+G4"),
/// a hit at the voice's own pitch ("x"), a rest (".") or a hold of the last word ("-"). "|" only marks bars.
struct Pattern {
    /// Raises an error that names the word that it cannot read.
    explicit Pattern(std::string_view text);

    std::vector<Note> notes;
    int steps = 0;
};

}  // namespace audio
