/*
 * Covers localisation from the text table to what the player sees: parsing, choice of language,
 * substitution, labels, links, fetching a spreadsheet and mirrored layouts. The fixture writes a
 * small table, and Start loads a LocManager that reads it. Tests then change the language through
 * that manager and look at labels, rects or stored preferences. A manager has to be running before
 * labels and links are used, and after a restart a new one must be started. Table rows are
 * numbered from 1 with the header as row 1, so the first text is row 2.
 */
#include <gtest/gtest.h>

#include "Engine/Assets/Content.h"
#include "Engine/Assets/Event.h"
#include "Engine/Core/Input.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/UiRect.h"
#include "Foundation/Localisation/GoogleSpreadsheetStream.h"
#include "Foundation/Localisation/LocManager.h"
#include "Foundation/Localisation/LocTable.h"
#include "Foundation/Localisation/Loc_StringsStats.h"
#include "Foundation/Localisation/UILocLabelText.h"
#include "Platform/Host.h"
#include "Platform/Opener.h"
#include "Platform/Preferences.h"
#include "Support/LoopbackServer.h"
#include "Support/TestEngine.h"

using namespace Quorvant;
using Lines = std::vector<std::string>;

namespace {

const std::string Header =
    "ID\tEnglish\tarabic\tBrazilian_Portuguese\tChinese_Simplified\tChinese_"
    "Traditional\tFrench\tGerman\tItalian\t"
    "Japanese\tKorean\tRussian\tSpanish\tThai\n";

// The tabs must match the header's 14 columns: five after the Arabic cell lead to the German one,
// and six more reach Thai. A wrong count would make the parser refuse the row.
std::string Row(const std::string& id, const std::string& english, const std::string& arabic = "",
                const std::string& german = "") {
    return fmt::format("{}\t{}\t{}\t\t\t\t\t{}\t\t\t\t\t\t\n", id, english, arabic, german);
}

// Returns the message so that its wording can be compared. Other exception types pass through and
// fail the test, while the fixed text at the end makes a missing failure visible in the
// comparison.
std::string FailureOf(const Action& action) {
    try {
        action();
    } catch (const Failure& failure) {
        return failure.what();
    }
    return "no failure";
}

class Localisation : public testing::Test {
protected:
    Localisation() {
        // Confirm_Yes becomes row 2, Confirm_No row 3 and Link row 4, and tests below use such
        // numbers directly. Cells left empty on purpose exercise missing translations.
        game.Write("Loc_Strings.tsv", Header + Row("Confirm_Yes", "Yes", "نعم", "Ja") +
                                          Row("Confirm_No", "[0] of [1], [0] [2]", "", "[0] von [1]") +
                                          Row("Link", "https://example.com/en"));
    }

    // Runs a frame after loading so that the manager has started before it is used. The reference
    // belongs to the loaded scene, so don't hold it across a Restart.
    LocManager& Start() {
        const auto manager = game.Load("LocManager: {}")->Get<LocManager>();
        game.Run();
        return *manager;
    }

    TestEngine game;
};

}  // namespace

TEST(LocTable, ShippedTableHasEveryIdOnItsOwnRowWithAnEnglishText) {
    TestEngine game;
    game.Load("use: Settings/Localisation");
    EXPECT_EQ(game.TakeWarnings(), Lines());
    const LocTable& table = LocTable::Load();
    for (const LocIDs id : ValuesOf<LocIDs>()) {
        if (id != LocIDs::None) {
            // An enumerator's value is its row number, so inserting or moving a row in the shipped
            // table without updating LocIDs breaks this.
            EXPECT_EQ(table.IdOf(static_cast<int>(id)), NameOf(id));
        }
    }
    for (int row = 2; row <= table.RowCount(); ++row) {
        const std::string& id = table.IdOf(row);
        // If an ID occurred twice, one of its rows would be given the other's number.
        EXPECT_EQ(table.FindRow(id), row) << id << " is there twice";
        // Works in both directions: a used row needs an English text, and an Unused_ row must not
        // have one.
        EXPECT_EQ(table.Cell(row, LocLanguages::English).empty(), id.starts_with("Unused_")) << id;
    }
}

