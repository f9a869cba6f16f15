/*
 * Plays whole rounds in the campaign: opens a level, wins or dies in it, leaves, and checks where
 * the player ends up. The fixture's constructor starts the game, and tests then drive it through
 * Game, the panels and the back key. Open, OpenChallenge and WinAndGoOn end with Settle, whose 120
 * frames let transitions finish before the next step. ExpectOutOfPlay is the shared check that no
 * level, player, pause or fader is left behind.
 */
#include "Foundation/UI/Overlays/Fader.h"
#include "Foundation/UI/Panels/PanelManager.h"
#include "Foundation/UI/Popups/PopupMessageBase.h"
#include "Game/CampaignFixture.h"
#include "LevelPlay/Drawing/DrawingManager.h"
#include "LevelPlay/Level/LevelSegment.h"
#include "LevelPlay/Player/Player.h"
#include "Screens/EndOfRound/PNL_EOR.h"

namespace {

class LevelFlow : public CampaignFixture {
protected:
    LevelFlow() { Start(); }

    static bool Shown(PanelID screen) { return PanelManager::Instance->IsScreenShown(screen); }
    void Settle() { engine.Run(120); }
    void Back() { engine.Send({Platform::InputEvent::Kind::Back}); }

    void Open(int season, int sketchbook, int level) {
        PanelManager::Instance->EnableOnlyScreen(PanelID::HUD);
        Game::Inst->StartQuickPlay(season, sketchbook, level);
        Settle();
    }
    void OpenChallenge(int index) {
        PanelManager::Instance->EnableOnlyScreen(PanelID::HUD);
        Game::Inst->StartRound(index, /*isDailyChallenge=*/true);
        Settle();
    }
    void Win() {
        ASSERT_TRUE(DrawingManager::Inst->Enabled());
        Game::Inst->StartLevel();
        // A negative result means that the end-of-round screen did not appear. A failed ASSERT
        // returns from Win only, so its caller still runs on.
        ASSERT_GE(engine.RunUntil([] { return Shown(PanelID::EOR); }), 0);
    }
    /// Wins, and leaves the end-of-round screen forwards without going through its rewards.
    void WinAndGoOn() {
        Win();
        Game::Inst->UpdateStarSystem();
        PanelManager::Instance->SwitchToScreen(PanelID::EOR, PanelID::HUD);
        Game::Inst->SegmentTransition(/*progress=*/true, /*skipTransition=*/false, /*eor=*/true);
        Settle();
    }
    void ExpectOutOfPlay() {
        EXPECT_FALSE(Game::CurrentLevelSegment || Game::PlayerInstance || Game::Paused() ||
                     Game::LevelStarted());
        EXPECT_FALSE(Shown(PanelID::HUD) || DrawingManager::Inst->Enabled() ||
                     Fader::Inst->Owner().IsActive());
    }
};

}  // namespace

TEST_F(LevelFlow, PlayGoesOnThroughSketchbooksAndSeasonsAndEndsAtTheHub) {
    Game::Data().WriteKeyedBool("RateMeShown", true);
    Open(0, 0, 0);
    // Places 4 and 5 belong to season b, which is not visible now, so play goes from 3 to 6. Each
    // of the six levels brings 3 stars and 200 coins, hence 18 and 1200 at the end.
    for (int overall : {0, 1, 2, 3, 6, 7}) {
        EXPECT_EQ(Game::Inst->OverallLevelIndex(), overall);
        // The handle turns false once its level is destroyed.
        const Handle<LevelSegment> level = Game::CurrentLevelSegment;
        WinAndGoOn();
        EXPECT_FALSE(level);
        EXPECT_EQ(Game::PreviousOverallLevelIndex(), overall);
    }
    ExpectOutOfPlay();
    EXPECT_TRUE(Shown(PanelID::GameSelect));
    EXPECT_EQ(Game::Inst->OverallLevelIndex(), 0);
    EXPECT_EQ(Game::TotalStars(), 18);
    EXPECT_EQ(Game::TotalCoins(), 6 * 200);
}

