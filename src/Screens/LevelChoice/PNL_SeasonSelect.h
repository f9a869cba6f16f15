#pragma once

#include "Engine/Assets/Asset.h"
#include "Screens/Carousel/CardList.h"
#include "Screens/Carousel/CarouselPanel.h"

class SeasonDefinition;
class UI_SeasonButton;

/// The visible seasons and a coming-soon card, as a carousel. The season in the middle is the game's current
/// one. A *display* index counts cards; a *game* index counts the game's list of seasons.
class PNL_SeasonSelect : public CarouselPanel {
public:
    static void Describe(Schema<PNL_SeasonSelect>& schema);
    static inline Handle<PNL_SeasonSelect> Inst;

    void UpdateSeasons();
    int DisplaySeasonCount() const { return static_cast<int>(displaySeasons.size()); }
    int CurrentDisplayIndex() const { return currentDisplayIndex; }
    // These give -1, or nothing, for a season that is not shown.
    int GameIndexToDisplayIndex(int gameIndex) const;
    int DisplayIndexToGameIndex(int displayIndex) const;
    AssetRef<SeasonDefinition> GetSeasonAtDisplayIndex(int index) const;

    /// Makes that card's season the current one and moves the game to its entry point.
    void SetActiveBook(int index);
    /// `force` steps even while scrolling is locked. The coming-soon card is never stepped to.
    void BtnNext(bool force = false);
    void BtnPrev();
    /// Steps on by itself after a short pause.
    void NextSeason() { StartRoutine(StepAfterPause()); }
    /// Glides to the current season. A screen shown again after the season changed elsewhere waits for this
    /// where the player left it.
    void Refresh();
    /// Shows or hides the cards.
    void ToggleAnims(bool on);
    /// Glides to the season once the carousel has settled after opening.
    void FocusOnSeason(AssetRef<SeasonDefinition> season) { StartRoutine(FocusWhenReady(std::move(season))); }

    /// Presses the selected card.
    void OpenCurrentSeason();
    /// Goes straight to the sketchbooks of the season with that game index.
    void OpenSeason(int seasonIndex);

private:
    void OnWake() override { Inst = this; }
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;
    void Rebuild() override { UpdateSeasons(); }
    void OnCardSelected(int index) override { SetActiveBook(index); }
    int StepCount() const override { return DisplaySeasonCount(); }

    void ListSeasons();
    void StepTo(int index);
    Routine StepAfterPause();
    Routine FocusWhenReady(AssetRef<SeasonDefinition> season);

    Template<UI_SeasonButton> seasonButtonPrefab;
    float nextSeasonDelay = 0.5f;
    std::vector<AssetRef<SeasonDefinition>> displayOrderOverride;  // these come first
    AssetRef<SeasonDefinition> specialHighlightSeason;             // the screen opens on it once
    Handle<Object> limitedSeasonBadge;  // optional; shown while a season on offer for a limited time is shown

    CardList<UI_SeasonButton> currentButtons;
    std::vector<AssetRef<SeasonDefinition>> displaySeasons;
    int currentDisplayIndex = 0;
    int leftAtDisplayIndex = -1;   // where the carousel was when the screen was last hidden
    bool awaitingRefresh = false;  // it shows where the player left it, not yet the current season
    bool hasSeenSpecialHighlight = false, seasonDisplayReady = false;
};
