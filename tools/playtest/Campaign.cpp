/*
 * Plays the game through its menus as a player would, by the buttons that can be tapped and the
 * screens that show. PlayCampaign takes the levels in order: it opens each through ChooseLevel
 * unless the game is there already, wins it, and lets PlayOn clear popups and press onward buttons
 * until the round is over. Every wait and loop has a limit, and running into one fails with what
 * was on screen or is caught by a later check. The helpers rely on that order, since each starts
 * from the screen where the one before it stopped.
 */
#include "playtest/Campaign.h"

#include <fmt/format.h>

#include <algorithm>

#include "Engine/Core/Failure.h"
#include "Foundation/UI/Overlays/Fader.h"
#include "Foundation/UI/Panels/PanelManager.h"
#include "Game/DailyChallenges.h"
#include "Game/Definitions/LevelData.h"
#include "Game/Game.h"
#include "Screens/LevelChoice/PNL_LevelSelect.h"
#include "Screens/LevelChoice/PNL_SeasonSelect.h"

namespace Playtest {
namespace {

/// What moves the end of a round on without an advert. The first that can be pressed is.
const char* const onwardButtons[] = {"BtnHideCurrentPopup", "BtnNextLevel", "SelectItem"};
constexpr float patience = 60;  // seconds with nothing to do
constexpr float glance = 1;     // seconds before each move, in which offers such as the jackpot appear
constexpr int mostMoves = 2000;

bool CanTap(const Driver& game, const char* name) { return std::ranges::count(game.Buttons(), name) > 0; }

// The order of the list decides: a popup is put away before the next level is asked for. Gives
// null when none can be tapped.
const char* OnwardButton(const Driver& game) {
    for (const char* name : onwardButtons)
        if (CanTap(game, name)) return name;
    return nullptr;
}

bool InLevel() {
    const PanelManager& panels = *PanelManager::Instance;
    // A popup that is still fading out would swallow the first stroke.
    return panels.IsScreenShown(PanelID::HUD) && !panels.IsScreenEnabled(PanelID::Popups) &&
           !Fader::Inst->Owner().IsActive();
}

// The path alone is not enough, as the game may still name a level whose screen is covered or
// fading.
bool IsOpen(const LevelAddress& level) {
    return InLevel() && Tandrel::Game::Inst->CurrentLevelData()->path == level.path;
}

/// Presses an arrow of a menu up to that many times, for as long as it is there.
void Leaf(Driver& game, const char* arrow, int times) {
    constexpr int framesToGlide = 60;
    for (; times > 0 && CanTap(game, arrow); --times) {
        game.Tap(arrow);
        game.Wait(framesToGlide);
    }
}

/// Waits for the menu, and leafs to that card or page, counted from its first.
void LeafTo(Driver& game, PanelID menu, int index) {
    constexpr int mostCards = 20, framesToUnlock = 300;
    game.Until(menu);
    game.Wait(framesToUnlock);
    const bool pages = menu == PanelID::LevelSelect;
    // The menu may open on any card, so it first goes back until the arrow is gone, at most 20
    // times, and then forward by the index. For card 3 that is three presses from the first.
    Leaf(game, pages ? "PageDown" : "BtnPrev", mostCards);
    Leaf(game, pages ? "PageUp" : "BtnNext", index);
}

void ChooseCard(Driver& game, PanelID menu, const char* kind, int index) {
    LeafTo(game, menu, index);
    game.Tap(kind + std::to_string(index));
}

}  // namespace

void WinLevel(Driver& game) {
    // Strokes drawn any sooner could be lost, and Solve would then judge a level it had not really
    // played.
    WaitUntilDrawingIsPossible(game);
    if (const Outcome outcome = Solve(game); !outcome.Won())
        Fail("{} was not won: {}", Tandrel::Game::Inst->CurrentLevelData()->path, outcome.Describe());
    game.Until(PanelID::EOR);
}

void PlayOn(Driver& game, const Predicate& condition) {
    const auto canMove = [&] {
        return condition() || !game.Popup().empty() || InLevel() || OnwardButton(game);
    };
    // Each turn makes one move. The loop ends when nothing can be done for 60 seconds or after
    // 2000 moves, and both lead to the failure below.
    for (int moves = 0; moves < mostMoves && game.WaitFor(canMove, patience); ++moves) {
        // In a level there is no time to lose: its movers may be running already.
        if (InLevel() ? condition() : game.WaitFor(condition, glance)) return;
        // Popups go first, because InLevel is false as long as their screen is enabled and they
        // may cover the buttons.
        if (!game.Popup().empty())
            game.Back();
        else if (InLevel())
            WinLevel(game);
        else if (const char* button = OnwardButton(game))
            game.Tap(button);
    }
    Fail("play got no further than {}, with the buttons {}", fmt::join(game.Screens(), ", "),
         fmt::join(game.Buttons(), ", "));
}

void ReturnToHub(Driver& game) {
    constexpr int mostSteps = 20, framesToChangeScreen = 40;
    for (int steps = 0; steps < mostSteps; ++steps) {
        game.Wait(framesToChangeScreen);
        // This button is the sign of the hub. It is looked for after the wait, so that a screen
        // still changing is not taken for the one that stays.
        if (CanTap(game, "BtnOpenCurrentLevel")) return;
        if (CanTap(game, "BtnHome"))
            game.Tap("BtnHome");
        else if (CanTap(game, "BtnTapToPlay"))
            game.Tap("BtnTapToPlay");
        else
            game.Back();
    }
    Fail("nothing led to the hub from {}", fmt::join(game.Screens(), ", "));
}

void ChooseLevel(Driver& game, const LevelAddress& level) {
    ReturnToHub(game);
    if (level.challenge) {
        game.Tap("OpenDailyChallenges");
        const int count = std::ssize(DailyChallenges::Inst->levelData);
        const int today = DailyChallenges::Inst->GetOverallLevelIndex(0) % count;
        // Cards are counted from today's challenge, round the end of the list. With 30 challenges
        // and today at 28, level 1 is card (1 - 28 + 30) % 30 = 3. Adding the count keeps the
        // result from going negative.
        ChooseCard(game, PanelID::DailyChallenges, "Challenge", (level.level - today + count) % count);
    } else {
        game.Tap("OpenSeasons");
        game.Until(PanelID::SeasonSelect);
        // Seasons may be shown in another order than the game stores them, and a negative answer
        // means that this one has no card.
        const int card = PNL_SeasonSelect::Inst->GameIndexToDisplayIndex(level.season);
        if (card < 0) Fail("its season is not on offer at this date");
        ChooseCard(game, PanelID::SeasonSelect, "Season", card);
        ChooseCard(game, PanelID::SketchbookSelect, "Sketchbook", level.book);
        // The quotient is the page and the remainder the button on it. If a page held 12, level 15
        // would be button 3 of page 1.
        LeafTo(game, PanelID::LevelSelect, level.level / PNL_LevelSelect::NumButtons());
        game.Tap(fmt::format("Level{}", level.level % PNL_LevelSelect::NumButtons()));
    }
    game.Until(PanelID::HUD);
    if (!IsOpen(level)) Fail("the menus led to another level than {}", level.path);
}

void PlayCampaign(Driver& game, int count) {
    const auto roundIsOver = [] {
        // Besides a new level, a round may end in a menu, and then the next level has to be chosen
        // by hand.
        const PanelManager& panels = *PanelManager::Instance;
        return InLevel() || panels.IsScreenShown(PanelID::GameSelect) ||
               panels.IsScreenShown(PanelID::DailyChallenges);
    };
    const std::vector<LevelAddress> levels = AllLevels();
    if (count > std::ssize(levels)) Fail("there are only {} levels", levels.size());
    game.Tap("BtnTapToPlay");
    game.WaitFor(roundIsOver, patience);
    for (int i = 0; i < count; ++i) {
        try {
            // PlayOn often ends inside the following level, and going back through the menus is
            // needed only when that is not the one due.
            if (!IsOpen(levels[i])) ChooseLevel(game, levels[i]);
            WinLevel(game);
            PlayOn(game, roundIsOver);
        } catch (const Failure& failure) {
            // Thrown anew with the level's path, since failures deeper down may not say where they
            // happened.
            Fail("at {}, {}", levels[i].path, failure.what());
        }
    }
    ReturnToHub(game);
}

}  // namespace Playtest
