#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Math.h"

namespace Playtest {

class Driver;

/// A whole number, 0 or above. Any other word raises a `Failure`.
int ParseCount(const std::string& word);

/// One line of a script, as its step sees it. A word of the wrong form raises a `Failure`.
struct Line {
    const std::string& Word(size_t index) const { return words.at(index); }
    /// A whole number, 0 or above.
    int Count(size_t index) const;
    /// All the words, as X Y pairs.
    std::vector<Vec2> Points() const;

    Driver& game;
    /// What follows the step's name.
    std::vector<std::string> words;
    /// Takes a line of results.
    std::function<void(const std::string&)> print;
};

/// Something that a script can do. Defining one at the top level of a source file registers it.
struct Step {
    /// `form` is the name and the words that it takes ("click X Y"); a last word "..." allows more.
    Step(std::string_view form, void (*run)(const Line&));

    /// The forms of all steps, by name.
    static std::vector<std::string_view> Forms();
};

/// Plays a script, a step a line with `#` for comments, and gives `print` each line of results.
/// A step that cannot be done raises a `Failure` with its line number and why.
void Play(Driver& game, std::string_view script, const std::function<void(const std::string&)>& print = {},
          int firstLine = 1);

}  // namespace Playtest
