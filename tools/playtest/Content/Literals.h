#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Playtest {

/// A quoted text in the game's source code: this is how code names cues, animator states and texts.
struct Literal {
    /// What stands before it in its statement, without white space.
    std::string lead;
    std::string text;
    /// Without folder and extension, which is the name of the class that the file is about.
    std::string fileName;
    std::string place;

    /// Whether it is an argument, or one arm of a choice, right inside a call that is spelled so ("->Play(").
    bool IsGivenTo(std::string_view call) const;
    /// The variable on which that call is made: "stars" for `stars[i]->Play("On")`.
    std::string Receiver() const;
};

/// Those of every C++ file below the folder, outside comments. Fails when there is no such folder.
std::vector<Literal> LiteralsIn(const std::string& sourceFolder);

}  // namespace Playtest
