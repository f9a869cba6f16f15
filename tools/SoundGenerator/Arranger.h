#pragma once

#include <string>
#include <vector>

#include "SoundGenerator/Dice.h"
#include "SoundGenerator/Notation.h"
#include "SoundGenerator/Recipe.h"

namespace Sound {

/// One instrument's part in a cue.
struct Layer {
    const Instrument* instrument = nullptr;
    std::string phrase;
    /// Whether the phrase is written in degrees of the cue's chords, whose roots lie from `lowest` up.
    bool followsChords = false;
    float lowest = 0;
    double step = 0;
    double at = 0;
    int repeat = 1;
    float transpose = 0;
    float gain = 1;
    /// Above 0: this many copies at uneven times within `over` seconds, up to `spread` semitones off.
    int scatter = 0;
    double over = 0;
    float spread = 0;
};

/// The metre and harmony that the layers of a cue share; turns layers into notes.
class Arranger {
public:
    /// `chords` has a word for each bar (`F-G` shares one), or is empty. With chords, every phrase
    /// repeats until they end. `swing` delays every second step by that share of a step.
    Arranger(const std::string& chords, int bar, double step, double swing);

    /// The seconds that the chords last.
    double Seconds() const { return bars.size() * bar * step; }
    void AddNotes(const Layer& layer, std::vector<Note>& notes);

private:
    float PitchOf(const std::string& word, const Layer& layer, double time) const;
    double Swung(double steps) const;

    std::vector<std::vector<Chord>> bars;
    int bar;
    double step;
    double swing;
    Dice dice{1};
};

}  // namespace Sound
