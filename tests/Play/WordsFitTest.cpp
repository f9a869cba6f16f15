/*
 * Looks for labels whose text is cut off, in every language, on each level's page and for each
 * pencil's name.
 */
#include <gmock/gmock.h>

#include "Foundation/Localisation/LocManager.h"
#include "Game/Game.h"
#include "playtest/LevelPlay.h"
#include "playtest/Script.h"

namespace Playtest {
namespace {

/// For the texts that the tour does not pass.
class WordsFit : public testing::Test {
protected:
    void ExpectFitInEveryLanguage() {
        for (int language = 0; language < LocLanguageCount; ++language) {
            Quorvant::LocManager::Instance()->SetLanguage(static_cast<LocLanguages>(language));
            // The labels get one frame to take up the new language before they are measured.
            game.Wait();
            EXPECT_THAT(game.ClippedLabels(), testing::IsEmpty());
        }
    }

    Driver game;
};

TEST_F(WordsFit, OnThePageOfEveryLevel) {
    for (const LevelAddress& level : AllLevels()) {
        OpenLevel(game, level);
        ExpectFitInEveryLanguage();
    }
}

TEST_F(WordsFit, InTheNameOfEveryPencil) {
    Play(game, "hub \n tap OpenPencils \n until PencilSelect");
    for (size_t pencil = 0; pencil < Tandrel::Game::Inst->pencils.size(); ++pencil) {
        // The first pencil is on show when the screen opens, so moving on starts with the second.
        if (pencil > 0) Play(game, "tap BtnNext \n wait 30");
        ExpectFitInEveryLanguage();
    }
}

}  // namespace
}  // namespace Playtest