TEST(LocTable, SkipsBlankLinesAndFindsColumnsByName) {
    TestEngine game;
    std::string header = Header;
    // Renames the last column so that Thai cannot be found, and gives the header a Windows line
    // ending.
    header.replace(header.find("Thai\n"), 5, "Klingon\r\n");
    const LocTable table(header + "\r\n \t \n" + Row("A", "one\\ntwo", "واحد"));
    // The two blank lines are not counted, which leaves the header and row A.
    EXPECT_EQ(table.RowCount(), 2);
    EXPECT_EQ(table.Cell(2, LocLanguages::Arabic), "واحد");
    // A language without a column reads the English one, and the two characters backslash and n
    // become a line break.
    EXPECT_EQ(table.Cell(2, LocLanguages::Thai), "one\ntwo");
    EXPECT_EQ(table.Cell(1, LocLanguages::Spanish), "Spanish");
    const Lines errors = game.TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].starts_with(
        "Loc_Strings.tsv:1: Could not find \"Thai\" in the Localisation Strings file."));
}

TEST_F(Localisation, ReportsAShortRowOrAMissingTableAndCarriesOn) {
    EXPECT_EQ(
        FailureOf([] { LocTable(Header + "\n \n"); }),
        "Loc_Strings.tsv:3: Error parsing 'Loc_Strings.tsv' line 2: Incorrect number of columns (has 1, "
        "expected 13\n ");

    // With no table to be found the manager still starts and answers with empty texts, reporting
    // one error instead of throwing.
    Content::SetFolders({game.Folder() + "/empty"});
    EXPECT_EQ(Start().Get(LocIDs::Confirm_Yes), "");
    const Lines errors = game.TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Could not open CSV file Resources/Loc_Strings."), std::string::npos);
    const Lines warnings = game.TakeWarnings();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_TRUE(warnings[0].starts_with("No FontOverride found for Arabic, Brazilian_Portuguese, "));
}

TEST_F(Localisation, StartsInTheSavedLanguageElseTheDevicesElseEnglish) {
    using enum LocLanguages;
    const struct {
        const char* device;
        std::optional<int> saved;
        LocLanguages expected;
    } cases[] = {{"pt", {}, Brazilian_Portuguese},
                 {"zh-Hant", {}, Chinese_Traditional},
                 {"zh", {}, English},
                 {"nl", {}, English},
                 {"pt", 0, Arabic},
                 {"de", 13, German},
                 {"de", -4, German}};
    for (const auto& [device, saved, expected] : cases) {
        Platform::Host::Current().device.language = device;
        if (saved) Platform::Prefs().SetInt("CurrentLanguage", *saved);
        EXPECT_EQ(Start().CurrentLanguage(), expected) << device;
    }
}

TEST_F(Localisation, RemembersALanguageOnlyOnceItIsSaved) {
    // Changed but not saved, so the restart brings back English.
    Start().SetLanguage(LocLanguages::Thai);
    game.Restart();
    LocManager& manager = Start();
    EXPECT_EQ(manager.CurrentLanguage(), LocLanguages::English);
    manager.SetLanguage(LocLanguages::Korean);
    manager.SaveLanguageSelection();
    game.Restart();
    EXPECT_EQ(Start().CurrentLanguage(), LocLanguages::Korean);
}

