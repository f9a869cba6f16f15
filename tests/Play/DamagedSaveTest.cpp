/*
 * Puts unreadable, immovable or outdated files in the game's data folder, starts the game on them
 * through a driver, and checks what the player is told, what is logged and what stays on disk. The
 * tests share a fixture that owns the running game, the paths of the save and the preferences, and
 * a log sink that collects errors. Files are changed while the game is shut, except where a test
 * is about the disk changing during play. A further restart then shows whether a result had
 * reached the disk or was held in memory alone.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>

#include "Engine/Assets/Content.h"
#include "Engine/Assets/Node.h"
#include "Engine/UI/Label.h"
#include "Foundation/Localisation/LocManager.h"
#include "Foundation/Localisation/UILocLabelText.h"
#include "Foundation/UI/Panels/PanelManager.h"
#include "Foundation/UI/Popups/PopupMessageBase.h"
#include "Game/Game.h"
#include "Game/SaveData/SaveProfile.h"
#include "Game/Settings.h"
#include "Platform/Log.h"
#include "Platform/Preferences.h"
#include "Support/Permissions.h"
#include "playtest/Driver.h"
#include "playtest/Script.h"

namespace {

namespace fs = std::filesystem;
namespace Files = Platform::Files;
using Tandrel::Game;
using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

class DamagedSave : public testing::Test {
protected:
    ~DamagedSave() override {
        // The fixture is destroyed even when an ASSERT ends a test early, so the folder gets its
        // access back here too. The check for existence matters because some tests remove the
        // folder, and fs::permissions throws on a missing path, which in a destructor would end
        // the whole run.
        SetBoundByPermissions(false);
        if (fs::exists(saveFolder)) fs::permissions(saveFolder, fs::perms::owner_all, fs::perm_options::add);
        Log::SetSink(usualSink);
    }

    void Play(std::string_view script) { Playtest::Play(game, script); }

    /// Starts the game on the files as they are now, and taps to play.
    void StartAndTap() {
        game.Restart();
        Play("until MainMenu \n tap BtnTapToPlay \n wait 30");
    }

    /// A new player whose preferences hold an older version's rating of the first season's fourth level, on a
    /// disk where no save can be written: a file stands where the save's folder should be.
    void StartNewWithOlderRatingAndNoRoomToSave(int rating) {
        game.Quit();
        // The preferences must be written after this wipe, which would otherwise take them along.
        for (const auto& entry : fs::directory_iterator(game.DataFolder())) fs::remove_all(entry);
        Files::Replace(prefs, fmt::format(R"({{"StarRating_0_3": {}}})", rating));
        Files::Replace(saveFolder, "");
        game.Restart();
    }

    std::string PopupText() const {
        for (const auto& container : PanelManager::Instance->Owner().GetAllBelow<PopupWindowContainer>()) {
            if (container->Owner().IsActive() && container->messageText)
                return container->messageText->TextLabel().Text();
        }
        // With no active popup the text is empty, so a HasSubstr check fails plainly.
        return {};
    }

    std::vector<std::string> errors;
    // SetSink hands back the sink it replaces, which the destructor reinstates. This member stands
    // between errors, which the sink writes to, and game, whose start-up messages it must already
    // catch.
    Log::Sink usualSink = Log::SetSink([this](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error) errors.emplace_back(line);
    });
    Playtest::Driver game;
    // These paths ask the driver for its folder, so they have to be declared after it.
    const std::string saveFolder = game.DataFolder() + "/SaveData", path = saveFolder + "/default.data";
    const std::string prefs = game.DataFolder() + "/prefs.json";
};

/// Bytes that no stage makes sense of.
std::string Noise() {
    std::string noise(1000, '\0');
    // The bytes follow from the index alone (0, 138, 25 and so on), so two calls give equal
    // strings and a test can compare a file with a fresh call.
    for (std::size_t at = 0; at < noise.size(); ++at) noise[at] = static_cast<char>(at * 7919 % 251);
    return noise;
}

TEST_F(DamagedSave, IsNamedOnTheTitleAndKeptAsideByAReset) {
    // The file itself, or a folder in its place; what it holds; why it cannot be read.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"", Noise(), "not a whole number of cipher blocks"},
        {"", "", "the file is empty"},
        {"/in the way", Noise(), "Is a directory"}};
    for (const auto& [inside, bytes, cause] : cases) {
        game.Quit();
        // This also clears the ".damaged" copy of the round before, which could otherwise pass for
        // this round's.
        fs::remove_all(saveFolder);
        Files::Replace(path + inside, bytes);
        errors.clear();
        StartAndTap();

        EXPECT_EQ(Game::DataState(), Tandrel::SaveDataState::Error);
        EXPECT_THAT(PopupText(), AllOf(HasSubstr("could not be loaded"),
                                       HasSubstr(path + " cannot be read: "), HasSubstr(cause)));
        EXPECT_THAT(errors, Contains(AllOf(HasSubstr(path), HasSubstr(cause))));
        // Until the player confirms the reset, the unreadable file stays as it was.
        EXPECT_EQ(Files::Read(path + inside), bytes);

        Play("tap Confirm \n wait 30");
        EXPECT_EQ(Game::DataState(), Tandrel::SaveDataState::Loaded) << cause;
        EXPECT_EQ(Files::Read(path + ".damaged" + inside), bytes);
        game.Restart();
        EXPECT_EQ(Game::DataState(), Tandrel::SaveDataState::Loaded) << "the new save is on disk";
    }
}

TEST_F(DamagedSave, AResetThatCannotMoveTheFileSaysWhy) {
    game.Quit();
    Files::Replace(path, Noise());
    // Without any rights on the folder, the file in it can be neither opened nor renamed, so
    // loading and resetting both fail.
    fs::permissions(saveFolder, fs::perms::owner_all, fs::perm_options::remove);
    SetBoundByPermissions(true);
    StartAndTap();
    EXPECT_THAT(PopupText(), HasSubstr(path + " cannot be read: Permission denied"));

    Play("tap Confirm \n wait 30");
    EXPECT_EQ(Game::DataState(), Tandrel::SaveDataState::Error);
    EXPECT_THAT(PopupText(), HasSubstr(path + " cannot be reset: Permission denied"));

    SetBoundByPermissions(false);
    fs::permissions(saveFolder, fs::perms::owner_all, fs::perm_options::add);
    // The refused reset left its popup open, so the same button tries again once the folder is
    // accessible.
    Play("tap Confirm \n wait 30");
    EXPECT_EQ(Game::DataState(), Tandrel::SaveDataState::Loaded);
    EXPECT_EQ(Files::Read(path + ".damaged"), Noise());
}

TEST_F(DamagedSave, OlderRatingsLeaveThePreferencesOnlyOnceTheSaveHoldsThem) {
    StartNewWithOlderRatingAndNoRoomToSave(3);
    game.Quit();
    EXPECT_TRUE(Platform::Preferences(prefs).HasKey("StarRating_0_3"));

    // What is removed is the plain file that blocked the folder's place.
    fs::remove(saveFolder);
    game.Restart();
    EXPECT_EQ(Game::Inst->GetStarRating(0, 0, 3), 3);
    game.Quit();
    EXPECT_FALSE(Platform::Preferences(prefs).HasKey("StarRating_0_3"));
    // The key is gone from the preferences by now, so this 3 can come only from the save.
    game.Restart();
    EXPECT_EQ(Game::Inst->GetStarRating(0, 0, 3), 3);
}

TEST_F(DamagedSave, OlderRatingsLeftBehindByAFailedSaveDoNotLowerNewerOnes) {
    StartNewWithOlderRatingAndNoRoomToSave(1);
    EXPECT_EQ(Game::Inst->GetStarRating(0, 0, 3), 1);
    // The disk comes back while the game runs, and the level is won again, better, and saved.
    fs::remove(saveFolder);
    Game::Inst->SetStarRating(0, 0, 3, 3);
    game.Quit();
    ASSERT_TRUE(fs::exists(path));
    // The save now holds 3 while the preferences still hold the older 1, which is the conflict the
    // next start has to settle.
    EXPECT_TRUE(Platform::Preferences(prefs).HasKey("StarRating_0_3"));

    game.Restart();
    EXPECT_EQ(Game::Inst->GetStarRating(0, 0, 3), 3);
    game.Quit();
    EXPECT_FALSE(Platform::Preferences(prefs).HasKey("StarRating_0_3"));
}

TEST_F(DamagedSave, APreferenceOfAnotherKindIsLeftOutAndTheRestTakenOver) {
    game.Quit();
    for (const auto& entry : fs::directory_iterator(game.DataFolder())) fs::remove_all(entry);
    Files::Replace(prefs,
                   R"({"TotalCoins": 5000, "StarRating_0_0_0": 3, "SoundMuted": 1, "CurrentLanguage": 2,)"
                   R"( "UnusedFlag": true, "StarRating_0_1": "2"})");
    std::vector<std::string> warnings;
    // The fixture's sink drops anything below an error, so another one is needed to see warnings.
    // It refers to a local vector and must be taken out before the test returns.
    const Log::Sink kept = Log::SetSink([&](Log::Level level, std::string_view line) {
        (level == Log::Level::Error ? errors : warnings).emplace_back(line);
    });
    game.Restart();
    Log::SetSink(kept);

    EXPECT_EQ(Game::TotalCoins(), 5000);
    EXPECT_EQ(Game::Inst->GetStarRating(0, 0, 0), 3);
    // The key with two numbers and a quoted value, "StarRating_0_1": "2", still arrives as a
    // rating of 2.
    EXPECT_EQ(Game::Inst->GetStarRating(0, 0, 1), 2);
    EXPECT_TRUE(Tandrel::Settings::SoundMuted());
    EXPECT_EQ(Quorvant::LocManager::Instance()->CurrentLanguage(), LocLanguages::Chinese_Simplified);
    EXPECT_THAT(warnings, Contains(AllOf(HasSubstr("'UnusedFlag'"), HasSubstr(prefs))));
    EXPECT_THAT(errors, testing::IsEmpty());
    EXPECT_FALSE(Files::Exists(prefs + ".damaged"));
}

TEST_F(DamagedSave, BrokenSettingsAreReportedAsBrokenContentAndLeaveTheSaveAlone) {
    game.Quit();
    const auto save = Files::Read(path);
    ASSERT_TRUE(save);
    const Files::TempFolder content;
    // This folder holds a single file and is listed ahead of the real content, so its version of
    // the settings is the one read.
    Files::Replace(content / "SaveData/DataManager.yaml", "processingBlock: [{NoSuchStage: {}}]\n");
    try {
        Playtest::Driver broken({.device = {.dataFolder = game.DataFolder()}, .beforeLoad = [&] {
                                     Content::SetFolders({content.Path(), Platform::FindContentFolder()});
                                 }});
        // Reached only if the constructor does not throw.
        ADD_FAILURE() << "the game started";
    } catch (const ContentError& fault) {
        EXPECT_THAT(fault.what(), HasSubstr("SaveData/DataManager.yaml:1: unknown stage 'NoSuchStage'"));
    }
    EXPECT_THAT(errors, Not(Contains(HasSubstr("Save Data"))));
    EXPECT_EQ(Files::Read(path), save);
    EXPECT_FALSE(Files::Exists(path + ".damaged"));
}

}  // namespace
