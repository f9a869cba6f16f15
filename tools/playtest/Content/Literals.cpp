/*
 * Finds the quoted texts of C++ sources with a small scanner instead of a parser. `Collect`
 * gathers the characters of the current statement and stores them as the lead of each text it
 * meets. `IsGivenTo` and `Receiver` later read that lead backwards to learn which call the text
 * belongs to.
 */
#include "playtest/Content/Literals.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>

#include "Platform/Files.h"

namespace fs = std::filesystem;

namespace Playtest {
namespace {

/// The text up to and including the last bracket that is still open.
std::string_view UpToOpenBracket(std::string_view lead) {
    // Walks back from the end and skips closed pairs: in "Play(on?Name(x):" the ")" raises
    // `closed` to 1, the "(" of "Name(" uses it up, and "Play(" remains. With no open bracket the
    // result is empty.
    for (int closed = 0; !lead.empty(); lead.remove_suffix(1)) {
        if (lead.back() == ')') ++closed;
        if (lead.back() == '(' && closed-- == 0) break;
    }
    return lead;
}

bool IsNameLetter(unsigned char letter) { return std::isalnum(letter) || letter == '_'; }

// Steps over escaped characters. Without a closing quote it stops at the line's end or at or past
// the end of the code, so callers must check the index.
size_t ClosingQuote(std::string_view code, size_t open) {
    size_t at = open + 1;
    while (at < code.size() && code[at] != code[open] && code[at] != '\n') at += code[at] == '\\' ? 2 : 1;
    return at;
}

void Collect(std::string_view code, const fs::path& file, std::vector<Literal>& literals) {
    std::string statement;
    int line = 1;
    for (size_t at = 0; at < code.size(); ++at) {
        const char letter = code[at];
        // In 1'000 the apostrophe follows a digit and opens no character.
        const bool separatesDigits = letter == '\'' && at > 0 && IsNameLetter(code[at - 1]);
        if (code.substr(at, 2) == "//") {
            // The loop's own step passes the line break, so the line is counted here.
            at = std::min(code.find('\n', at), code.size());
            ++line;
        } else if (letter == '"' || (letter == '\'' && !separatesDigits)) {
            const size_t close = ClosingQuote(code, at);
            // Characters are skipped but not kept, so that ';' does not end a statement.
            if (letter == '"')
                literals.push_back({statement, std::string(code.substr(at + 1, close - at - 1)), file.stem(),
                                    fmt::format("{}:{}", file.generic_string(), line)});
            at = close;
            line += at < code.size() && code[at] == '\n';
        } else if (letter == ';') {
            statement.clear();
        } else if (letter == '\n') {
            ++line;
        } else if (letter != ' ') {
            // Quoted texts never enter the statement: in `Play("a", "b")` the lead of "b" is
            // "Play(,".
            statement += letter;
        }
    }
}

}  // namespace

bool Literal::IsGivenTo(std::string_view call) const { return UpToOpenBracket(lead).ends_with(call); }

// "game->stars[i]->Play(" is cut at the last arrow to "game->stars[i]", then at the bracket to
// "game->stars", whose trailing name letters are "stars".
std::string Literal::Receiver() const {
    std::string_view before = UpToOpenBracket(lead);
    before = before.substr(0, before.rfind("->"));
    if (before.ends_with(']')) before = before.substr(0, before.rfind('['));
    return {std::find_if_not(before.rbegin(), before.rend(), IsNameLetter).base(), before.end()};
}

std::vector<Literal> LiteralsIn(const std::string& sourceFolder) {
    std::vector<Literal> literals;
    for (const auto& entry : fs::recursive_directory_iterator(sourceFolder))
        if (const fs::path& file = entry.path(); file.extension() == ".cpp" || file.extension() == ".h")
            Collect(Platform::Files::Read(file).value(), file.lexically_relative(sourceFolder), literals);
    return literals;
}

}  // namespace Playtest
