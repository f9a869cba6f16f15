/*
 * Each rule in a table pairs a fault with a test of the game's global state, a grace and an
 * interval. `Check` walks the table after a frame, counts how long each rule has been broken
 * without a break, and fails once that count passes the grace. It then compares stars and pencils
 * with those of the check before. The counts live in a `Watchdog` that the `watch` step hands to
 * the driver's `afterFrame`, so they last from frame to frame.
 */
#include "playtest/Monkey/Watchdog.h"

#include <fmt/format.h>

#include <algorithm>

#include "Engine/Audio/Audio.h"
#include "Engine/Core/Failure.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Ui.h"
#include "Foundation/UI/Overlays/Fader.h"
#include "Foundation/UI/Panels/NavMenuPanel.h"
#include "Foundation/UI/Panels/Panel.h"
#include "Foundation/UI/Panels/PanelManager.h"
#include "Game/Game.h"
#include "LevelPlay/Drawing/DrawingManager.h"
#include "LevelPlay/Level/LevelSegment.h"
#include "LevelPlay/Player/DeathCutscene.h"
#include "LevelPlay/Player/Player.h"
#include "Screens/EndOfRound/PNL_EOR.h"
#include "Screens/Hub/PNL_Nav.h"
#include "Screens/InLevel/PNL_HUD.h"
#include "playtest/Driver.h"
#include "playtest/Script.h"

