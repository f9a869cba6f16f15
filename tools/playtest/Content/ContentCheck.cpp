/*
 * Runs the whole content check over one shared `Reading` and one shared `Problems`. Loading the
 * scene fills the reading, the level and collection lists add references that loading could not
 * see, and `LoadRemainingDocuments` then builds all of these before the checks that search the
 * finished reading. Media and recipes need no scene, so they run even when it fails to load. The
 * problems and counts end up in the returned report.
 */
#include "playtest/Content/ContentCheck.h"

#include <algorithm>

#include "Engine/Assets/TypeInfo.h"
#include "Engine/Assets/Values.h"
#include "Engine/Runtime/Scenes.h"
#include "Platform/Log.h"
#include "playtest/Content/Checks.h"
#include "playtest/LevelPlay.h"

namespace Playtest {
namespace {

/// A component's list of templates, each of which must carry `member`.
struct Collection {
    // `name` labels the count in the report, `owner` and `field` say where the list stands, and
    // `member` is what the top object of each template must carry.
    const char *name, *owner, *field, *member;
};

constexpr Collection collections[] = {
    {"pencils", "Game", "pencils", "Pencil"},
    {"pictures", "ColourIt", "colouringPaths", "ColouringInDefinition"},
    {"outlines", "DrawIn", "drawingPaths", "DrawInDefinition"},
    {"cards", "PNL_Scratchie", "scratchieDefinitions", "ScratchieDefinition"},
};

/// Takes logged errors as problems for as long as it exists.
class LogWatch {
public:
    // `SetSink` hands back the sink it replaces, which is kept so that the destructor can restore
    // it.
    explicit LogWatch(Problems& problems)
        : previous(Log::SetSink([&problems](Log::Level level, std::string_view line) {
              if (level == Log::Level::Error) problems.lines.emplace(line);
          })) {}
    ~LogWatch() { Log::SetSink(previous); }

private:
    Log::Sink previous;
};

// The game opens levels and the like by their paths, so loading has not seen these references.

void ListLevels(Reading& reading, ContentReport& report) {
    const std::vector<LevelAddress> levels = AllLevels();
    for (const LevelAddress& level : levels)
        reading.references.push_back({level.path + ".yaml", AnyTemplate::Load(level.path), "LevelSegment"});
    // Challenges are part of `levels`, so they are taken off the first count: 30 addresses with 4
    // challenges give 26 levels and 4 challenges.
    const int challenges = std::ranges::count(levels, true, &LevelAddress::challenge);
    report.counts.emplace_back("levels", std::ssize(levels) - challenges);
    report.counts.emplace_back("challenges", challenges);
}

void ListCollection(const Collection& collection, Reading& reading, ContentReport& report,
                    Problems& problems) {
    std::vector<Node> entries;
    for (const Reading::Fields& fields : reading.fields)
        if (const Node* list = fields.map.Find(collection.field);
            list && fields.type.name == collection.owner)
            Read(*list, entries);
    // Each entry gets its own `Try`, so a bad path costs one reference and not the rest of the
    // list. The count below still includes that entry.
    for (const Node& entry : entries) {
        problems.Try(entry.Place(), [&] {
            // An entry is either a map with a `path` or the reference itself.
            const Node* path = entry.Find("path");
            reading.references.push_back(
                {entry.Place(), AnyTemplate::FromNode(path ? *path : entry), collection.member});
        });
    }
    report.counts.emplace_back(collection.name, entries.size());
}

}  // namespace

ContentReport CheckContent(const std::string& sourceFolder, const std::string& keptOperations) {
    const std::vector<Literal> code = LiteralsIn(sourceFolder);
    ContentReport report;
    Problems problems;
    // The sink refers to `problems`, so the watch is declared after it and is gone before it.
    const LogWatch watch(problems);
    Reading reading;

    // Without the scene, most other files would only be blamed for its fault.
    problems.Try("Scenes/Main.yaml", [&] {
        Scenes::Load("Scenes/Main");
        ListLevels(reading, report);
        for (const Collection& collection : collections)
            ListCollection(collection, reading, report, problems);
        // Must follow the lists above, because it starts by building the references they added.
        LoadRemainingDocuments(reading, problems);
        CheckBindings(reading, problems);
        CheckOperations(reading, keptOperations, problems);
        CheckCues(reading, code, problems);
        CheckAnimatorStates(reading, code, problems);
        report.counts.emplace_back("languages", CheckTexts(reading, code, problems));
    });
    CheckMedia(problems);
    CheckRecipes(problems);
    report.problems = problems.lines;
    return report;
}

}  // namespace Playtest
