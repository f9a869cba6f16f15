/*
 * Compares the cue and category names used by content and by source code with the sounds that
 * exist. `CheckCues` takes the fields and call arguments recorded in the reading, judges by the
 * member's name whether a text is meant as a sound, and then turns to the quoted texts of the
 * code. `CheckRecipes` works apart from this and needs nothing from the reading.
 */
#include <algorithm>
#include <span>

#include "Engine/Assets/Content.h"
#include "Engine/Assets/TypeInfo.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Audio/CueSheet.h"
#include "Engine/Core/Strings.h"
#include "SoundGenerator/RecipeBook.h"
#include "playtest/Content/Checks.h"

namespace Playtest {
namespace {

// Cues are plain texts to the engine. A field or an operation that takes one is known by its name.
constexpr std::string_view cueMarks[] = {"audio", "Audio", "sfx", "SFX", "tracksTo", "cue", "Cue"};
constexpr std::string_view categoryMarks[] = {"categories", "Categories", "Category"};

// The mark may stand anywhere in the name and its case counts, which is why several are listed in
// two spellings.
bool HasMark(std::string_view name, std::span<const std::string_view> marks) {
    return std::ranges::any_of(marks, [&](std::string_view mark) { return name.find(mark) != name.npos; });
}

// The items of a list are checked under the member that holds the list, to any depth.
void CheckGiven(std::string_view member, const Node& value, Problems& problems) {
    if (value.IsList())
        for (const Node& item : value.items) CheckGiven(member, item, problems);
    // Numbers and flags are no names, so a volume or a switch whose member happens to carry a mark
    // is passed over.
    if (!value.IsScalar() || value.text.empty() || value.number || value.text == "true" ||
        value.text == "false")
        return;
    // Categories are tried first: "audioCategory" holds a mark of both kinds, and its value has to
    // be looked up as a category.
    if (HasMark(member, categoryMarks)) {
        if (!Audio::HasCategory(value.text))
            problems.Add(value.Place(), "there is no sound category '{}'", value.text);
    } else if (HasMark(member, cueMarks) && !Audio::HasCue(value.text)) {
        problems.Add(value.Place(), "there is no sound cue '{}'", value.text);
    }
}

/// "UI_" for "UI_Tick"; empty without an underscore.
std::string_view FamilyOf(std::string_view name) { return name.substr(0, name.find('_') + 1); }

// A text counts as a cue if it goes straight into an audio call, or if some cue shares its family.
// The first kind is certain, the second only suspected, so the second can still be excused below.
void CheckCuesInCode(const std::vector<Literal>& code, Problems& problems) {
    const std::vector<Audio::Cue> cues = Audio::ReadCueSheet(Audio::SoundFolder());
    const auto anyCueStartsWith = [&](std::string_view start) {
        return std::ranges::any_of(cues, [&](const Audio::Cue& cue) { return cue.name.starts_with(start); });
    };
    for (const Literal& literal : code) {
        const std::string& text = literal.text;
        const bool played = literal.IsGivenTo("Audio::Play(") || literal.IsGivenTo("Audio::Stop(") ||
                            literal.IsGivenTo("Audio::IsPlaying(");
        // One that is kept in a constant or a table shows itself by its family.
        const bool kept = !FamilyOf(text).empty() && anyCueStartsWith(FamilyOf(text));
        if (text.empty() || !(played || kept)) continue;

        // A brace marks a text that is completed by formatting, so only the part before it can be
        // compared: "UI_Star{}" passes if some cue starts with "UI_Star".
        const size_t gap = text.find('{');
        if (gap == text.npos ? Audio::HasCue(text) : anyCueStartsWith(text.substr(0, gap))) continue;
        // The file's name serves as the name of its component, whose operations may look like
        // cues.
        const TypeInfo* own = TypeInfo::FindComponent(literal.fileName);
        const bool namesSomethingElse = Audio::HasCategory(text) || (own && own->FindOperation(text)) ||
                                        literal.IsGivenTo("LocIDNamed(") || literal.IsGivenTo("->Get(");
        if (played || !namesSomethingElse) problems.Add(literal.place, "there is no sound cue '{}'", text);
    }
}

}  // namespace

void CheckCues(const Reading& reading, const std::vector<Literal>& code, Problems& problems) {
    for (const Reading::Fields& fields : reading.fields)
        for (const Node& field : fields.map.items) CheckGiven(field.key, field, problems);
    // For a call, the name of the operation takes the place of the field's name.
    for (const Reading::Call& call : reading.calls)
        CheckGiven(call.binding.Operation(), call.argument, problems);
    CheckCuesInCode(code, problems);
}

void CheckRecipes(Problems& problems) {
    const auto instruments = Content::Locate("Sound/Instruments", ".yaml");
    if (!instruments) return problems.Add("Sound/Instruments.yaml", "there is no such file");
    std::vector<std::filesystem::path> cueFiles;
    std::vector<std::pair<std::string, std::string>> names;
    for (const std::string& path : Content::List("Sound", ".yaml")) {
        const std::string file = *Content::Locate(path, ".yaml");
        names.emplace_back(file, path + ".yaml");
        // The book takes the instruments as an argument of their own, so they must not appear
        // among the cue files too.
        if (path != "Sound/Instruments") cueFiles.emplace_back(file);
    }
    // Constructing the book is the whole check. It stops at the first exception, so one run adds
    // one line at most.
    try {
        Sound::RecipeBook book(*instruments, cueFiles);
    } catch (const std::exception& failure) {
        // The book names files as it found them; the report names them as the rest of the content.
        std::string message = failure.what();
        // Turns a leading "/game/Sound/UI.yaml" into "Sound/UI.yaml" and keeps what follows, such
        // as a line number. A message that starts with none of the files stays as it is.
        for (const auto& [file, name] : names)
            if (message.starts_with(file)) message = name + message.substr(file.size());
        problems.lines.insert(message);
    }
}

}  // namespace Playtest