TEST_F(Localisation, LooksUpAndSubstitutes) {
    const LocManager& texts = Start();
    EXPECT_EQ(texts.Get(LocIDs::None), "");
    // Row 5 lies past the last row and gives an empty text, whereas an unknown ID given as a
    // string throws.
    EXPECT_EQ(texts.Get(5), "");
    EXPECT_EQ(texts.Get("Link"), "https://example.com/en");
    EXPECT_EQ(texts.Get("Confirm_Yes", LocLanguages::German), "Ja");
    EXPECT_THROW(texts.Get("Nothing"), Failure);
    // A placeholder without a substitute, here [2], stays in the text.
    EXPECT_EQ(texts.Get(LocIDs::Confirm_No, Lines{"5", "10"}), "5 of 10, 5 [2]");
    // Substitutes are applied one after another, so an inserted placeholder is replaced too: [0]
    // becomes [1], and then each [1] becomes x.
    EXPECT_EQ(texts.Get(LocIDs::Confirm_No, Lines{"[1]", "x"}), "x of x, x [2]");
    EXPECT_EQ(texts.GetWithSubstrings(LocIDs::Confirm_No, std::vector{LocIDs::Confirm_Yes}),
              "Yes of [1], Yes [2]");
}

TEST_F(Localisation, LabelsFollowTheLanguageWithoutCompoundingItsFont) {
    game.Write("Fonts/Arabic_FontOverride.yaml",
               "{font: Noto Sans, fontSizePercentage: 0.9, tmpFont: Noto Serif, tmpFontSizePercentage: 0.5,"
               " strokedMaterial: {outlineWidth: 7}}");
    LocManager& manager = Start();
    const auto plain =
        game.Load("{UiRect: {}, Label: {fontSize: 45}, UILocLabelText: {csvLineNo: Confirm_Yes}}")
            ->Get<Label>();
    const auto rich =
        game.Load("{UiRect: {}, Label: {fontSize: 45, outlineWidth: 2}, UILocLabelTextMesh: {csvLineNo: 2}}")
            ->Get<Label>();
    EXPECT_EQ(plain->Text(), "Yes");

    // Set twice to show that the size is derived from the original 45 and not from the last
    // result: 45 * 0.9 = 40.5 is cut to 40, where compounding would give about 36. The mesh label
    // uses the tmp values, 45 * 0.5 = 22.5, cut to 22.
    for (int i = 0; i < 2; ++i) manager.SetLanguage(LocLanguages::Arabic);
    EXPECT_EQ(std::tuple(plain->Text(), plain->Font(), plain->FontSize()),
              std::tuple("نعم", "Noto Sans", 40));
    EXPECT_EQ(std::tuple(rich->Font(), rich->FontSize(), rich->effects.outlineWidth),
              std::tuple("Noto Serif", 22, 7));

    // A label that is inactive during a change of language has to catch up when it is activated
    // again.
    plain->Owner().SetActive(false);
    manager.SetLanguage(LocLanguages::English);
    plain->Owner().SetActive(true);
    EXPECT_EQ(std::tuple(plain->Text(), plain->Font(), plain->FontSize()),
              std::tuple("Yes", "Comic Neue", 45));
    EXPECT_EQ(std::tuple(rich->FontSize(), rich->effects.outlineWidth), std::tuple(45, 2));
}

TEST_F(Localisation, ClickingALanguageButtonChangesTheLabelsAndIsSaved) {
    Start();
    game.Load("{tag: MainCamera, Camera: {}}");
    const auto button = game.Load(R"yaml(
UiRect: {size: [2, 2]}
Canvas: {}
Label: {}
UILocLabelText: {csvLineNo: Confirm_Yes}
Button: {onClick: [LocManager.SetLanguage(German), LocManager.SaveLanguageSelection]}
)yaml");
    const Vec2 middle = Vec2(Screen::Size()) / 2.0f;
    // A click needs both the press and the release over the button. Its operations then run in the
    // listed order, so the language saved is the one just set.
    game.Send({Platform::InputEvent::Kind::PointerDown, middle});
    game.Send({Platform::InputEvent::Kind::PointerUp, middle});
    EXPECT_EQ(button->Get<Label>()->Text(), "Ja");
    EXPECT_EQ(Platform::Prefs().GetInt("CurrentLanguage"), 6);
}

