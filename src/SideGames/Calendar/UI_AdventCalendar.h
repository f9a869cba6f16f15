#pragma once

#include "Engine/Assets/Event.h"
#include "Engine/Assets/Template.h"
#include "Foundation/UI/Panels/BasicPanel.h"
#include "Foundation/Utilities/CSV.h"
#include "SideGames/Calendar/AdventData.h"

enum class LocIDs : int;
class AdventCard;
class HorizontalScrollSnap;
class UiRect;
namespace Quorvant {
class UILocLabelText;
}

/// A strip of cards, one for each day of the month in UTC. On this game's cards the player claims that day's
/// rewards; the others lead to another game's store page. It knows nothing of months or years: a claim holds
/// in every later month for its day and the days before it.
class UI_AdventCalendar : public BasicPanel {
public:
    /// A game that has cards. The one whose title is the product's name is this game.
    struct GameEntry {
        static void Describe(Schema<GameEntry>& schema);

        std::string title;
        LocIDs subtitle{};  // invites the player to it; "[0]" is its title
        std::string link;
    };

    static constexpr std::string_view dataPath = "CSVs/AdventData", claimedItemsKey = "HighestClaimedDay";

    static void Describe(Schema<UI_AdventCalendar>& schema);
    static inline Handle<UI_AdventCalendar> instance;

    /// The rows below a table's header, with each "\n" written in them turned into a line break.
    static std::vector<QVUtils::CSV::Row> PopulateFromCSV(std::string_view name, std::string_view text,
                                                          bool isTabs);
    /// The day of the month.
    static int Today();
    /// The day whose reward was collected last, in whichever month, or 0.
    static int HighestClaimedDay();
    /// Numbers start at 1. Null for one that names no game.
    const GameEntry* GameNumbered(int number) const;
    bool IsThisGame(int number) const;
    /// Whether today's card is this game's and its rewards are still to be collected.
    bool RewardWaiting() const;

    /// Reads the table, logging and skipping its malformed rows. Run it before the calendar is first shown.
    void InitializeData();
    /// Opens the calendar over the hub, if that is shown and today is not claimed; once a run at most.
    void CheckForShowOnLaunch();
    /// Pays today's rewards, once. A pen that the player owns already is paid in coins.
    void ClaimPrize();
    void OpenGameLink();
    void ClosePanel() { Owner().SetActive(false); }

private:
    void OnEnable() override;
    void OnDisable() override;

    void SpawnAllCards();
    Routine DelaySnapValue();
    void OnItemPosChanged(UiRect& item, float relPosX);
    void ShowButtonsFor(const AdventCard& card);
    int IndexNearest(int day) const;

    std::vector<GameEntry> games;
    Template<AdventCard> adventCardPrefab;
    Handle<Object> adventCardParent;
    Handle<HorizontalScrollSnap> scrollSnap;
    Handle<Quorvant::UILocLabelText> daysRemainingText;
    Handle<Object> claimButton, playButton;
    Event onClaimed;

    std::vector<AdventData> allAdventData;
    std::vector<Handle<AdventCard>> activeAdventCards;
    int currentIndex = 0;  // of today's card, or else the nearest
    bool openedByItself = false;
};
