/*
 * Runs the advent calendar: it reads the table of days, builds the cards, and pays the rewards of
 * today's card. `InitializeData` must come first, since it sets `instance`, which the cards use,
 * and connects the strip's callback. `OnEnable` builds the cards and starts a routine that snaps
 * the strip to today. From then on the strip's callback scales the cards and chooses the button
 * through `ShowButtonsFor`. Claiming and opening a link both act on the card at `currentIndex`,
 * and a claim is remembered as a single day number in the save data.
 */
#include "SideGames/Calendar/UI_AdventCalendar.h"

#include <algorithm>

#include "Engine/Assets/Content.h"
#include "Engine/Assets/Schema.h"
#include "Engine/Core/Strings.h"
#include "Engine/UI/ScrollView.h"
#include "Engine/UI/UiRect.h"
#include "Foundation/Localisation/UILocLabelText.h"
#include "Foundation/UI/Panels/PanelManager.h"
#include "Foundation/UI/Scrolling/HorizontalScrollSnap.h"
#include "Foundation/Utilities/TimeUtils.h"
#include "Game/Game.h"
#include "Game/SaveData/SaveProfile.h"
#include "LevelPlay/Pencils/Pencil.h"
#include "Platform/Host.h"
#include "Platform/Log.h"
#include "Platform/Opener.h"
#include "SideGames/Calendar/AdventCard.h"

using Tandrel::Game;

REGISTER_COMPONENT(UI_AdventCalendar);

namespace {

constexpr int lastDay = 31;  // of every month, as far as the countdown goes
constexpr int coinsForOwnedPen = 2000;

// The name must match exactly. An unknown pen is logged and pays nothing, but the claim still
// stands.
void GrantPen(const std::string& name) {
    const auto& pens = Game::PencilLookup();
    const auto found = std::ranges::find_if(pens, [&](const auto& pen) { return NameOf(pen.first) == name; });
    if (found == pens.end())
        return Log::Error("{}.tsv: there is no pen '{}'", UI_AdventCalendar::dataPath, name);

    const Pencil& pen = *found->second;
    if (pen.Purchased()) return Game::AddCoins(coinsForOwnedPen);
    pen.SetPurchased(true);
    pen.SetUnlocked(true);
}

// `value()` cannot throw for a reward from the table, because `AdventData` refuses coins and hints
// without an amount. A type not listed here pays nothing.
void Grant(const AdventData::Reward& reward) {
    if (reward.type == "coins") Game::AddCoins(reward.Amount().value());
    if (reward.type == "hints") Game::AddHints(reward.Amount().value());
    if (reward.type == "pens") GrantPen(reward.value);
}

}  // namespace

void UI_AdventCalendar::GameEntry::Describe(Schema<GameEntry>& schema) {
    schema.Field("title", &GameEntry::title)
        .Field("subtitle", &GameEntry::subtitle)
        .Field("link", &GameEntry::link);
}

void UI_AdventCalendar::Describe(Schema<UI_AdventCalendar>& schema) {
    schema.Inherit<BasicPanel>()
        .Field("games", &UI_AdventCalendar::games)
        .Field("adventCardPrefab", &UI_AdventCalendar::adventCardPrefab)
        .Field("adventCardParent", &UI_AdventCalendar::adventCardParent)
        .Field("scrollSnap", &UI_AdventCalendar::scrollSnap)
        .Field("daysRemainingText", &UI_AdventCalendar::daysRemainingText)
        .Field("claimButton", &UI_AdventCalendar::claimButton)
        .Field("playButton", &UI_AdventCalendar::playButton)
        .Field("onClaimed", &UI_AdventCalendar::onClaimed)
        .Operation("InitializeData", &UI_AdventCalendar::InitializeData)
        .Operation("CheckForShowOnLaunch", &UI_AdventCalendar::CheckForShowOnLaunch)
        .Operation("ClaimPrize", &UI_AdventCalendar::ClaimPrize)
        .Operation("OpenGameLink", &UI_AdventCalendar::OpenGameLink)
        .Operation("ClosePanel", &UI_AdventCalendar::ClosePanel);
}

