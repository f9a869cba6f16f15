/*
 * Runs short text scripts against a driven game and checks how their steps fail, restart, kill and
 * take pictures. Play goes through a script line by line, hands any output to an optional callback
 * and throws a Failure that names the line and the step when one cannot be done. The tests
 * therefore look both at the message and at the state the game is left in.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "Engine/Core/Failure.h"
#include "Engine/Render/Texture.h"
#include "Game/Game.h"
#include "Game/SaveData/SaveProfile.h"
#include "playtest/Driver.h"
#include "playtest/Script.h"

namespace Playtest {
namespace {

TEST(Script, AStepThatCannotBeDoneGivesItsLineAndWhy) {
    Driver game;
    const std::pair<const char*, const char*> cases[] = {
        {"jump", "there is no step 'jump'"},
        {"wait", "expected 'wait FRAMES'"},
        {"wait -1", "'-1' is not a count"},
        {"click 0.5 nan", "'nan' is not a coordinate"},
        {"drag 0 0 1 1 0", "the last point has no Y"},
        {"until Nowhere", "there is no screen 'Nowhere'"},
        {"until Jackpot", "Jackpot was never shown"},
        {"tap BtnNothing", "no button 'BtnNothing' can be pressed"},
    };
    for (auto [step, why] : cases) {
        try {
            Play(game, fmt::format("# comment\nwait 1  # another\n\n{}", step));
            ADD_FAILURE() << step;
        } catch (const Failure& failure) {
            EXPECT_TRUE(std::string(failure.what()).starts_with(fmt::format("line 4 ({}): {}", step, why)))
                << failure.what();
        }
    }
}

TEST(Script, TheGameStartsAgainOnTheSameFilesAndCanStillBeDrawn) {
    Driver game({.size = {640, 480}});
    Tandrel::Game::SetTotalCoins(123);
    game.Capture();
    std::string state;
    Play(game, "restart\nstate", [&](const std::string& line) { state = line; });
    EXPECT_TRUE(state.ends_with(R"("coins":123,"errors":0})")) << state;
    // The height of 480 shows that drawing works after the restart and that the window kept its
    // size.
    EXPECT_EQ(game.Capture()->Height(), 480);
}

TEST(Script, AKillFindsWhatOnlyQuittingWouldHaveKept) {
    Driver game;
    Tandrel::Game::SetTotalCoins(40);
    Play(game, "kill");
    EXPECT_EQ(Tandrel::Game::TotalCoins(), 40) << "the game goes on from the kill";

    // Changes the coins in memory only. The kill step compares a start after quitting, which would
    // have 90, with a start after the kill, which has the saved 40, and fails on the difference.
    Tandrel::Game::Data().totalCoins = 90;  // and no save
    Tandrel::Game::Data().WriteKeyedBool("PensUpdateSeen", true);
    try {
        Play(game, "kill");
        ADD_FAILURE() << "the coins were never saved";
    } catch (const Failure& failure) {
        EXPECT_STREQ(failure.what(),
                     "line 1 (kill): a start after the game was killed differs from one after it quit there: "
                     "/totalCoins: 90 after quitting, 40 after the kill");
    }
    EXPECT_EQ(Tandrel::Game::TotalCoins(), 40);
}

TEST(Script, AShotAtAPipeGoesIntoANewFileBesideIt) {
    Driver game({.size = {64, 48}});
    const std::string pipe = Platform::Files::Join(game.DataFolder(), "pipe");
    // Opening a pipe for writing blocks until something reads from it, so a shot that wrote to
    // this path would hang.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    Platform::Files::Replace(pipe + ".png", "kept");
    // The name with .png is already taken, so the first shot goes to pipe-2.png and the second to
    // pipe-3.png; neither the pipe nor the existing file may change.
    Play(game, fmt::format("shot {0} \n shot {0}", pipe));
    EXPECT_EQ(std::filesystem::status(pipe).type(), std::filesystem::file_type::fifo);
    EXPECT_EQ(Platform::Files::Read(pipe + ".png"), "kept");
    EXPECT_TRUE(Platform::Files::Read(pipe + "-2.png").value().starts_with("\x89PNG"));
    EXPECT_TRUE(Platform::Files::Exists(pipe + "-3.png"));
}

}  // namespace
}  // namespace Playtest
