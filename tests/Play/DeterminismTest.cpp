/*
 * Plays the opening rounds several times and compares digests of the active scene, step by step,
 * to show that the seed and the input alone decide the game.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Time.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Label.h"
#include "Game/Game.h"
#include "playtest/Campaign.h"

namespace {

/// Plays the first rounds with their draws and rewards, and gives a digest of the whole scene at every step.
std::vector<size_t> PlayFirstRounds(uint64_t seed) {
    Playtest::Driver game({.seed = seed});
    std::vector<size_t> digests;
    game.Tap("BtnTapToPlay");
    Playtest::PlayOn(game, [&] {
        std::string scene = std::to_string(Time::Frame());
        for (const Object* object : Scene::Root().Tree(Include::Active)) {
            scene += object->Name();
            // The matrix goes in as raw bytes, so even a difference in the last bit of a float
            // counts.
            scene.append(reinterpret_cast<const char*>(&object->WorldMatrix()), sizeof(Mat4));
            if (const auto label = object->Get<Label>()) scene += label->Text();
        }
        digests.push_back(std::hash<std::string>()(scene));
        return Tandrel::Game::TotalStars() >= 9;
    });
    return digests;
}

TEST(Determinism, TheSameSeedAndInputGiveTheSameGameAndAnotherSeedDoesNot) {
    const auto first = PlayFirstRounds(7);
    // The other seed runs between the two equal ones, so state left over from an earlier game
    // would show as well.
    EXPECT_NE(PlayFirstRounds(8), first);
    EXPECT_EQ(PlayFirstRounds(7), first);
}

}  // namespace
