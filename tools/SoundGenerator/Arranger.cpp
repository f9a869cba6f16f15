/*
 * Turns a layer's written phrase into timed notes over the cue's chords. AddNotes parses the
 * phrase and lays down copies of it, either scattered at random or end to end; for each note
 * PitchOf finds the chord of that moment and Swung shifts the steps. All layers draw from one
 * random sequence, so changing one layer also changes the touch of those added after it.
 */
#include "SoundGenerator/Arranger.h"

#include <cmath>
#include <stdexcept>

namespace Sound {

Arranger::Arranger(const std::string& chords, int bar, double step, double swing)
    : bar(bar), step(step), swing(swing) {
    for (const std::string& word : Split(chords, ' ')) {
        const auto symbols = Split(word, '-');
        bars.emplace_back(symbols.begin(), symbols.end());
    }
}

void Arranger::AddNotes(const Layer& layer, std::vector<Note>& notes) {
    if (layer.followsChords && bars.empty()) throw std::invalid_argument("a pattern needs chords");
    const Phrase phrase(layer.phrase, bar);
    const double length = phrase.steps * layer.step;

    const auto addCopy = [&](double start, float transpose, float gain) {
        for (const Phrase::Item& item : phrase.items) {
            const double time = start + item.start * layer.step;
            const double from = Swung(item.start), to = Swung(item.start + item.steps);
            // No player strikes every note equally hard.
            const float touch = 1 - 0.15f * dice.Unit();
            notes.push_back({layer.instrument, start + from * layer.step, (to - from) * layer.step,
                             PitchOf(item.from, layer, time) + transpose,
                             PitchOf(item.to, layer, time) + transpose, gain * touch});
        }
    };

    if (layer.scatter > 0) {
        for (int i = 0; i < layer.scatter; ++i) {
            // Copy i starts somewhere within the i-th of equal slices: 8 copies over 4 seconds put
            // one into each half second, counted from `at`.
            const double start = layer.at + (i + dice.Unit()) * layer.over / layer.scatter;
            const float transpose = layer.transpose + layer.spread * dice.Signed();
            addCopy(start, transpose, layer.gain * (1 - 0.6f * dice.Unit()));
        }
        return;
    }
    // Chords override `repeat`: four bars of 8 steps of 0.1 s last 3.2 s and take two copies of a
    // 1.6 s phrase, while a 1.2 s phrase is refused.
    const double copies = bars.empty() ? layer.repeat : Seconds() / length;
    if (std::abs(copies - std::round(copies)) > 1e-6) {
        throw std::invalid_argument("the phrase does not fit the chords a whole number of times");
    }
    for (int i = 0; i < std::round(copies); ++i) addCopy(layer.at + i * length, layer.transpose, layer.gain);
}

float Arranger::PitchOf(const std::string& word, const Layer& layer, double time) const {
    if (!layer.followsChords) return ParsePitch(word);
    double whole = 0;
    // The small addition keeps a time that rounding left just short of a boundary from picking the
    // chord before it. In a bar of two chords, a share of 0.5 gives index 1.
    const double share = std::modf(time / (bar * step) + 1e-6, &whole);
    const auto& chords = bars[static_cast<size_t>(whole) % bars.size()];
    return chords[static_cast<size_t>(share * chords.size())].Pitch(word, layer.lowest);
}

// The remainder's size is 0 at even steps and 1 at odd ones: with a swing of 0.3, step 1 moves to
// 1.3 and step 2 stays. Steps in between shift in proportion, so 0.5 becomes 0.65.
double Arranger::Swung(double steps) const { return steps + swing * std::abs(std::remainder(steps, 2)); }

}  // namespace Sound