namespace Playtest {
namespace {

using Tandrel::Game;
using enum PanelID;

constexpr int second = 60;  // frames
/// About twice what there is once every screen and level has been opened.
constexpr int mostObjects = 12000;
// Children of one parent, which catches a heap under a single object while the total is still low.
constexpr int mostChildren = 1000;

bool Shown(PanelID screen) { return PanelManager::Instance->IsScreenShown(screen); }
bool Drawn(PanelID screen) { return PanelManager::Instance->IsScreenEnabled(screen); }

/// Whether it fills the window. Only the end of a round lets other pages open over it.
bool IsPage(PanelID screen) {
    // With the pencil choice or the scratch card open over it, the end of a round is not counted,
    // so the two together make one page and not two.
    if (screen == EOR) return !Shown(PencilSelect) && !Shown(Scratchie);
    return screen != Popups && screen != Nav && screen != Currency && screen != Jackpot &&
           screen != AdventCalendar;
}

// Takes the test as a parameter so that the same count serves for screens that are shown and for
// those still drawn. Empty handles are skipped.
int CountPages(bool (*counts)(PanelID)) {
    int pages = 0;
    for (const Handle<Panel>& panel : PanelManager::Instance->Panels())
        pages += panel && counts(panel->id) && IsPage(panel->id);
    return pages;
}

/// The film of a death plays without any screen.
bool InDeathScene() { return Game::CurrentDeathScene && Game::CurrentDeathScene->InUse(); }

// The states in which a level, its player or a daily challenge may exist; the rules about
// leftovers excuse them while one of these holds.
bool InRound() { return Shown(HUD) || Shown(EOR) || Shown(Scratchie) || InDeathScene(); }

// True when the bar is up but its menu is gone or no longer shown; a null menu counts as gone.
bool NavBarBelongsElsewhere() {
    const Handle<NavMenuPanel> menu = PNL_Nav::CurrentNavMenuPanel;
    return Shown(Nav) && !(menu && Shown(menu->panelId));
}

// The converse case: the bar is hidden outside a round, though some shown panel is a menu that
// wants a back button.
bool NavBarIsMissing() {
    if (Shown(Nav) || InRound()) return false;
    return std::ranges::any_of(PanelManager::Instance->Panels(), [](const Handle<Panel>& panel) {
        const Handle<NavMenuPanel> menu = panel && panel->IsShown() ? panel->Get<NavMenuPanel>() : nullptr;
        return menu && menu->showBackButton;
    });
}

bool HeroIsNowhere() {
    if (!Game::PlayerInstance) return false;
    const Vec3 position = Game::PlayerInstance->Owner().Position();
    // One test covers both coordinates: a NaN or an infinity in either carries into the sum, and
    // opposite infinities add up to NaN.
    return !std::isfinite(position.x + position.y);
}

// Judged only while the HUD is shown; one missing part of the three is enough.
bool LevelIsUnplayable() {
    return Shown(HUD) &&
           !(Game::CurrentLevelSegment && Game::PlayerInstance && DrawingManager::Inst->Enabled());
}

// The total is compared first, so the walk over the whole tree happens only if that passes. The
// walk is why this rule has a long interval.
bool ObjectsPileUp() {
    return Scene::ObjectCount() > mostObjects ||
           std::ranges::any_of(Scene::Root().Tree(Include::All),
                               [](const Object* object) { return object->ChildCount() > mostChildren; });
}

struct Rule {
    const char* fault;
    /// The frames for which it may last, as one screen gives way to another.
    int grace;
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    bool (*isBroken)();
    /// Frames between looks, for a rule that is slow to check.
    int interval = 1;
};

// A rule's position here is also its index in `brokenFor`. If several are past their grace in the
// same frame, the first in this order is the one reported.
const Rule rules[] = {
    {"two pages are open at once", 2, [] { return CountPages(Shown) > 1; }},
    {"a page that was closed is still drawn", 10 * second, [] { return CountPages(Drawn) > 1; }},
    {"no page is open", second, [] { return CountPages(Shown) == 0 && !InDeathScene(); }},
    {"the film of a death does not end", 10 * second, InDeathScene},
    {"the jackpot is open outside the end of a round", 2, [] { return Shown(Jackpot) && !Shown(EOR); }},
    {"the calendar is open outside the hub", 2, [] { return Shown(AdventCalendar) && !Shown(GameSelect); }},
    {"a menu's bar is over a level", 2, [] { return Shown(HUD) && (Shown(Nav) || Shown(Currency)); }},
    {"the navigation bar is that of a closed screen", 2, NavBarBelongsElsewhere},
    {"the navigation bar is missing", 2, NavBarIsMissing},
    {"a level is running behind a menu", 2,
     [] { return Game::LevelStarted() && !Shown(HUD) && !InDeathScene(); }},
    {"a level is left behind a menu", 2,
     [] { return (Game::CurrentLevelSegment || Game::PlayerInstance) && !InRound(); }},
    {"a round's end goes on behind another screen", 2, [] { return PNL_EOR::Active() && !Shown(EOR); }},
    {"a daily challenge goes on in the menus", 2, [] { return Game::IsInDailyChallenge() && !InRound(); }},
    {"the level cannot be played", 30 * second, LevelIsUnplayable},
    {"the hero's position is not a number", 0, HeroIsNowhere},
    {"time is frozen", 2, [] { return Time::Scale() != 1 && !(Shown(HUD) && PNL_HUD::EraserFtueActive()); }},
    {"play is paused outside a level", 2, [] { return Game::Paused() && !Shown(HUD); }},
    {"the fade does not end", 10 * second,
     [] { return Fader::Inst->Owner().IsActive() && !PNL_HUD::EraserFtueActive(); }},
    {"no button can be pressed", 30 * second, [] { return Ui::PressableButtons().empty(); }, second},
    {"coins, hints or tickets are negative", 0,
     [] {
         // The smallest of the three is below zero as soon as one of them is.
         return std::min({Game::TotalCoins(), Game::HintsAvailable(), Game::LuckyTickets()}) < 0;
     }},
    {"there is more lead than the budget", 2,
     [] { return Game::LevelStarted() && Game::LeadLeft() > Game::MaxLead() + 0.1f; }},
    {"objects pile up", 0, ObjectsPileUp, 10 * second},
};

// Running this step again puts a new watchdog in place of the old one, with its counts back at
// zero.
const Step watch("watch", [](const Line& line) { Watchdog::SetOn(line.game); });

}  // namespace

void Watchdog::SetOn(Driver& game) {
    // The lambda owns the watchdog, and is mutable because `Check` changes its counts.
    game.afterFrame = [watchdog = Watchdog(game)]() mutable { watchdog.Check(); };
}

// Errors logged before the watch began are taken as the baseline and do not fail it.
Watchdog::Watchdog(Driver& game) : game(game), earlierErrors(game.Errors()), brokenFor(std::size(rules)) {}

void Watchdog::Check() {
    // Comes before the restart, so that a game which logged an error and then quit fails instead
    // of being started again.
    if (game.Errors() > earlierErrors) Fail("an error was logged");
    if (!game.Running()) return game.Restart();
    for (size_t i = 0; i < std::size(rules); ++i) {
        const Rule& rule = rules[i];
        if (game.Frames() % rule.interval != 0) continue;
        // Adding the interval keeps the count in frames. "No button can be pressed" gains 60 a
        // look: 30 bad looks make 1800, which its grace still allows, and the 31st makes 1860 and
        // fails. One good look sets it back to 0.
        brokenFor[i] = rule.isBroken() ? brokenFor[i] + rule.interval : 0;
        if (brokenFor[i] > rule.grace) Fail("{}; shown: {}", rule.fault, fmt::join(game.Screens(), ", "));
    }
    CheckProgress();
}

void Watchdog::CheckProgress() {
    const int stars = Game::TotalStars(), pencils = Game::FindNumberOfPensOwned();
    // `exchange` stores the present number and returns the previous one, so a drop between two
    // checks fails. Starting from 0 lets the first check pass.
    if (stars < std::exchange(mostStars, stars)) Fail("stars were lost");
    if (pencils < std::exchange(mostPencils, pencils)) Fail("a pencil was lost");
}

}  // namespace Playtest
