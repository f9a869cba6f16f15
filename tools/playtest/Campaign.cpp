#include "playtest/Campaign.h"

#include <fmt/format.h>

#include <algorithm>

#include "Engine/Core/Failure.h"
#include "Foundation/UI/Overlays/Fader.h"
#include "Foundation/UI/Panels/PanelManager.h"
#include "Game/Definitions/LevelData.h"
#include "Game/Game.h"
#include "playtest/LevelPlay.h"

namespace Playtest {
namespace {

/// What moves the end of a round on without an advert. The first that can be pressed is.
const char* const onwardButtons[] = {"BtnHideCurrentPopup", "BtnNextLevel", "SelectItem"};
constexpr float patience = 60;  // seconds with nothing to do
constexpr float glance = 1;     // seconds before each move, in which offers such as the jackpot appear
constexpr int mostMoves = 2000;

bool CanTap(const Driver& game, const char* name) { return std::ranges::count(game.Buttons(), name) > 0; }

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

}  // namespace

void WinLevel(Driver& game) {
    WaitUntilDrawingIsPossible(game);
    if (const Outcome outcome = Solve(game); !outcome.Won())
        Fail("{} was not won: {}", Tandrel::Game::Inst->CurrentLevelData()->path, outcome.Describe());
    game.Until(PanelID::EOR);
}

void PlayOn(Driver& game, const Predicate& condition) {
    const auto canMove = [&] {
        return condition() || !game.Popup().empty() || InLevel() || OnwardButton(game);
    };
    for (int moves = 0; moves < mostMoves && game.WaitFor(canMove, patience); ++moves) {
        // In a level there is no time to lose: its movers may be running already.
        if (InLevel() ? condition() : game.WaitFor(condition, glance)) return;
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

}  // namespace Playtest
