/*
 * Keeps a table of steps, filled by the `Step` objects as they are constructed, and plays scripts
 * against it. `Play` cuts a script into lines and words, and `Run` finds the step by the first
 * word, checks the number of the others against its form and calls it. Parsing helpers raise
 * failures without a position; `Play` adds the line to them.
 */
#include "playtest/Script.h"

#include <cmath>
#include <map>
#include <sstream>

#include "Engine/Core/Failure.h"
#include "Engine/Core/Strings.h"

namespace Playtest {
namespace {

// A count of up to 1e9 fits an `int`, so the cast in `ParseCount` cannot overflow.
constexpr double largestCoordinate = 1000, largestCount = 1e9;

struct Entry {
    std::string_view form;
    void (*run)(const Line&);
};

// Static inside the function, so the map exists by the time the first `Step` registers, whichever
// source file is initialised first.
std::map<std::string_view, Entry>& Steps() {
    static std::map<std::string_view, Entry> steps;
    return steps;
}

float Coordinate(const std::string& word) {
    const auto number = ParseNumber(word);
    // Written as a negated comparison so that NaN is refused too.
    if (!number || !(std::abs(*number) <= largestCoordinate)) Fail("'{}' is not a coordinate", word);
    return static_cast<float>(*number);
}

void Run(const std::string& name, const Line& line) {
    const auto found = Steps().find(name);
    if (found == Steps().end()) Fail("there is no step '{}'", name);
    const auto [form, run] = found->second;
    const bool open = form.ends_with("...");
    // The name is not counted, nor is a closing "...". "click X Y" needs exactly 2 words; "drag X
    // Y X Y ..." has 6 parts and needs at least 4.
    const size_t needed = Split(form, ' ').size() - (open ? 2 : 1);
    if (line.words.size() < needed || (!open && line.words.size() > needed)) Fail("expected '{}'", form);
    run(line);
}

}  // namespace

int ParseCount(const std::string& word) {
    // A word that is no number becomes -1 and fails the test below.
    const double number = ParseNumber(word).value_or(-1);
    if (number < 0 || number > largestCount || number != std::floor(number))
        Fail("'{}' is not a count", word);
    return static_cast<int>(number);
}

int Line::Count(size_t index) const { return ParseCount(Word(index)); }

std::vector<Vec2> Line::Points() const {
    if (words.size() % 2 != 0) Fail("the last point has no Y");
    std::vector<Vec2> points;
    for (size_t i = 0; i < words.size(); i += 2)
        points.emplace_back(Coordinate(words[i]), Coordinate(words[i + 1]));
    return points;
}

Step::Step(std::string_view form, void (*run)(const Line&)) {
    // The map keeps views, so the form's text must outlive it, as a literal does. A second step of
    // the same name replaces the first.
    Steps()[Split(form, ' ').front()] = {form, run};
}

std::vector<std::string_view> Step::Forms() {
    std::vector<std::string_view> forms;
    for (const auto& step : Steps()) forms.push_back(step.second.form);
    return forms;
}

void Play(Driver& game, std::string_view script, const std::function<void(const std::string&)>& print,
          int firstLine) {
    int number = firstLine - 1;
    for (const std::string_view text : Split(script, '\n')) {
        // Blank lines and comments are counted too, so the number in a failure matches the
        // script's own lines.
        ++number;
        std::istringstream words(std::string(text.substr(0, text.find('#'))));
        std::string name;
        if (!(words >> name)) continue;
        // Wrapped so that a step can print even when no `print` was given; calling an empty
        // function would throw.
        Line line{game, {}, [&print](const std::string& result) {
                      if (print) print(result);
                  }};
        for (std::string word; words >> word;) line.words.push_back(word);
        try {
            Run(name, line);
        } catch (const std::exception& failure) {
            Fail("line {} ({}): {}", number, Trimmed(text), failure.what());
        }
    }
}

}  // namespace Playtest
