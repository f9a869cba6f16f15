/*
 * Edits and compares UTF-8 texts by character. `Characters` splits a text into one string per
 * character, which lets the other functions index and compare whole characters however many bytes
 * they take.
 */
#include "Foundation/Utilities/TextUtils.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace VaskUtils {
namespace {

std::vector<std::string> Characters(std::string_view text) {
    std::vector<std::string> characters;
    for (char byte : text) {
        // Bytes of the form 10xxxxxx belong to the character before them: in C3 A9, the second
        // byte joins the first. One at the very start has nothing to join and becomes its own
        // entry.
        const bool continuesCharacter = (byte & 0xC0) == 0x80 && !characters.empty();
        if (!continuesCharacter) characters.emplace_back();
        characters.back() += byte;
    }
    return characters;
}

}  // namespace

int Levenshtein(std::string_view source, std::string_view target) {
    std::vector<std::string> shorter = Characters(source), longer = Characters(target);
    // The distance is the same both ways, so swapping is harmless.
    if (shorter.size() > longer.size()) shorter.swap(longer);

    // Two rows of the edit table are enough. `previous[i]` is the cost of turning the characters
    // handled so far into the first `i` of `longer`, so with an empty text the result is the
    // other's length.
    std::vector<int> previous(longer.size() + 1), current(longer.size() + 1);
    std::iota(previous.begin(), previous.end(), 0);
    for (const std::string& character : shorter) {
        current[0] = previous[0] + 1;
        for (std::size_t i = 0; i < longer.size(); ++i) {
            current[i + 1] =
                std::min({previous[i + 1] + 1, current[i] + 1, previous[i] + (character != longer[i])});
        }
        previous.swap(current);
    }
    return previous.back();
}

std::string StripNonNumeric(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char character) { return character < '0' || character > '9'; });
    return digits;
}

std::string SetChar(std::string_view text, int index, char character) {
    std::vector<std::string> characters = Characters(text);
    // A negative index turns into a huge unsigned one, so `at` throws for it too. `SetLastChar`
    // relies on this for an empty text, where it passes -1.
    characters.at(index) = character;
    return std::accumulate(characters.begin(), characters.end(), std::string());
}

std::string SetLastChar(std::string_view text, char character) {
    return SetChar(text, static_cast<int>(Characters(text).size()) - 1, character);
}

}  // namespace VaskUtils
