/*
 * Lays out a tour of the game's screens as one ordered table of script steps. An entry picks up
 * where the one before it ended, unless it starts with `hub`. The functions above the table supply
 * what steps cannot: a condition for leaving a stop out, or play that goes on until a given reward
 * shows.
 */
#include "playtest/Tour/Stops.h"

#include <algorithm>

#include "Game/Definitions/SeasonDefinition.h"
#include "Game/Game.h"
#include "Screens/EndOfRound/PNL_EOR.h"
#include "playtest/Campaign.h"
#include "playtest/Driver.h"
#include "playtest/GuessAndScratch.h"

namespace Playtest {
namespace {

// True when at least one season is both limited in time and visible, so an empty list gives false.
// It reads Game::Inst, which must be set by then. Both stops that use it are followed by one
// starting with `hub`, so the tour can go on without them.
bool LimitedSeasonIsOn() {
    return std::ranges::any_of(Tandrel::Game::Inst->seasonDefinitions, [](const auto& season) {
        return season->IsLimitedTime() && season->IsVisible();
    });
}

void HoldForAPerfectLine(Driver& game) { GuessLength(game, 1); }

// The part is looked up once, under the owner of the end-of-round panel, so that panel must exist
// before play goes on. The condition then keeps asking that same object whether it has become
// active.
void PlayOnToReward(Driver& game, const char* part) {
    const Handle<Object> reward = PNL_EOR::Inst->Owner().Find(part);
    PlayOn(game, [reward] { return reward->IsActive(); });
}

// Stop::prepare is a plain function pointer that takes only the Driver, so each reward's name is
// fixed in a function of its own.
void PlayOnToTheTicketDraw(Driver& game) { PlayOnToReward(game, "LuckyTickets"); }
void PlayOnToTheGift(Driver& game) { PlayOnToReward(game, "LevelRewards/Gift"); }
void PlayOnToTheLuckyPen(Driver& game) { PlayOnToReward(game, "LuckyPen/Offer"); }

}  // namespace

// Order matters within a group: SketchbookLocked taps Next, so Levels has to tap Previous before
// Sketchbook0. Where the way is empty, as for Gift, the prepare function makes the whole trip.
const std::vector<Stop>& Stops() {
    // Each group after the first sets out with the step `hub`, so a new one can go between any two.
    static const std::vector<Stop> stops = {
        // The first level
        {"Title", "until MainMenu; wait 120"},
        {"Quit", "back; popup Quit"},
        {"FirstLevel", "back; tap BtnTapToPlay; until HUD"},
        {"VictoryDance", "win"},
        {"EndOfRound", "playon BtnNextLevel"},
        {"WhatsNew", "tap BtnHome; popup WhatsNew", LimitedSeasonIsOn},

        // The hub
        {"Hub", "hub"},
        {"LevelPreview", "tap BtnShowPreview"},
        {"LimitedSeason", "hub; tap LimitedSeasonButton; popup LimitedSeason", LimitedSeasonIsOn},

        // Settings
        {"Settings", "hub; tap BtnSettings; until Settings"},
        {"Credits", "tap OpenCredits; popup Credits"},
        {"MoreGames", "back; tap SetMorvikPopupShown; popup MorvikPopup"},

        // Choosing a level
        {"Seasons", "hub; tap OpenSeasons; until SeasonSelect"},
        {"Sketchbooks", "tap Season0; until SketchbookSelect"},
        {"SketchbookLocked", "tap Next; wait 90; tap Sketchbook1; popup SketchbookLocked"},
        {"Advert", "tap UnlockByAdvert"},
        {"SketchbookUnlocked", "tap CollectAdvertReward; wait 150"},
        {"Levels", "tap Previous; wait 30; tap Sketchbook0; until LevelSelect"},

        // Daily challenges
        {"DailyChallenges", "hub; tap OpenDailyChallenges; until DailyChallenges"},
        {"Challenge", "tap Challenge0; until HUD"},

        // Pencils
        {"Pencils", "hub; tap OpenPencils; until PencilSelect"},
        {"PencilForSale", "tap BtnNext; wait 20; tap BtnNext; wait 20"},

        // Side games
        {"Minigames", "hub; tap OpenMinigames; until MinigameSelect"},
        {"Pictures", "tap OpenColourIt; until ColourItSelect"},
        {"ColourItRules", "tap BtnPlayLevel; popup FTUEColourIt"},
        {"ColourIt", "tap Confirm; tap Colour6; tap Shade1; click 0.45 0.93; tap Colour4; click 0.6 0.28"},
        {"DrawInShapes", "hub; tap OpenMinigames; tap OpenDrawIn; until DrawInSelect"},
        {"DrawInRules", "tap BtnPlayLevel; popup FTUEDrawIn"},
        {"DrawIn", "tap Confirm; until DrawIn"},
        {"DrawInResult", "wait 600", nullptr, HoldForAPerfectLine},

        // The calendar
        {"Calendar", "hub; tap OpenCalendar; until AdventCalendar"},

        // What further rounds bring
        {"Hint", "hub; tap BtnOpenCurrentLevel; until HUD; tap BtnHint"},
        {"JackpotOffer", "playon BtnJackpot"},
        {"NoCoins", "tap BtnRetry; until HUD; win; tap BtnJackpot; popup NoCoins"},
        {"Jackpot", "back; playon HUD; win; tap BtnJackpot; until Jackpot"},
        {"JackpotWon", "playon BtnClose"},
        {"Rate", "tap BtnClose; playon Rate"},
        {"LuckyPen", "", nullptr, PlayOnToTheLuckyPen},
        {"LuckyTickets", "", nullptr, PlayOnToTheTicketDraw},
        {"LuckyTicketsPicked", "tap SelectItem; tap SelectItem"},
        {"ScratchCard", "playon Scratchie"},
        {"ScratchCardScratched", "drag 0.25 0.7 0.75 0.6 0.25 0.5 0.75 0.4"},
        {"Gift", "", nullptr, PlayOnToTheGift},
        {"GiftOpened", "tap SelectItem"},
    };
    // Conditions are stored here, not asked, so the list holds every stop whatever the season.
    return stops;
}

}  // namespace Playtest