std::vector<QVUtils::CSV::Row> UI_AdventCalendar::PopulateFromCSV(std::string_view name,
                                                                  std::string_view text, bool isTabs) {
    // A table that cannot be parsed counts as one without rows.
    auto rows = QVUtils::CSV::PopulateFromCSV(name, text, isTabs).value_or(std::vector<QVUtils::CSV::Row>());
    for (QVUtils::CSV::Row& row : rows)
        for (std::string& field : row) field = Replaced(field, "\\n", "\n");
    return rows;
}

int UI_AdventCalendar::Today() { return TimeUtils::Now().ToCalendar().day; }

// The day alone decides, in every month, so that putting the clock into another month never pays a day again.
// A "HighestClaimedMonth" that an earlier version kept is left unread.
int UI_AdventCalendar::HighestClaimedDay() { return Game::Data().ReadKeyedInt(claimedItemsKey); }

bool UI_AdventCalendar::IsThisGame(int number) const {
    const GameEntry* game = GameNumbered(number);
    return game && game->title == Platform::Host::Current().device.productName;
}

bool UI_AdventCalendar::RewardWaiting() const {
    // The save data is tested first because `HighestClaimedDay` reads from it.
    if (!Game::IsSaveDataValid() || HighestClaimedDay() >= Today()) return false;
    const auto today = std::ranges::find(allAdventData, Today(), &AdventData::day);
    return today != allAdventData.end() && IsThisGame(today->game);
}

const UI_AdventCalendar::GameEntry* UI_AdventCalendar::GameNumbered(int number) const {
    return number >= 1 && number <= std::ssize(games) ? &games[number - 1] : nullptr;
}

void UI_AdventCalendar::InitializeData() {
    if (!instance) instance = this;
    // Clearing lets the table be read again without doubling its days. Cards that already exist
    // are not rebuilt, so a second reading changes nothing in a strip that has been shown.
    allAdventData.clear();
    const auto rows = PopulateFromCSV(fmt::format("{}.tsv", dataPath), Content::ReadFile(dataPath, ".tsv"),
                                      /*isTabs=*/true);
    for (size_t i = 0; i < rows.size(); ++i) {
        try {
            allAdventData.emplace_back(rows[i]);
        } catch (const Failure& failure) {
            Log::Error("{}.tsv: row {} is skipped: {}", dataPath, i + 1, failure.what());
        }
    }
    // Disconnecting first keeps a repeated call from having each movement handled twice.
    scrollSnap->OnItemPosChanged.Disconnect(*this);
    scrollSnap->OnItemPosChanged.Connect(*this, [this](UiRect& item, float x) { OnItemPosChanged(item, x); });
}

void UI_AdventCalendar::CheckForShowOnLaunch() {
    PanelManager& panels = *PanelManager::Instance;
    if (openedByItself || !panels.IsScreenShown(PanelID::GameSelect)) return;
    if (HighestClaimedDay() >= Today()) return;
    // Set only when the panel really opens, so a check made while another screen is shown does not
    // use up the one chance. The day need not belong to this game.
    openedByItself = true;
    panels.EnableScreen(PanelID::AdventCalendar);
}

void UI_AdventCalendar::OnEnable() {
    BasicPanel::OnEnable();
    // Both buttons stay hidden until the strip reports which card it has snapped to.
    claimButton->SetActive(false);
    playButton->SetActive(false);
    SpawnAllCards();
    // `IndexNearest` needs at least one card, so without any the snap is left out.
    if (!activeAdventCards.empty()) StartRoutine(DelaySnapValue());
    // On the 30th one day is left and the singular text is used; on the 31st the count is 0, with
    // the plural text.
    const int daysLeft = lastDay - Today();
    daysRemainingText->SetCSVLineNo(LocIDNamed(daysLeft == 1 ? "Advent_OneDayLeft" : "Advent_DaysLeft"),
                                    daysLeft);
}

void UI_AdventCalendar::OnDisable() {
    BasicPanel::OnDisable();
    // The strip has its items only once the calendar has been open to the end of a frame.
    if (activeAdventCards.empty() || !scrollSnap || !scrollSnap->scrollRect) return;
    // On the 31st this asks for day 32, for which `IndexNearest` gives the card with the highest
    // day.
    scrollSnap->SetTargetItem(IndexNearest(Today() + 1), /*immediate=*/true);
    scrollSnap->scrollRect->velocity = {};
}

