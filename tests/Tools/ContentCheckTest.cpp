/*
 * Feeds broken content, source code and text tables to `CheckContent` and compares the problems it
 * reports with those expected. A test writes its files, calls `Check`, then uses `Expect` to
 * strike off each problem it foresaw. Where the set must be empty afterwards, the test also proves
 * that nothing else was reported. The last test goes further and starts the real game on each
 * damaged file, to see whether it stops there.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "Engine/Assets/Content.h"
#include "Engine/Core/Strings.h"
#include "Platform/Device.h"
#include "Support/TestEngine.h"
#include "playtest/Content/ContentCheck.h"
#include "playtest/Driver.h"

namespace {

// A file to write with its text, and two pieces that must occur together in one reported problem:
// where it is and what it says. Sources are written under "Code/" but reported without that
// folder.
struct Fault {
    const char *file, *text, *place, *said;
};

// Nothing in the game refers to any of these files.
constexpr Fault faults[] = {
    {"Bad/Syntax.yaml", "children: [", "Bad/Syntax.yaml", ""},
    {"Bad/Field.yaml", "name: A\nBody: {weight: 1}", "Bad/Field.yaml:2", "no field 'weight'"},
    {"Bad/Asset.yaml", "type: CoinsReward\nluck: 1", "Bad/Asset.yaml:2", "no field 'luck'"},
    {"Bad/Spare.yaml", "states: {Idle: {}}", "Bad/Spare.yaml", "no animator uses"},
    {"Bad/Sprite.yaml", "SpriteRenderer: {sprite: Art/Nothing}", "Bad/Sprite.yaml:1", "Art/Nothing"},
    {"Bad/Lazy.yaml", "Pencil:\n  linePrefab: {Wheel: {}}", "Bad/Lazy.yaml:2", "no component 'Wheel'"},
    {"Bad/Kind.yaml", "Pencil: {linePrefab: Props/Crate}", "Bad/Kind.yaml:1", "has no DrawnLine"},
    {"Bad/Offset.yaml", "{SpriteRenderer: {}, ScrollingUVs: {uvName: _BumpMap}}", "Bad/Offset.yaml:1",
     "no texture offset"},
    {"Bad/Call.yaml", "UiRect: {}\nButton: {onClick: ScrollingUVsWater.enabled(true)}", "Bad/Call.yaml:2",
     "take the call"},
    {"Bad/Cue.yaml", "{use: Props/Level, LevelSegment: {audioMusic: Polka}}", "Bad/Cue.yaml:1",
     "cue 'Polka'"},
    {"Bad/Tracks.yaml", "BasicPanel: {audioOnEnable: {tracksToPlay: [UI_In, Toot]}}", "Bad/Tracks.yaml:1",
     "cue 'Toot'"},
    {"Bad/Category.yaml", "BasicPanel: {audioOnEnable: {categoriesToStop: Din}}", "Bad/Category.yaml:1",
     "category 'Din'"},
    {"Bad/CueCall.yaml", "{UiRect: {}, AudioUITrigger: {}, Button: {onClick: AudioUITrigger.PlaySFX(Honk)}}",
     "Bad/CueCall.yaml:1", "cue 'Honk'"},
    {"Bad/StateField.yaml",
     "Animator: {states: {Idle: {}}}\nAnimationStart: {targetAnimator: ., defaultAnimName: Jig}",
     "Bad/StateField.yaml:2", "no state 'Jig'"},
    {"Bad/StateCall.yaml", "Animator: {states: {Idle: {events: {1: Animator.Play(Reel)}}}}",
     "Bad/StateCall.yaml:1", "no state 'Reel'"},
    {"Bad/StateInCode.yaml", "Animator: {states: {Idle: {}}}\nBumper: {anim: .}", "Bad/StateInCode.yaml:2",
     "no state 'Bump'"},
    {"Bad/Panel.yaml", "Animator: {states: {On: {}, OnIdle: {}, Off: {}}}\nPanel: {}", "Bad/Panel.yaml:2",
     "no state 'OffIdle'"},
    {"Bad/Row.yaml", "{UiRect: {}, Label: {}, UILocLabelText: {csvLineNo: Unwritten}}", "Bad/Row.yaml:1",
     "'Unwritten'"},
    {"Bad/Glyph.yaml", "{UiRect: {}, Label: {text: \U0010FFFD}}", "Bad/Glyph.yaml:1", "no font"},
    {"Bad/Words.svg", R"(<svg width="9" height="9"><text>Hi</text></svg>)", "Bad/Words.svg",
     "<text> is not drawn"},
    {"Bad/Photo.png", "not a picture", "Bad/Photo.png", ""},
    {"Code/Played.cpp", "// \"UI_Comment\"\nAudio::Play(Pick('\"', 1'000) ? \"UI_In\" : \"Ding\");",
     "Played.cpp:2", "cue 'Ding'"},
    {"Code/Kept.cpp", R"(const char* cues[] = {"UI_EOR_Stars_Seq_0{}", "Not_A_Cue", "UI_Dong"};)",
     "Kept.cpp:1", "cue 'UI_Dong'"},
    {"Code/Named.cpp", R"(label.SetCSVLineNo(LocIDNamed("Untold"));)", "Named.cpp:1", "'Untold'"},
};

/// A row of the text table with that English text, and the other in every further language but the last.
std::string Row(const char* id, const char* english, const char* others, const char* last) {
    // With the id this makes 14 columns: English, eleven languages that share one text, and the
    // last language. Giving the last its own text lets a test put a fault in a single translation.
    return fmt::format("{}\t{}\t{}\t{}\n", id, english, fmt::join(std::vector(11, others), "\t"), last);
}

// Content goes to the engine's temporary folder and source code to `sources`, and `Check` reads
// both. The list of kept operations is a copy, so a test can alter it without touching the one in
// the docs.
class ContentCheckTest : public testing::Test {
protected:
    ContentCheckTest() {
        // This stands in for the component's source, from which the checker learns that a `Bumper`
        // plays "Bump". The fault in "Bad/StateInCode.yaml" depends on it.
        Write("Code/Bumper.cpp", R"(if (anim) anim->Play("Bump");)");
        // The other tests' components are registered too, and no content binds them.
        std::string kept = Platform::Files::Read(
                               Platform::Files::Join(Platform::FindContentFolder(), "../docs/operations.md"))
                               .value();
        for (const char* own : {"Gadget.Add", "Gadget.Double", "Gadget.Feel", "Puppet.Say"})
            kept += fmt::format("| `{}` | a test's own |\n", own);
        Platform::Files::Replace(keptOperations, kept);
    }

    void Write(const std::string& file, const std::string& text) {
        // "Code/" has five characters, so "Code/Played.cpp" becomes "Played.cpp" in `sources`.
        file.starts_with("Code/") ? Platform::Files::Replace(sources / file.substr(5), text)
                                  : engine.Write(file, text);
    }
    // Each check replaces the problems of the one before, including any not yet struck off.
    void Check() { problems = Playtest::CheckContent(sources.Path(), keptOperations).problems; }
    /// Each problem is expected once at most.
    void Expect(std::string_view place, std::string_view said) {
        const auto found = std::ranges::find_if(problems, [&](const std::string& problem) {
            return problem.find(place) != problem.npos && problem.find(said) != problem.npos;
        });
        // This must come before the erase, which is undefined for the end iterator. It leaves only
        // this function, so the test goes on to its other expectations.
        ASSERT_NE(found, problems.end()) << place << " " << said;
        // Striking off the match means that a second `Expect` cannot be met by the same problem,
        // and that whatever remains was not foreseen.
        problems.erase(found);
    }

    TestEngine engine;
    Platform::Files::TempFolder sources;
    // This is built from `sources`, so it has to be declared after it.
    const std::string keptOperations = sources / "operations.md";
    std::set<std::string> problems;
};

}  // namespace

TEST_F(ContentCheckTest, FindsEachKindOfFaultAndNothingElse) {
    for (const Fault& fault : faults) Write(fault.file, fault.text);
    // The part leaves its theme unset and its user fills it in, giving "Art/Themes/Space/Ground".
    // Neither file may be reported, which the empty set at the end confirms.
    Write("Good/Part.yaml", "{params: {theme: ~}, SpriteRenderer: {sprite: Art/Themes/$(theme)/Ground}}");
    Write("Good/User.yaml", "{use: Good/Part, theme: Space}");
    // The added rows are a text without English, a row with no text at all, an id that the table
    // already has, a character that no font draws, and substitutes that differ. In "Marker" eleven
    // languages only swap [0] and [1], while the last drops [1]. The wholly empty row must pass
    // without a problem.
    Write("Loc_Strings.tsv", Content::ReadFile("Loc_Strings", ".tsv") + Row("Blank", "", "a", "a") +
                                 Row("Unused_9999", "", "", "") + Row("Play", "Again", "Again", "Again") +
                                 Row("Tofu", "a", "a", "\U0010FFFD") +
                                 Row("Marker", "[0] of [1]", "[1], [0]", "[0]"));
    Check();
    for (const Fault& fault : faults) Expect(fault.place, fault.said);
    Expect("(Blank)", "no English text");
    Expect("(Play)", "an earlier row");
    Expect("(Tofu)", "no font");
    Expect("(Marker)", "other substitutes");
    EXPECT_EQ(problems, std::set<std::string>());
}

TEST_F(ContentCheckTest, FindsMissingTranslationsAndMovedRows) {
    // The newline and tab around the name tie the replacement to a whole first cell, so "Snake"
    // inside other text stays. The added row lacks only its last language.
    Write("Loc_Strings.tsv", Replaced(Content::ReadFile("Loc_Strings", ".tsv"), "\nSnake\t", "\nAdder\t") +
                                 Row("Waiting", "Soon", "Soon", ""));
    Check();
    Expect("(Waiting)", "there is no ");
    // The code needs certain ids in certain rows, so a renamed row is reported by its number. This
    // test does not ask for an empty set afterwards, so further problems do not fail it.
    Expect("Loc_Strings", "need 'Snake' in row 157");
}

TEST_F(ContentCheckTest, EveryOperationIsBoundCalledOrKeptForAReason) {
    const std::string kept = Platform::Files::Read(keptOperations).value();
    const std::string row = "| `Game.ResetSaveData` |";
    // Without this row the replacement below would have nothing to change, and the expectations
    // would fail for a misleading reason.
    ASSERT_NE(kept.find(row), kept.npos);
    // One edit gives two faults: `Game.ResetSaveData` loses its entry, and `Game.Nothing` names no
    // operation. The two added rows list an operation that is reached anyway and one without a
    // reason.
    Platform::Files::Replace(keptOperations,
                             Replaced(kept, row, "| `Game.Nothing` |") +
                                 "| `Button.Click` | code clicks it |\n| `Fader.Darken` |  |\n");
    Check();
    Expect("Game.ResetSaveData", "no code calls it");
    Expect("operations.md", "there is no operation 'Game.Nothing'");
    Expect("operations.md", "'Button.Click' is reached");
    Expect("operations.md:", "expected '| `Type.Operation` | reason |'");
    EXPECT_EQ(problems, std::set<std::string>());
}

TEST_F(ContentCheckTest, ABrokenSceneIsTheOnlyProblem) {
    // This hides the shipped scene of that name. The empty set at the end shows that one broken
    // scene does not set off further reports about content that depends on it.
    Write("Scenes/Drawing.yaml", "DrawingManager: {ink: 1}");
    Check();
    Expect("Scenes/Drawing.yaml:1", "no field 'ink'");
    EXPECT_EQ(problems, std::set<std::string>());
}

TEST_F(ContentCheckTest, ADamagedFileIsNamedWithItsFault) {
    const auto firstHalf = [](std::string_view path, std::string_view extension) {
        const std::string text = Content::ReadFile(path, extension);
        return text.substr(0, text.size() / 2);
    };
    // Just after a cell of a row that has more, so that the row is cut short wherever the half falls.
    const auto cutInARow = [] {
        const std::string text = Content::ReadFile("Loc_Strings", ".tsv");
        // From the middle the search goes to the next line break and then to the first tab after
        // it, and keeps that tab. For "A\tb\nC\td" it starts at 3, finds the break there and the
        // tab at 5, and leaves "A\tb\nC\t".
        return text.substr(0, text.find('\t', text.find('\n', text.size() / 2)) + 1);
    };
    const std::string services = Content::ReadFile("Settings/Services", ".yaml");
    // `stopsTheStart` separates faults that must keep the game from starting from those that only
    // the check reports. The last text states its length, 10, because it contains a zero byte that
    // would otherwise end it.
    const struct {
        std::string file, text, place, said;
        bool stopsTheStart;
    } damages[] = {
        {"Definitions/Game.yaml", "", "Definitions/Game.yaml", "the file is empty", true},
        {"Settings/Localisation.yaml", "\n# nothing\n", "Settings/Localisation.yaml", "the file is empty",
         true},
        {"Settings/Services.yaml", "", "Settings/Services.yaml", "the file is empty", true},
        {"Animation/Hero.yaml", "", "Animation/Hero.yaml", "the file is empty", true},
        // Read as a component wakes, rather than as the scene is read.
        {"Fonts/German_FontOverride.yaml", "", "Fonts/German_FontOverride.yaml", "the file is empty", true},
        {"Loc_Strings.tsv", "\n", "Loc_Strings.tsv", "the file is empty", true},
        {"Settings/Services.yaml",
         Replaced(services, "{coinBoostDurationHrs: 2", "{jackpotStarsRequired: 0, coinBoostDurationHrs: 2"),
         "Settings/Services.yaml:4", "jackpotStarsRequired is 0, outside 1 to 1000", true},
        {"Loc_Strings.tsv", cutInARow(), "Loc_Strings.tsv:", "Incorrect number of columns", true},
        {"Art/Devices/Bomb.svg", firstHalf("Art/Devices/Bomb", ".svg"), "Art/Devices/Bomb.svg", "cut short",
         false},
        {"Sound/Play.yaml", "- 1\n", "Sound/Play.yaml:1", "expected a map", false},
        {"Sound/Instruments.yaml", "", "Sound/Instruments.yaml", "expected a map of instruments", false},
        // The byte-order mark makes the reader take the bytes as UTF-16, which yields no map.
        {"Levels/Desk/TakeCover.yaml", std::string("\xff\xfe\0garbage", 10), "Levels/Desk/TakeCover.yaml:1",
         "expected names with values", false},
    };
    for (const auto& damage : damages) {
        SCOPED_TRACE(damage.file + ": " + damage.said);
        // "Loc_Strings.tsv" splits at 11 into "Loc_Strings" and ".tsv", the form in which
        // `ReadFile` takes a name.
        const size_t dot = damage.file.rfind('.');
        // The original has to be read before the damaged file hides it.
        const std::string original = Content::ReadFile(damage.file.substr(0, dot), damage.file.substr(dot));
        Write(damage.file, damage.text);
        Check();
        ASSERT_FALSE(problems.empty());
        // One damage may cause several problems, but each must name the damaged file. `Expect`
        // below then asks for one that also states the fault.
        for (const std::string& problem : problems)
            EXPECT_NE(problem.find(damage.place), problem.npos) << problem;
        Expect(damage.place, damage.said);

        // The game stops at the fault it finds as it starts, and at nothing else.
        std::string stopped;
        // Constructing the driver starts the game, so a fault found at the start arrives here as
        // an exception. The driver is gone again by the end of the block.
        try {
            Playtest::Driver game({.beforeLoad = [this] {
                Content::SetFolders({engine.Folder() + "/content", Platform::FindContentFolder()});
            }});
        } catch (const std::exception& failure) {
            stopped = failure.what();
        }
        if (damage.stopsTheStart) {
            // The message has to begin with the place, not merely contain it.
            EXPECT_TRUE(stopped.starts_with(damage.place)) << stopped;
            EXPECT_NE(stopped.find(damage.said), stopped.npos) << stopped;
        } else {
            EXPECT_EQ(stopped, "");
        }
        // The good text goes back before the restart, so the new engine and the next damage both
        // begin with sound content.
        Write(damage.file, original);
        engine.Restart();
    }
}