TEST_F(Localisation, LabelShowsRowsSubstitutesAndLiteralTexts) {
    // A substitute whose conversion to text fails must not bring down the label, which shows an
    // error word in its place.
    struct Unprintable {
        std::string ToString() const { Fail("no"); }
    };
    LocManager& manager = Start();
    const auto object = game.Load(
        "{name: Title, active: false, UiRect: {}, Label: {}, UILocLabelText: {forceUpperCase: true}}");
    UILocLabelText& label = *object->Get<UILocLabelText>();
    // A reference to the label's own string, so each check below sees the current text without
    // fetching it again.
    const std::string& shown = object->Get<Label>()->Text();

    label.SetTextDirectly("abc");
    EXPECT_EQ(shown, "");
    object->SetActive(true);
    // Text set while the object was inactive had not reached the label, so it is activated and
    // refreshed.
    manager.RefreshAllLocalizedText();
    EXPECT_EQ(shown, "ABC");
    // Three substitutes for three placeholders: the number, the one that cannot be printed, and an
    // empty optional, which becomes an empty text.
    label.Set(LocIDs::Confirm_No, 3, Unprintable(), std::optional<int>());
    EXPECT_EQ(shown, "3 OF ERROR, 3 ");
    // A row number in an entry takes precedence over its literal text, so the second one shows row
    // 2, Yes.
    label.SetSubstituteStrings(std::vector{SubstitutionEntry("a"), SubstitutionEntry("ignored", 2)});
    EXPECT_EQ(shown, "A OF YES, A [2]");

    // An unknown row is reported and the previous text stays on display.
    label.Set(99);
    EXPECT_EQ(shown, "A OF YES, A [2]");
    EXPECT_EQ(
        game.TakeErrors(),
        Lines{"Title: You are trying to use CSV Line No 99. However, this Line No does not exist (Title)"});
    label.Set(LocIDs::None);
    EXPECT_EQ(shown, "");
    // The French cell is empty, and a label marks that visibly and does not fall back on English.
    manager.SetLanguage(LocLanguages::French);
    label.Set(LocIDs::Confirm_Yes);
    EXPECT_EQ(shown, "MISSING!");
}

TEST_F(Localisation, ContentNamingAnUnknownTextIsRefused) {
    const std::string failure = FailureOf([&] { game.Load("UILocLabelText: {csvLineNo: Typo}"); });
    EXPECT_NE(failure.find(":1: the text table has no row with the ID 'Typo'"), std::string::npos) << failure;
}

TEST_F(Localisation, LinkOpensItsLanguagesAddressOrTheFallback) {
    LocManager& manager = Start();
    const auto link =
        game.Load("LocalisedURLOpener: {csvLineNo: Link, fallbackUrlToOpen: 'https://example.com/'}");
    CallOperation(*link, "OpenURL");
    // Link has no German address, so the second opening uses the fallback.
    manager.SetLanguage(LocLanguages::German);
    CallOperation(*link, "OpenURL");
    EXPECT_EQ(dynamic_cast<Platform::RecordingOpener&>(*Platform::Host::Current().opener).addresses,
              (Lines{"https://example.com/en", "https://example.com/"}));
}

TEST_F(Localisation, TypedReaderKeepsItsRecordsWhenGivenABadTable) {
    Loc_StringsStats::ReadFromString(Header + Row("A", "one", "", "eins") + " \r\n" + Row("B", "two"));
    // Each bad table throws, the first with a repeated ID and the second with too few columns. The
    // records read before must remain as they were.
    EXPECT_THROW(Loc_StringsStats::ReadFromString(Header + Row("C", "") + Row("C", "")), Failure);
    EXPECT_THROW(Loc_StringsStats::ReadFromString(Header + "C\tshort"), Failure);
    // This list counts records from 0 without the header, so B is at 1, although it would be row 3
    // of a LocTable.
    EXPECT_EQ(Loc_StringsStats::stats->at(1).english, "two");
    EXPECT_EQ(Loc_StringsStats::statsById->at("A").german, "eins");
}

