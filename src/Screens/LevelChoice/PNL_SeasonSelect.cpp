/*
 * Runs the season carousel and keeps two things in step: the card in the middle and the game's
 * current season. A rebuild lists the seasons to show, fills a card for each plus a coming-soon
 * card, and picks the starting card. After that, swipes, arrows and the timed step go through
 * SetActiveBook, which writes the choice back to the game. If the season changed elsewhere,
 * awaitingRefresh keeps the old card in view and blocks that write until Refresh or a step clears
 * it.
 */
#include "Screens/LevelChoice/PNL_SeasonSelect.h"

#include <algorithm>

#include "Engine/Assets/Schema.h"
#include "Foundation/UI/Panels/PanelManager.h"
#include "Foundation/UI/Scrolling/ScrollSnap.h"
#include "Foundation/Utilities/Routines.h"
#include "Game/Definitions/SeasonDefinition.h"
#include "Game/Definitions/SketchbookDefinition.h"
#include "Game/Game.h"
#include "Platform/Log.h"
#include "Screens/LevelChoice/UI_SeasonButton.h"

using Tandrel::Game;

REGISTER_COMPONENT(PNL_SeasonSelect);

namespace {

using Seasons = std::vector<AssetRef<SeasonDefinition>>;

int IndexIn(const Seasons& seasons, const AssetRef<SeasonDefinition>& season) {
    const auto found = std::ranges::find(seasons, season);
    return found == seasons.end() ? -1 : static_cast<int>(found - seasons.begin());
}

// Accepts the -1 that IndexIn gives for a missing season and answers with null, so the two can be
// chained without a range check between them.
AssetRef<SeasonDefinition> SeasonAt(const Seasons& seasons, int index) {
    return index >= 0 && index < std::ssize(seasons) ? seasons[index] : nullptr;
}

// Takes a game index, not a display index, and `at` throws if it is out of range. A level counts
// as won from one star up.
bool AllWon(int gameIndex) {
    const SeasonDefinition& season = *Game::Inst->seasonDefinitions.at(gameIndex);
    for (int book = 0; book < season.SketchbookCount(); ++book)
        for (int level = 0; level < season.sketchbookDefinitions[book]->LevelCount(); ++level)
            if (Game::Inst->GetStarRating(gameIndex, book, level) <= 0) return false;
    return true;
}

}  // namespace

void PNL_SeasonSelect::Describe(Schema<PNL_SeasonSelect>& schema) {
    schema.Inherit<CarouselPanel>()
        .Field("seasonButtonPrefab", &PNL_SeasonSelect::seasonButtonPrefab)
        .Field("nextSeasonDelay", &PNL_SeasonSelect::nextSeasonDelay)
        .Field("displayOrderOverride", &PNL_SeasonSelect::displayOrderOverride)
        .Field("specialHighlightSeason", &PNL_SeasonSelect::specialHighlightSeason)
        .Field("limitedSeasonBadge", &PNL_SeasonSelect::limitedSeasonBadge)
        .Operation("BtnNext", [](PNL_SeasonSelect& screen) { screen.BtnNext(); })
        .Operation("BtnPrev", &PNL_SeasonSelect::BtnPrev)
        .Operation("NextSeason", &PNL_SeasonSelect::NextSeason)
        .Operation("Refresh", &PNL_SeasonSelect::Refresh)
        .Operation("FocusOnSeason", &PNL_SeasonSelect::FocusOnSeason);
}

void PNL_SeasonSelect::OnEnable() {
    // Cleared before the base class runs, so that FocusWhenReady waits until a new UpdateSeasons
    // has set it again.
    seasonDisplayReady = false;
    CarouselPanel::OnEnable();
    ShowStarDisplay(false);
}

void PNL_SeasonSelect::OnDisable() {
    CarouselPanel::OnDisable();
    // UpdateSeasons compares this with the current season at the next opening to decide whether to
    // start on the old card.
    leftAtDisplayIndex = currentDisplayIndex;
    awaitingRefresh = false;
}

