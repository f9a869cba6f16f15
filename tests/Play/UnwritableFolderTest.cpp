/*
 * Plays on while the data folder cannot be written and checks that the last good save survives,
 * that the player is told, and that saving resumes later. Each test runs once for every Trouble,
 * which supplies a function to start and end the condition and the system's wording for its cause.
 * The fixture collects logged errors while the driver plays scripts. Trouble has to be lifted
 * before the files are compared or the folder is cleaned up.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>

#include "Game/Game.h"
#include "Platform/Log.h"
#include "Support/Permissions.h"
#include "playtest/Driver.h"
#include "playtest/Script.h"

namespace {

namespace fs = std::filesystem;
using Tandrel::Game;
using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;

// Changes only the owner's right to write, on the folder and on everything below it, so existing
// saves can still be read. Without that right on a folder, no file can be created, renamed or
// removed in it.
void SetReadOnly(const std::string& folder, bool readOnly) {
    const auto change = readOnly ? fs::perm_options::remove : fs::perm_options::add;
    fs::permissions(folder, fs::perms::owner_write, change);
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        fs::permissions(entry, fs::perms::owner_write, change);
    SetBoundByPermissions(readOnly);
}

/// As on a disk that fills up, a file can be made and begun but not finished.
void SetFull(const std::string&, bool full) {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // The limit holds for the whole process, which is why the folder is not used. Writing past 16
    // bytes fails with "File too large". Only the soft limit is lowered, so it can be raised again
    // to the hard one.
    limit.rlim_cur = full ? 16 : limit.rlim_max;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
}

struct Trouble {
    const char* name;
    void (*set)(const std::string& folder, bool troubled);
    const char* cause;
};

void PrintTo(const Trouble& trouble, std::ostream* out) { *out << trouble.name; }

class UnwritableFolder : public testing::TestWithParam<Trouble> {
protected:
    // Runs before the members are destroyed, so the driver shuts down with a writable folder. The
    // usual sink goes back because the other one holds a pointer to this fixture.
    ~UnwritableFolder() override {
        SetTroubled(false);
        Log::SetSink(usualSink);
    }

    void SetTroubled(bool troubled) { GetParam().set(game.DataFolder(), troubled); }
    void Play(std::string_view script) { Playtest::Play(game, script); }
    std::optional<std::string> SaveFile() const {
        return Platform::Files::Read(game.DataFolder() + "/SaveData/default.data");
    }

    // The order of these members matters: the list must exist before the sink that fills it, and
    // the sink must be in place before the driver starts the game, or errors from the start would
    // be missed.
    std::vector<std::string> errors;
    Log::Sink usualSink = Log::SetSink([this](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error) errors.emplace_back(line);
    });
    Playtest::Driver game;
};

TEST_P(UnwritableFolder, PlayGoesOnAndTheLastSaveIsKept) {
    Play("campaign 1 \n restart");
    const auto lastSave = SaveFile();
    const int coins = Game::TotalCoins();

    SetTroubled(true);
    Play("restart \n campaign 3");
    EXPECT_EQ(Game::TotalStars(), 9);
    EXPECT_GT(Game::TotalCoins(), coins);
    // Quitting here tries to save and fails, and the new start reads the old file. That is why the
    // stars fall from 9 back to the 3 of the first campaign run.
    Play("restart");
    SetTroubled(false);

    EXPECT_THAT(errors, Contains(AllOf(HasSubstr("unable to save"), HasSubstr("default.data"),
                                       HasSubstr(GetParam().cause))));
    EXPECT_EQ(SaveFile(), lastSave);
    const auto saveFolder = fs::directory_iterator(game.DataFolder() + "/SaveData");
    // A failed save must not leave a half-written file beside the real one.
    EXPECT_EQ(std::distance(begin(saveFolder), end(saveFolder)), 1) << "only the save itself";
    EXPECT_EQ(Game::TotalStars(), 3);
    EXPECT_EQ(Game::TotalCoins(), coins);
}

TEST_P(UnwritableFolder, ANewPlayersProgressIsSavedOnceThereIsRoomAgain) {
    // The game has to end first, or it could write to the folder again after it was emptied.
    game.Quit();
    for (const auto& entry : fs::directory_iterator(game.DataFolder())) fs::remove_all(entry);
    SetTroubled(true);
    Play("restart \n campaign 2");
    SetTroubled(false);
    EXPECT_FALSE(SaveFile());

    // The progress so far exists only in memory. Restarting quits with the folder writable again,
    // which saves the 6 stars that the new start then reads.
    Play("restart");
    EXPECT_EQ(Game::TotalStars(), 6);
}

TEST_P(UnwritableFolder, ThePlayerIsToldOnceEachTimeSavingStopsWorking) {
    Play("campaign 1");
    const auto told = [&] {
        return game.State().find("Your progress could not be saved") != std::string::npos;
    };
    // The second round shows that the notice returns after a spell in which saving worked, and is
    // not limited to once per game.
    for (int spell = 0; spell < 2; ++spell) {
        SetTroubled(true);
        Game::AddCoins(5);
        Play("wait 30");
        ASSERT_TRUE(told());
        EXPECT_THAT(game.State(), HasSubstr(GetParam().cause));
        Play("tap PopupConfirmed \n wait 30");
        // Another save fails during the same spell, and this time no popup may appear.
        Game::AddCoins(5);
        Play("wait 30");
        EXPECT_FALSE(told()) << "once is enough while it stays so";

        SetTroubled(false);
        Game::AddCoins(5);
        Play("wait 30");
        EXPECT_FALSE(told());
    }
}

// The last argument names each run after its trouble, so a failure shows which condition caused
// it.
INSTANTIATE_TEST_SUITE_P(, UnwritableFolder,
                         testing::Values(Trouble{"ReadOnly", SetReadOnly, "Permission denied"},
                                         Trouble{"Full", SetFull, "File too large"}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