TEST_F(Localisation, SpreadsheetIsFetchedOrItsFailureReported) {
    using Stream = GoogleSpreadsheetStream;
    LoopbackServer server;
    server.body = "a\tb";
    Platform::Host::Current().settings.spreadsheetHost = server.Address();
    LocManager& owner = Start();
    const auto fetch = [&](const std::string& sheet) {
        std::optional<Stream::FetchStatus> outcome;
        const auto stream = Stream::FetchSpreadsheet(
            "d/1", owner, [&](auto&, auto status) { outcome = status; }, sheet);
        // The callback writes to a local variable by reference, so the frames must run until it
        // has been called before this function returns.
        EXPECT_TRUE(server.RunUntil([&] { game.Run(); }, [&] { return outcome.has_value(); }));
        return std::pair(outcome, stream->DocumentContents());
    };
    EXPECT_EQ(fetch("7"), std::pair(std::optional(Stream::FetchStatus::Success), server.body));
    server.status = 404;
    EXPECT_EQ(fetch(""), std::pair(std::optional(Stream::FetchStatus::Failed), std::string()));
    EXPECT_EQ(game.TakeErrors().size(), 1u);
    // The slash in the document's ID is escaped as %2F, and gid is left out when no sheet is
    // named.
    EXPECT_EQ(server.requests, (Lines{"/spreadsheets/d/d%2F1/export?format=tsv&gid=7",
                                      "/spreadsheets/d/d%2F1/export?format=tsv"}));

    EXPECT_THROW(Stream::FetchSpreadsheet("d", {}, {}), Failure);
    // Bare quotes are dropped, an escaped quote is kept, <c> becomes a comma and <br> a line
    // break.
    EXPECT_EQ(Stream::DecodeHTMLChars("\"\"a<c> \\\"b<br>c\""), "a, \"b\nc");
}

TEST_F(Localisation, PutsWhatLeadsAWordAtItsStartInARightToLeftLanguage) {
    LocManager& manager = Start();
    const auto button = game.Load(
        "{UiRect: {size: [400, 100]}, children: ["
        "{name: Icon, at: [30, 10], UiRect: {anchor: Left, size: [76, 76]}, ReadingOrderMirror: {}},"
        "{name: Word, UiRect: {anchor: Fill, size: 0, margin: [80, 0, 10, 0]}, ReadingOrderMirror: {}}]}");
    const auto areaOf = [&](const char* name) { return button->Find(name)->Get<UiRect>()->AreaIn(*button); };
    const Rect icon = areaOf("Icon"), word = areaOf("Word");
    // The parent is 400 wide around its centre, so its left edge is at -200 and the icon's at -200
    // + 30 = -170.
    EXPECT_NEAR(icon.min.x, -170, 0.01);

    button->Find("Word")->SetActive(false);
    // Setting the same language twice must not mirror twice. Word is inactive meanwhile and has to
    // take its mirrored place on activation.
    for (int i = 0; i < 2; ++i) manager.SetLanguage(LocLanguages::Arabic);
    button->Find("Word")->SetActive(true);
    for (const auto& [name, english] : {std::pair{"Icon", icon}, {"Word", word}}) {
        const Rect mirrored = areaOf(name);
        // Mirroring swaps the edges: the icon spans -170 to -94 in English and 94 to 170 in
        // Arabic, at the same height.
        EXPECT_NEAR(mirrored.min.x, -english.max.x, 0.01) << name;
        EXPECT_NEAR(mirrored.max.x, -english.min.x, 0.01) << name;
        EXPECT_NEAR(mirrored.min.y, english.min.y, 0.01) << name;
    }

    manager.SetLanguage(LocLanguages::English);
    EXPECT_EQ(areaOf("Icon"), icon);
    EXPECT_EQ(areaOf("Word"), word);
}