void PNL_SeasonSelect::OnLateFrame() {
    CarouselPanel::OnLateFrame();
    // Only the card at rest in the middle offers the next season, and only once all its levels are won.
    const bool atRest = !ScrollLocked() && !awaitingRefresh &&
                        scroll->ClosestIndex() == currentDisplayIndex && !scroll->Moving() &&
                        !scroll->Snapping();
    // The last season never offers a next one, as just the coming-soon card follows it. With 3
    // seasons there are 4 cards, and card 2 fails on 2 + 1 < 3.
    for (int i = 0; i < currentButtons.Count(); ++i)
        currentButtons[i].ShowNextSeason(atRest && i == currentDisplayIndex && i + 1 < DisplaySeasonCount() &&
                                         currentButtons[i].AllWon());
}

// Puts the override seasons first and the rest after them in game order. With the game list A, B,
// C, D, an override of C, A and B not visible, the result is C, A, D: the second pass meets C and
// A again and drops them as duplicates.
void PNL_SeasonSelect::ListSeasons() {
    const Seasons& all = Game::Inst->seasonDefinitions;
    displaySeasons.clear();
    const auto list = [this](const AssetRef<SeasonDefinition>& season) {
        if (season->IsVisible() && IndexIn(displaySeasons, season) < 0) displaySeasons.push_back(season);
    };
    // Bad entries are logged and skipped without leaving a gap. Requiring the season to be in the
    // game's list means that each displayed season has a valid game index, which AllWon depends
    // on.
    for (size_t i = 0; i < displayOrderOverride.size(); ++i) {
        const AssetRef<SeasonDefinition>& season = displayOrderOverride[i];
        if (!season)
            Log::Error("Null season reference in Display Order Override collection");
        else if (IndexIn(all, season) < 0)
            Log::Warning(
                "Can't force the display order of {0} to position {1} as the asset is missing from "
                "the Game.seasonDefinitions collection",
                season->seasonID, i);
        else
            list(season);
    }
    std::ranges::for_each(all, list);
}

void PNL_SeasonSelect::UpdateSeasons() {
    ListSeasons();
    const int count = DisplaySeasonCount();
    currentButtons.Show(count + 1, seasonButtonPrefab, *buttonHolder);
    for (int i = 0; i < count; ++i) {
        currentButtons[i].Init(i, *displaySeasons[i]);
        // Has to follow Init, which resets the card's won flag through LayOut.
        currentButtons[i].SetAllWon(AllWon(DisplayIndexToGameIndex(i)));
    }
    currentButtons[count].SetComingSoon(count);
    if (limitedSeasonBadge)
        limitedSeasonBadge->SetActive(std::ranges::any_of(displaySeasons, &SeasonDefinition::IsLimitedTime));

    // Runs before the current season is read below, so the carousel opens on the highlight. If
    // that season is not shown, the flag stays false and a later rebuild tries again.
    if (!hasSeenSpecialHighlight && IndexIn(displaySeasons, specialHighlightSeason) >= 0) {
        Game::SetCurrentSeasonIndex(IndexIn(Game::Inst->seasonDefinitions, specialHighlightSeason));
        hasSeenSpecialHighlight = true;
    }
    // After play has moved on to another season, the cards open where the player left them and then glide.
    const int current = GameIndexToDisplayIndex(Game::CurrentSeasonIndex());
    // Left on card 1 with the current season now on card 3, the carousel starts at 1 and Refresh
    // glides it to 3. On the first opening leftAtDisplayIndex is -1, so it starts on the current
    // season. The check against count covers a list that has become shorter since.
    awaitingRefresh = current >= 0 && leftAtDisplayIndex >= 0 && leftAtDisplayIndex < count &&
                      leftAtDisplayIndex != current;
    StartAt(awaitingRefresh ? leftAtDisplayIndex : current);
    TobrelUtils::ExecuteAfterFrames(*this, 2, [this] { seasonDisplayReady = true; });
}

