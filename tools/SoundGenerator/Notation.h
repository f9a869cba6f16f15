#pragma once

#include <string>
#include <vector>

/// The words in which tunes are written. Everything here throws `std::invalid_argument` for a bad word.
namespace Sound {

/// A note name (`C4`, `F#5`, `Bb3`) or a frequency in hertz, in semitones.
float ParsePitch(const std::string& word);

/// A chord symbol such as `C`, `F#m`, `G7`, `Fmaj7`, `Dm7`, `Bdim` or `Gsus`.
class Chord {
public:
    explicit Chord(const std::string& symbol);

    /// The pitch of a degree (1, 3, 5, 7, 8, 10, 12, or -5 for the fifth below), when the root is the
    /// first one at or above `lowest`. The 7 of a chord without a seventh is its octave.
    float Pitch(const std::string& degree, float lowest) const;

private:
    int root = 0;
    int third = 4;
    int fifth = 7;
    int seventh = 12;
};

/// A row of words such as `C5 E5:2 . C4+G4 | 800>200`, with times in steps.
struct Phrase {
    struct Item {
        double start;
        double steps;
        std::string from;
        std::string to;
    };

    /// `|` must fall on a multiple of `bar` steps.
    Phrase(const std::string& text, int bar);

    std::vector<Item> items;
    double steps = 0;
};

/// The pieces of a text between separators, leaving out empty ones.
std::vector<std::string> Split(const std::string& text, char separator);

}  // namespace Sound