// The cards are built on the first showing that has data and kept for later ones.
void UI_AdventCalendar::SpawnAllCards() {
    if (!activeAdventCards.empty()) return;
    const int highestClaimed = HighestClaimedDay();
    for (const AdventData& data : allAdventData) {
        const Handle<AdventCard> card = adventCardPrefab.Instantiate(adventCardParent);
        // The index counts only the cards that succeeded, so a skipped day leaves no gap and
        // `index` stays the card's place in `activeAdventCards`.
        const int index = static_cast<int>(activeAdventCards.size());
        try {
            card->Init(data, index, data.day <= highestClaimed);
            activeAdventCards.push_back(card);
        } catch (const Failure& failure) {
            Log::Error("{}.tsv: day {} is skipped: {}", dataPath, data.day, failure.what());
            // The failed card leaves the strip as well, since `OnItemPosChanged` compares the
            // strip's index with the card's and the two must count the same cards.
            card->Owner().SetParent({});
            card->Owner().Destroy();
        }
    }
}

// Of two cards equally near, the earlier in the strip wins: without a day 12, cards 11 and 13 in
// that order give 11. The list must not be empty, because the result is dereferenced unchecked.
int UI_AdventCalendar::IndexNearest(int day) const {
    const auto distance = [day](const Handle<AdventCard>& card) {
        return std::abs(card->currentData->day - day);
    };
    return (*std::ranges::min_element(activeAdventCards, {}, distance))->index;
}

// The strip can list the new cards only after a frame has ended, so the refresh waits for that and
// the snap follows it. After a second frame the callbacks are triggered by hand, which scales the
// cards and brings up the button before the player scrolls.
Routine UI_AdventCalendar::DelaySnapValue() {
    co_await EndOfFrame();
    scrollSnap->RefreshItemList();
    currentIndex = IndexNearest(Today());
    scrollSnap->SetTargetItem(currentIndex, /*immediate=*/true);
    co_await EndOfFrame();
    scrollSnap->TriggerPosChangedCallbacks();
}

void UI_AdventCalendar::OnItemPosChanged(UiRect& item, float relPosX) {
    AdventCard& card = *item.Get<AdventCard>();
    card.OnPosChanged(relPosX);
    // Each moving card is scaled, but only the snapped one decides the buttons.
    if (scrollSnap->SnapIndex() == card.index) ShowButtonsFor(card);
}

// At most one button shows. Today's card offers a claim if it is this game's and still open, or a
// link if it is another game's; cards of other days offer neither.
void UI_AdventCalendar::ShowButtonsFor(const AdventCard& card) {
    const bool isToday = card.currentData->day == Today();
    if (isToday) currentIndex = card.index;  // midnight may have passed since the calendar opened
    claimButton->SetActive(isToday && card.isCurrentGame && !card.isClaimed);
    playButton->SetActive(isToday && !card.isCurrentGame);
}

void UI_AdventCalendar::ClaimPrize() {
    AdventCard& card = *activeAdventCards.at(currentIndex);
    // A second press finds the card closed and pays nothing.
    if (card.isClaimed) return;
    // This must be a copy, because `Init` overwrites the card's own `currentData` while reading
    // from its argument.
    const AdventData data = *card.currentData;
    // The day is written before `Init`, which compares it with `HighestClaimedDay` to show the
    // collected mark. It also precedes the payment.
    Game::Data().WriteKeyedInt(claimedItemsKey, data.day);
    card.Init(data, card.index, /*claimed=*/true);
    for (const std::string& reward : data.rewards) Grant(AdventData::Reward(reward));
    Log::Info("Claim Prize!");
    // The card is now closed, so this hides the claim button.
    ShowButtonsFor(card);
    onClaimed.Invoke();
}

void UI_AdventCalendar::OpenGameLink() {
    // `at` throws when there are no cards, so this relies on a strip that has been filled.
    const GameEntry* game = GameNumbered(activeAdventCards.at(currentIndex)->currentData->game);
    const std::string link = game ? game->link : "";
    Log::Info("Opening Game Link: {}", link);
    Platform::Host::Current().opener->OpenAddress(link);
}