// Goes through the season itself, since the two lists differ in order and length. With the game
// list A, B, C, D and C, A, D on show, game index 3 is D and gives 2, while game index 1 is B and
// gives -1.
int PNL_SeasonSelect::GameIndexToDisplayIndex(int gameIndex) const {
    return IndexIn(displaySeasons, SeasonAt(Game::Inst->seasonDefinitions, gameIndex));
}

int PNL_SeasonSelect::DisplayIndexToGameIndex(int displayIndex) const {
    return IndexIn(Game::Inst->seasonDefinitions, GetSeasonAtDisplayIndex(displayIndex));
}

AssetRef<SeasonDefinition> PNL_SeasonSelect::GetSeasonAtDisplayIndex(int index) const {
    return SeasonAt(displaySeasons, index);
}

// The coming-soon card has index DisplaySeasonCount() and is ignored, so coming to rest on it
// leaves the last chosen season current.
void PNL_SeasonSelect::SetActiveBook(int index) {
    if (awaitingRefresh || index >= DisplaySeasonCount()) return;
    currentDisplayIndex = index;
    Game::SetCurrentSeasonIndex(DisplayIndexToGameIndex(index));
    Game::Inst->FindSeasonEntryPoint();
}

void PNL_SeasonSelect::StepTo(int index) {
    // The lookup is null at both ends, for -1 and for the coming-soon card, so a step past either
    // end does nothing.
    if (!GetSeasonAtDisplayIndex(index)) return;
    // Must come before SetActiveBook, which returns at once while this is set.
    awaitingRefresh = false;  // the player's own step comes first
    SetActiveBook(index);
    GlideTo(index);
}

void PNL_SeasonSelect::BtnNext(bool force) {
    if (force || !ScrollLocked()) StepTo(currentDisplayIndex + 1);
}

void PNL_SeasonSelect::BtnPrev() {
    if (!ScrollLocked()) StepTo(StepBackFrom(currentDisplayIndex));
}

// The lock makes the arrows do nothing during the pause. The target is worked out afterwards, from
// the card that is current by then.
Routine PNL_SeasonSelect::StepAfterPause() {
    SetScrollLocked(true);
    co_await Seconds(nextSeasonDelay);
    SetScrollLocked(false);
    BtnNext(/*force=*/true);
}

void PNL_SeasonSelect::Refresh() {
    // Cards on the move end on a season that becomes the current one anyway.
    if (std::exchange(awaitingRefresh, false) || !(scroll->Moving() || scroll->Snapping()))
        GlideTo(GameIndexToDisplayIndex(Game::CurrentSeasonIndex()));
}

void PNL_SeasonSelect::ToggleAnims(bool on) {
    currentButtons.SetVisible(on);
    if (on) Refresh();
}

// The season is taken by value because the routine outlives the call that started it.
Routine PNL_SeasonSelect::FocusWhenReady(AssetRef<SeasonDefinition> season) {
    co_await Until([this] { return seasonDisplayReady; });
    if (const int index = IndexIn(displaySeasons, season); index >= 0)
        GlideTo(index);
    else
        Log::Warning("Unable to focus on the season object '{0}'. Season was not found in the display list",
                     season ? season->seasonID : "");
}

void PNL_SeasonSelect::OpenCurrentSeason() { currentButtons[currentDisplayIndex].BtnSelect(); }

void PNL_SeasonSelect::OpenSeason(int seasonIndex) {
    Game::SetCurrentSeasonIndex(seasonIndex);
    // OnDisable stores this as the place the player left, so if the season is still current at the
    // next opening, the carousel starts there without a glide.
    currentDisplayIndex = GameIndexToDisplayIndex(seasonIndex);
    PanelManager::Instance->SwitchToScreen(PanelID::SeasonSelect, PanelID::SketchbookSelect);
}
