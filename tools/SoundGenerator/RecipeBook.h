#pragma once

#include <filesystem>
#include <map>
#include <vector>

#include "SoundGenerator/Recipe.h"

namespace Sound {

/// Everything in a folder of recipes, as `docs/sound.md` describes them. The notes of the recipes
/// point at the book's instruments.
class RecipeBook {
public:
    /// A mistake throws `std::runtime_error` with its file and line.
    explicit RecipeBook(const std::filesystem::path& folder);
    /// The instruments' file and the files of cues, which may lie in different folders.
    RecipeBook(const std::filesystem::path& instrumentFile,
               const std::vector<std::filesystem::path>& cueFiles);
    RecipeBook(const RecipeBook&) = delete;

    const std::vector<Recipe>& Recipes() const { return recipes; }

private:
    std::map<std::string, Instrument> instruments;
    std::vector<Recipe> recipes;
};

}  // namespace Sound
