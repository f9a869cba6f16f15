/*
 * Plays the scratch-card side game through simulated input and checks what a card costs, what it
 * pays and where it leaves the player. A card is opened either by Deal, which switches straight to
 * its panel, or by winning a round with three tickets in hand. The tests then scratch areas of it,
 * add up the friends found and compare that sum with the rise in total coins once the card has
 * gone. The open card is reached through static pointers of PNL_Scratchie, so the winnings have to
 * be read while it is still up, before waiting for the next level.
 */
#include <set>

#include "Engine/Core/Input.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/Texture.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Ui.h"
#include "Foundation/UI/Panels/PanelManager.h"
#include "Game/SaveData/SaveProfile.h"
#include "LevelPlay/Drawing/DrawingManager.h"
#include "SideGames/Scratchie/ScratchieDefinition.h"
#include "SideGames/Scratchie/ScratchieMask.h"
#include "SideGames/Scratchie/ScratchieObjectSpawner.h"
#include "SideGames/Scratchie/UI_ScratchieObject.h"
#include "Support/RoundFixture.h"
#include "playtest/GuessAndScratch.h"
#include "playtest/LevelPlay.h"

namespace {

class ScratchCard : public RoundFixture {
protected:
    static PNL_Scratchie& Panel() { return *PNL_Scratchie::Inst; }
    static ScratchieDefinition& Card() { return *PNL_Scratchie::CurrentScratchie; }
    // Called again and again for one index, and expected to give the same object each time: a
    // friend is scratched through one call and checked through the next.
    static UI_ScratchieObject& Friend(int index) {
        return *Card().CurrentSpawners().at(index)->SpawnInstance();
    }

