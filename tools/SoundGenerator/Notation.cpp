/*
 * Parses the small text language of tunes into numbers. A phrase is cut into words, each with a
 * length, simultaneous notes and glides, but the notes themselves stay text. They become pitches
 * later, either directly through ParsePitch or as degrees through Chord::Pitch. Both notes and
 * chord symbols start with a letter that ParseLetter turns into a semitone.
 */
#include "SoundGenerator/Notation.h"

#include <fmt/core.h>

#include <cmath>
#include <map>
#include <sstream>
#include <stdexcept>

namespace Sound {
namespace {

[[noreturn]] void Reject(const std::string& word, const char* what) {
    throw std::invalid_argument(fmt::format("'{}' is not {}", word, what));
}

double ParsePositive(const std::string& word, const char* what) {
    char* end = nullptr;
    const double value = std::strtod(word.c_str(), &end);
    // strtod stops at the first character it cannot use, so `2x` is refused. An empty word gives 0
    // and fails the second test, which is phrased so that NaN fails it too.
    if (*end != '\0' || !(value > 0)) Reject(word, what);
    return value;
}

/// The semitone above C that a word begins with, and the rest of the word.
std::pair<int, std::string> ParseLetter(const std::string& word, const char* what) {
    // The position in this text is the semitone: E is found at 4 and B at 11. An empty word offers
    // its terminator, which is not found.
    const size_t place = std::string_view("C D EF G A B").find(word[0]);
    if (place == word.npos) Reject(word, what);
    const int accidental = word[1] == '#' ? 1 : word[1] == 'b' ? -1 : 0;
    return {static_cast<int>(place) + accidental, word.substr(accidental ? 2 : 1)};
}

}  // namespace

float ParsePitch(const std::string& word) {
    if (std::isdigit(word[0])) return 69 + 12 * std::log2(ParsePositive(word, "a frequency") / 440);
    const auto [semitone, octave] = ParseLetter(word, "a note");
    if (octave.size() != 1 || !std::isdigit(octave[0])) Reject(word, "a note");
    // Octave 4 starts at 60, so A4 is 9 + 60 = 69 and Bb3 is 10 + 48 = 58.
    return semitone + 12 * (octave[0] - '0' + 1);
}

Chord::Chord(const std::string& symbol) {
    static const std::map<std::string, std::tuple<int, int, int>> kinds = {
        {"", {4, 7, 12}},     {"m", {3, 7, 12}},   {"7", {4, 7, 10}},   {"m7", {3, 7, 10}},
        {"maj7", {4, 7, 11}}, {"dim", {3, 6, 12}}, {"sus", {5, 7, 12}},
    };
    const auto [semitone, kind] = ParseLetter(symbol, "a chord");
    if (!kinds.contains(kind)) Reject(symbol, "a chord");
    root = semitone;
    std::tie(third, fifth, seventh) = kinds.at(kind);
}

float Chord::Pitch(const std::string& degree, float lowest) const {
    const std::map<std::string, int> intervals = {
        {"-5", fifth - 12}, {"1", 0},  {"3", third},       {"5", fifth},
        {"7", seventh},     {"8", 12}, {"10", third + 12}, {"12", fifth + 12},
    };
    if (!intervals.contains(degree)) Reject(degree, "a degree of a chord");
    // With `lowest` at 53, a root of 0 rises five octaves to 60 and a root of 5 rises four to 53.
    // The bound holds for the root alone: the degree -5 can lie below it.
    return root + 12 * std::ceil((lowest - root) / 12) + intervals.at(degree);
}

Phrase::Phrase(const std::string& text, int bar) {
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        if (word == "|") {
            if (std::abs(std::remainder(steps, bar)) < 1e-6) continue;
            throw std::invalid_argument(fmt::format("the bar line after {} steps is misplaced", steps));
        }
        const size_t colon = word.find(':');
        const double length = colon == word.npos ? 1 : ParsePositive(word.substr(colon + 1), "a length");
        for (const std::string& note : Split(word.substr(0, colon), '+')) {
            const auto glide = Split(note, '>');
            if (glide.empty()) Reject(word, "a note");
            // A rest adds no item but still takes up its time below. A note without a glide has
            // the same word at the front and the back.
            if (note != ".") items.push_back({steps, length, glide.front(), glide.back()});
        }
        steps += length;
    }
    if (items.empty()) Reject(text, "a phrase with a note in it");
}

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    for (std::string piece; std::getline(stream, piece, separator);) {
        if (!piece.empty()) pieces.push_back(piece);
    }
    return pieces;
}

}  // namespace Sound