TEST_F(LevelFlow, ALockedSketchbookLeadsToTheHub) {
    // Winning gives 3 stars and the next sketchbook needs 4. The position still moves on to it,
    // although play stops.
    Open(0, 0, 1);
    WinAndGoOn();
    ExpectOutOfPlay();
    EXPECT_TRUE(Shown(PanelID::GameSelect));
    EXPECT_EQ(Game::Inst->CurrentSketchbookIndex(), 1);
}

TEST_F(LevelFlow, ChallengesEndAtTheLastDayShownAndGiveThePositionBack) {
    // This campaign position has to come back after the challenges, which go from 1 to 2, the last
    // of the 3 days shown.
    Game::Inst->SetCurrentLevelIndex(1);
    OpenChallenge(1);
    WinAndGoOn();
    EXPECT_EQ(Game::Inst->CurrentLevelIndex(), 2);
    WinAndGoOn();
    ExpectOutOfPlay();
    EXPECT_FALSE(Game::IsInDailyChallenge());
    EXPECT_EQ(Game::Inst->CurrentLevelIndex(), 1);
    EXPECT_EQ(Game::PreviousChallengeLevelIndex(), 2);
    EXPECT_EQ(Game::TotalStars(), 0);
}

TEST_F(LevelFlow, ADeathRestartsTheSameLevelWithFullLead) {
    Open(0, 0, 0);
    const Handle<LevelSegment> level = Game::CurrentLevelSegment;
    Game::SetLeadLeft(1);
    Game::Inst->StartLevel();
    Game::Inst->SetPausedForHint(true);
    Game::PlayerInstance->Kill({});
    Settle();
    // The handle still refers to the same level object: a restart reuses it, and fills the lead
    // from 1 back to 6.
    EXPECT_EQ(Game::CurrentLevelSegment, level);
    EXPECT_EQ(Game::LevelDeaths(), 1);
    EXPECT_EQ(Game::LeadLeft(), 6);
    Win();
    EXPECT_EQ(Game::LevelDeaths(), 0);
}

TEST_F(LevelFlow, LeavingCancelsWhateverWasAboutToHappen) {
    // Each action starts something that is still under way when Back follows, with no settling in
    // between. Once things have settled, none of it may bring the round back.
    const Action interrupted[] = {
        [] { Game::PlayerInstance->Kill({}); },
        [] { Game::Inst->DelayedRestart(0.5f); },
        [] { Game::Inst->SetPausedForHint(true); },
        [] { Game::Inst->StartRound(1, /*isDailyChallenge=*/false); },
    };
    for (const Action& action : interrupted) {
        Open(0, 0, 0);
        Game::Inst->StartLevel();
        action();
        Back();
        Settle();
        ExpectOutOfPlay();
    }
}

TEST_F(LevelFlow, TheBackKeyClosesAPopupFirstAndEndsAWonRound) {
    OpenChallenge(2);
    PanelManager::Instance->popupController->PopupOrQueue(PopupIDs::Okay);
    Settle();
    Back();
    Settle();
    EXPECT_FALSE(PanelManager::Instance->popupController->IsShowing());

    // The first Back closed only the popup, so the challenge can still be won. Back on the
    // end-of-round screen then leaves play, and the 200 coins are still paid.
    Win();
    Back();
    Settle();
    ExpectOutOfPlay();
    EXPECT_FALSE(PNL_EOR::Active() || Game::IsInDailyChallenge());
    EXPECT_EQ(Game::TotalCoins(), 200);
}

TEST_F(LevelFlow, ALevelOffersItsTicketEveryThirdRoundWhileOneIsNeeded) {
    // Rounds, tickets, and whether one is offered. It takes 3 rounds and fewer than 3 tickets, and
    // an offer sets the round count back to 0.
    const std::tuple<int, int, bool> cases[] = {{2, 0, false}, {3, 3, false}, {3, 2, true}};
    for (auto [rounds, tickets, offered] : cases) {
        Game::SetEorProgress(rounds);
        Game::SetLuckyTickets(tickets);
        Open(0, 0, 0);
        EXPECT_EQ(Game::CurrentLevelSegment->scratchiePickup->IsActive(), offered);
        EXPECT_EQ(Game::EorProgress(), offered ? 0 : rounds);
    }
}