    /// Puts a card up over the first level, without the round that earns it.
    void Deal() {
        OpenQuickLevel();
        PanelManager::Instance->SwitchToScreen(PanelID::HUD, PanelID::Scratchie);
        // The switch gets 20 frames to take effect before a caller reaches for the card, since
        // Card() dereferences a pointer that is null while no card is open.
        game.Wait(20);
    }
    void Scratch(const Component& area) { Playtest::ScratchOver(game, area.Owner()); }
    // Adds the reward quantity of the friends revealed so far and counts a hidden one as 0. Needs
    // an open card, so call it before anything that waits for the card to go.
    static int RewardsFound() {
        int coins = 0;
        for (int i = 0; i < std::ssize(Card().CurrentSpawners()); ++i)
            coins += Friend(i).IsRevealed() ? Friend(i).Reward().quantity : 0;
        return coins;
    }
    // A null CurrentScratchie marks the end of the card. A failed ASSERT in here leaves only this
    // helper, and the calling test goes on to its next line.
    void ExpectSecondLevel() {
        ASSERT_TRUE(game.WaitFor([] { return !PNL_Scratchie::CurrentScratchie; }, 30));
        Playtest::WaitUntilDrawingIsPossible(game);
        game.Wait(120);
        // HUD must be the whole list, so a card panel that is still up beside it fails here.
        // Levels count from 0, which makes index 1 the second level.
        EXPECT_EQ(game.Screens(), std::vector<std::string>{"HUD"});
        EXPECT_EQ(Game::Inst->CurrentLevelIndex(), 1);
    }
};

TEST_F(ScratchCard, OnlyTheCharacterCollectsATicketAndOnlyOnce) {
    Game::SetEorProgress(3);
    // The ball shares the ticket's x and starts only 0.6 from it in y, so it can touch the ticket
    // before the character does. A count still at 0 after 30 frames shows that a ball collects
    // nothing.
    Open("{use: Props/Ticket, at: [-1, -1.6]}, {use: Props/Ball, at: [-1, -1]}");
    Start();
    game.Wait(30);
    EXPECT_EQ(Game::LuckyTickets(), 0);
    ASSERT_TRUE(game.WaitFor([] { return Game::LuckyTickets() > 0; }, 8));
    EXPECT_FALSE(Named("Ticket").ActiveSelf());
    // Another 60 frames leave room for a second collection, and the restart makes the count come
    // from the save instead of from memory.
    game.Wait(60);
    game.Restart();
    EXPECT_EQ(Game::LuckyTickets(), 1);
}

TEST_F(ScratchCard, EndsTheRoundThatSpentTicketsAndPaysEveryFriend) {
    OpenQuickLevel();
    Game::SetLuckyTickets(3);
    WinWith(3);
    TapToEnd();
    game.Until(PanelID::Scratchie);
    EXPECT_EQ(Game::LuckyTickets(), 0);
    EXPECT_EQ(Game::Inst->TotalStars(), 3);

    // Read with the card already open, so the difference at the end holds the card's winnings and
    // not what the round itself paid.
    const int coins = Game::TotalCoins();
    Scratch(*Panel().mask);
    EXPECT_EQ(TextOf(Panel(), "Found/Count"), "4/4");
    // Has to come before ExpectSecondLevel, which returns once there is no card left to read from.
    const int won = RewardsFound();
    ExpectSecondLevel();
    EXPECT_EQ(Game::TotalCoins(), coins + won);

    // The next round spends no tickets, and has no card.
    OpenQuickLevel();
    WinWith(3);
    TapToEnd();
    EXPECT_FALSE(Shows("Scratchie"));
    game.Restart();
    EXPECT_EQ(Game::TotalCoins(), coins + won);
}

// Each case wins a round that spends three tickets, leaves it in its own way and plays the card
// wherever it turns up: straight away, or at the end of the next round if the game ended first.
// However it went, the winnings must be paid once, outlast a restart and leave no card owed or
// offered again.
TEST_F(ScratchCard, ACardThatWasPaidForIsPlayedOnceHoweverTheRoundIsLeft) {
    int before = 0, won = 0;  // the coins as the card opened, and what it found
    std::string payoutButton;
    // Sets before and won, which the loop below checks the coins against. It returns once the
    // payout has begun far enough for payoutButton to be pressed; the name is captured by
    // reference, so the value current at that moment counts.
    const auto scratchAll = [&] {
        game.Until(PanelID::Scratchie);
        EXPECT_FALSE(DrawingManager::Inst->Enabled()) << "the level waits beneath the card";
        before = Game::TotalCoins();
        Scratch(*Panel().mask);
        won = RewardsFound();
        ASSERT_GT(won, 0);
        EXPECT_TRUE(game.WaitFor([&] { return CanTap(payoutButton); }, 5)) << payoutButton;
    };
    // Restart alone stands for quitting. A kill comes before the same restart, so both ways carry
    // on in a newly started game.
    const auto endGame = [&](bool killed) {
        if (killed) game.Kill();
        game.Restart();
    };
    const auto endGameMidCard = [&](bool killed) {
        TapToEnd();
        game.Until(PanelID::Scratchie);
        // Just one friend is scratched, so the card is unfinished when the game ends. Its find is
        // not noted: before and won come from the card that is later played in full.
        Scratch(Friend(0));
        endGame(killed);
    };
    // An empty lands marks the case whose leave plays the card itself; the loop then goes straight
    // to the coin checks.
    const struct Case {
        const char* way;
        /// From the moment the tickets have been spent.
        Action leave;
        /// Where the card leaves the player.
        std::string lands;
        // Compared only where the card lands on the HUD: 1 when play moves on to the second level,
        // 0 when a retry stays on the first.
        int level = 1;
        /// What ends its payout early.
        std::string payoutButton = "NextLevel";
    } cases[] = {
        {"next", [&] { TapToEnd(); }, "HUD"},
        {"home", [&] { game.Tap("BtnHome"); }, "GameSelect", 0, "Collect"},
        {"retry", [&] { game.Tap("BtnRetry"); }, "HUD", 0, "Collect"},
        {"back", [&] { game.Tap("BtnBack"); }, "LevelSelect", 0, "Collect"},
        {"the back key", [&] { game.Back(); }, "LevelSelect", 0, "Collect"},
        {"a kill on the round's end", [&] { endGame(true); }, "HUD"},
        {"a quit on the round's end", [&] { endGame(false); }, "HUD"},
        {"a kill in the middle of the card", [&] { endGameMidCard(true); }, "HUD"},
        {"a quit in the middle of the card", [&] { endGameMidCard(false); }, "HUD"},
        {"a kill during the payout",
         [&] {
             TapToEnd();
             scratchAll();
             // The first coins have to arrive before the kill, or it would fall ahead of the
             // payout instead of inside it. The full winnings are still expected afterwards.
             ASSERT_TRUE(game.WaitFor([&] { return Game::TotalCoins() > before; }, 5));
             endGame(true);
         },
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        OpenQuickLevel();
        Game::SetLuckyTickets(3);
        WinWith(1);
        // The cases start from this point: the three tickets are gone, but the card has not been
        // played.
        ASSERT_TRUE(game.WaitFor([] { return Game::LuckyTickets() == 0; }, 5));
        won = 0;
        // Must be set before leave runs, because the payout case calls scratchAll from inside it.
        payoutButton = c.payoutButton;
        c.leave();
        // A card that comes back at the next round's end goes on to the next level.
        if (!PNL_Scratchie::CurrentScratchie && !Shows("Scratchie")) payoutButton = "NextLevel";
        if (!c.lands.empty()) {
            if (!PNL_Scratchie::CurrentScratchie && !Shows("Scratchie")) {
                // The game ended before the card was played: the next round's end opens one.
                EXPECT_EQ(Game::LuckyTickets(), 0);
                // The price has turned into a debt: of three tickets none is left, and one card is
                // owed in their place.
                EXPECT_EQ(Game::ScratchCardsOwed(), 1);
                OpenQuickLevel();
                WinWith(1);
                TapToEnd();
            }
            scratchAll();
            ASSERT_TRUE(game.WaitFor([] { return !PNL_Scratchie::CurrentScratchie; }, 30));
            game.Wait(150);
            EXPECT_TRUE(Shows(c.lands)) << testing::PrintToString(game.Screens());
            if (c.lands == "HUD") {
                Playtest::WaitUntilDrawingIsPossible(game);
                EXPECT_EQ(Game::Inst->CurrentLevelIndex(), c.level);
            }
        }
        // Checked before and after a restart, so that the coins have to be right in memory and in
        // the save.
        EXPECT_EQ(Game::TotalCoins(), before + won);
        game.Restart();
        EXPECT_EQ(Game::TotalCoins(), before + won);
        EXPECT_EQ(Game::ScratchCardsOwed(), 0);
        // Nor is it offered again.
        OpenQuickLevel();
        WinWith(1);
        TapToEnd();
        game.Wait(30);
        EXPECT_FALSE(Shows("Scratchie"));
        game.Restart();
        // Drops the coins and progress of this case so that the next one does not start with them.
        Game::ResetSaveData();
    }
}

// What is stored is brought into the range 0 to 100 when the game starts: -3 gives 0, 2147483647
// gives 100, and a text in place of a number gives 0.
TEST_F(ScratchCard, TheCardsOwedThatAStartFindsAreACountInRange) {
    using Profile = Quorvant::SaveData::DataProfile;
    const struct {
        const char* stored;
        std::function<void(Profile&)> write;
        int owed;
    } counts[] = {
        {"1", [](Profile& data) { data.WriteKeyedInt("OwedScratchCards", 1); }, 1},
        {"0", [](Profile& data) { data.WriteKeyedInt("OwedScratchCards", 0); }, 0},
        {"-3", [](Profile& data) { data.WriteKeyedInt("OwedScratchCards", -3); }, 0},
        {"2147483647", [](Profile& data) { data.WriteKeyedInt("OwedScratchCards", 2147483647); }, 100},
        {"a text", [](Profile& data) { data.WriteKeyedString("OwedScratchCards", "lots"); }, 0},
    };
    for (const auto& count : counts) {
        SCOPED_TRACE(count.stored);
        count.write(Game::Data());
        Game::Data().Save();
        game.Restart();
        EXPECT_EQ(Game::ScratchCardsOwed(), count.owed);
        // A debt of nothing is expected to leave no key behind, whether 0, -3 or a text had been
        // stored.
        EXPECT_EQ(Game::Data().ContainsKey("OwedScratchCards"), count.owed > 0);
    }
}

TEST_F(ScratchCard, TheClockStartsWithTheFirstScratchAndPaysOnlyWhoWasFound) {
    Deal();
    // A click without a drag is no scratch: 900 frames later the clock must still be standing.
    game.Click(Ui::ScreenPointOf(Card().Owner()));
    game.Wait(15 * 60);
    ASSERT_FALSE(*PNL_Scratchie::timerRunning);

    Scratch(Friend(0));
    ASSERT_TRUE(Friend(0).IsRevealed());
    // At least one friend has to stay hidden, otherwise paying only for those found would look the
    // same as paying for all.
    ASSERT_FALSE(Card().AllRevealed());
    EXPECT_EQ(TextOf(Panel(), "Seconds"), "10");
    const int won = RewardsFound();
    game.Back();
    // The back key was pressed while the clock ran. The card must still complete, with the clock
    // at 0, and pay for the friend that was found.
    ASSERT_TRUE(game.WaitFor([] { return Panel().mask->Completed(); }, 10));
    EXPECT_EQ(TextOf(Panel(), "Seconds"), "0");
    ExpectSecondLevel();
    EXPECT_EQ(Game::TotalCoins(), won);
}

TEST_F(ScratchCard, APayoutThatIsCutShortStillPaysExactlyOnce) {
    const Action interruptions[] = {
        [&] { game.Tap("NextLevel"); },
        [&] { game.Back(); },
        [&] { game.SetFocus(false), game.SetFocus(true); },
        [&] { game.Restart(); },
    };
    for (const Action& interrupt : interruptions) {
        Deal();
        // Starts the payout from a balance above 0, so that a payout replacing the balance instead
        // of adding to it would be noticed.
        Game::AddCoins(7);
        const int before = Game::TotalCoins();
        Scratch(*Panel().mask);
        const int won = RewardsFound();
        // Waits until some of the winnings have been added, so that the interruption lands in the
        // middle of the payout.
        ASSERT_TRUE(game.WaitFor([&] { return Game::TotalCoins() > before; }, 5));
        interrupt();
        // These 900 frames give a second payment time to show up before the coins are compared.
        game.Wait(15 * 60);
        EXPECT_FALSE(PNL_Scratchie::CurrentScratchie);
        EXPECT_EQ(Game::TotalCoins(), before + won);
    }
}

TEST_F(ScratchCard, DecliningNeverLowersTheCoins) {
    Deal();
    Game::AddCoins(40);
    // A finger that slips on the button is not a scratch.
    const Vec2 button = Ui::ScreenPointOf(Part(Panel(), "NoThanks"));
    // This short drag is also the only input that declines the card, so the button must still take
    // it as a press while the clock stays off.
    game.Drag({button, button + Vec2(8, 0)}, 200);
    EXPECT_FALSE(*PNL_Scratchie::timerRunning);
    ExpectSecondLevel();
    EXPECT_EQ(Game::TotalCoins(), 40);
}

TEST_F(ScratchCard, TheScratchFollowsThePointerAtAnyWindowSize) {
    for (Vec2i size : {Vec2i(1280, 720), Vec2i(1920, 1080), Vec2i(1024, 768), Vec2i(2400, 1080)}) {
        Screen::SetSize(size);
        Deal();
        // The layout scales with the window's height, measured against 1080. At 1280 by 720 the
        // factor is 2/3, so the drag of 180 units covers 120 pixels.
        const float pixelsPerUnit = size.y / 1080.0f;
        const Vec2 start = Ui::ScreenPointOf(Card().Owner()) + Vec2(350, -250) * pixelsPerUnit;
        const auto before = game.Capture();
        game.Drag({start, start + Vec2(180, 0) * pixelsPerUnit}, 600);
        const auto after = game.Capture();

        // Takes an offset from the start of the drag in layout units and tells whether the pixel
        // there differs between the two captures.
        const auto changed = [&](Vec2 offset) {
            const Vec2i pixel(start + offset * pixelsPerUnit);
            return before->GetPixel(pixel.x, pixel.y) != after->GetPixel(pixel.x, pixel.y);
        };
        const float r = Panel().scratchRadius;
        // Points just within the cleared strip: near both ends of the 180-unit path, and 8 units
        // short of the radius on either side of its middle.
        for (Vec2 inside : {Vec2(8, 0), Vec2(168, 0), Vec2(90, r - 8), Vec2(90, 8 - r)})
            EXPECT_TRUE(changed(inside)) << size.x << ": " << inside.x << ", " << inside.y;
        // The strip must stop at its ends: 188 is only 8 units past the end of the path, yet it
        // has to stay covered. Across the path the limit is the radius.
        for (Vec2 outside : {Vec2(-8, 0), Vec2(188, 0), Vec2(90, r + 8), Vec2(90, -8 - r)})
            EXPECT_FALSE(changed(outside)) << size.x << ": " << outside.x << ", " << outside.y;
        // Closes this card so that the next window size gets one of its own.
        Panel().BtnNextLevel();
        game.Wait(90);
    }
}

// Cards are dealt and dismissed until nine different pairs of card name and layout index have come
// up, with 100 deals as the limit. A pair seen before is skipped, since emplace reports true only
// for a new one.
TEST_F(ScratchCard, EveryLayoutHidesFourDifferentFriendsWhoCanBeFoundPastTheirCover) {
    std::set<std::pair<std::string, int>> seen;
    for (int deal = 0; deal < 100 && seen.size() < 9; ++deal) {
        Deal();
        if (seen.emplace(Card().Name(), Card().CurrentLayoutIndex()).second) {
            std::set<const Sprite*> costumes;
            for (int i = 0; i < 4; ++i) {
                costumes.insert(Friend(i).image->GetSprite().Get());
                const Rect area = Friend(i).Get<UiRect>()->AreaIn(Card().Owner());
                // Both corners of the friend, measured in the card's own space, must lie on the
                // image that can be scratched, or part of it could never be uncovered.
                EXPECT_TRUE(Card().scratchImage->Area().Contains(area.min) &&
                            Card().scratchImage->Area().Contains(area.max));
                Scratch(Friend(i));
                EXPECT_TRUE(Friend(i).IsRevealed()) << Card().Name() << Card().CurrentLayoutIndex();
            }
            // The set holds sprite addresses, so two friends in the same costume would leave fewer
            // than four entries.
            EXPECT_EQ(costumes.size(), 4u);
        }
        Panel().BtnNextLevel();
        game.Wait(60);
    }
    EXPECT_EQ(seen.size(), 9u);
}

TEST_F(ScratchCard, WhatAnObstructionCoversNeedNotBeScratched) {
    Write("HalfCovered.yaml", R"(
UiRect: {size: [1200, 720]}
Image: {}
ScratchieDefinition: {scratchImage: ., layouts: .}
children:
  - {name: Spot, at: [500, 200], UiRect: {anchor: BottomLeft}, ScratchieObjectSpawner: {possibleSpawns: Scratchie/Friend}}
  - {use: UI/Image, sprite: Art/Scratchie/Foil, anchor: BottomLeft, at: [600, 100], size: 400}
  - {name: Left, at: [480, 200], UiRect: {anchor: BottomLeft, size: [125, 206]}})");
    // Makes this layout the only one the panel can deal, so it has to be set before Deal. It holds
    // a single spawner, hence the count out of 1.
    Panel().scratchieDefinitions = {Template<ScratchieDefinition>::Load("HalfCovered")};
    Deal();
    EXPECT_EQ(TextOf(Panel(), "Found/Count"), "0/1");
    // Only the area named Left is scratched, and that must be enough to complete the card although
    // the friend's remaining part is never touched.
    Playtest::ScratchOver(game, Part(Card(), "Left"), 600);
    EXPECT_TRUE(Panel().mask->Completed());
}

}  // namespace
