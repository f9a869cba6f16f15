/*
 * Runs a choice among closed boxes: it deals a row of rewards, spawns a box for each and lets the
 * player open as many as playerDrawChoices allows. A pick goes through
 * ItemContainerSelectedCallback and perhaps a token's flight to UnlockSelectedReward, which
 * reveals the box and raises onApplyReward. Between pick and landing the reward is recorded in
 * flights, while picks not yet made are counted in remainingDraws. OwedRewards reads both, so the
 * two must be kept exact at each step.
 */
#include "Screens/ItemDraw/ItemDraw.h"

#include <algorithm>
#include <ranges>

#include "Engine/Assets/Schema.h"
#include "Foundation/Utilities/Pooling.h"
#include "Game/Game.h"
#include "Game/Rewards/RewardBase.h"
#include "Platform/Log.h"
#include "Screens/Widgets/Flyout.h"

REGISTER_COMPONENT(ItemDraw);

using CallToAction = ItemDrawContainer::CallToActionState;

void ItemDraw::Describe(Schema<ItemDraw>& schema) {
    schema.Field("drawOptions", &ItemDraw::drawOptions)
        .Field("totalDisplayOptions", &ItemDraw::totalDisplayOptions)
        .Field("maximumSubsequentPrizeDraws", &ItemDraw::maximumSubsequentPrizeDraws)
        .Field("playerDrawChoices", &ItemDraw::playerDrawChoices)
        .Field("drawOptionsParent", &ItemDraw::drawOptionsParent)
        .Field("drawContainerPrefab", &ItemDraw::drawContainerPrefab)
        .Field("unlockedDrawVisualiser", &ItemDraw::unlockedDrawVisualiser)
        .Field("pendingDrawOptionsParent", &ItemDraw::pendingDrawOptionsParent)
        .Field("pendingDrawVisualiser", &ItemDraw::pendingDrawVisualiser)
        .Field("spentDrawVisualiser", &ItemDraw::spentDrawVisualiser)
        .Field("animatedSelectionObject", &ItemDraw::animatedSelectionObject)
        .Field("animatedSelectionDuration", &ItemDraw::animatedSelectionDuration)
        .Field("animatedSelectionStrayMinimum", &ItemDraw::animatedSelectionStrayMinimum)
        .Field("animatedSelectionStrayMaximum", &ItemDraw::animatedSelectionStrayMaximum)
        .Field("animatedSelectionCurve", &ItemDraw::animatedSelectionCurve)
        .Field("onItemSelected", &ItemDraw::onItemSelected)
        .Field("onItemRevealed", &ItemDraw::onItemRevealed)
        .Field("onSelectionFinished", &ItemDraw::onSelectionFinished);
}

void ItemDraw::RefreshDisplay() { ShowRow(DealRow()); }

std::vector<ItemDrawOption> ItemDraw::DealRow() const {
    // Deal refuses options without a reward, so the loop below can use each one unchecked. The row
    // may be shorter than totalDisplayOptions.
    std::vector<ItemDrawOption> row = Deal(drawOptions, totalDisplayOptions, maximumSubsequentPrizeDraws);
    // What a box holds is settled as it is dealt, whatever later opens it or hands it out unseen.
    for (ItemDrawOption& option : row) option.reward = option.reward->Resolved(option.reward);
    return row;
}

void ItemDraw::ShowRow(std::vector<ItemDrawOption> row) {
    ResetDraw();
    // Comes after ResetDraw, which clears the lookup. RevealContainerReward later searches it for
    // a box's special overlay.
    optionLookup = std::move(row);
    for (const ItemDrawOption& option : optionLookup) {
        const Handle<ItemDrawContainer> box = Pooling::Spawn(drawContainerPrefab, drawOptionsParent);
        // The number of boxes placed so far is the next index, so the boxes stand in the order in
        // which they were dealt.
        box->Owner().SetSiblingIndex(std::ssize(activeContainers));
        // ResetDraw takes this connection back before the box is recycled, so that a reused box
        // does not report a pick twice.
        box->onItemSelected.Connect(*this, [this](auto picked) { ItemContainerSelectedCallback(picked); });
        box->SetAssignedReward(option.reward);
        box->SetItemSelectable(true);
        box->SetCallToActionState(CallToAction::Free);
        activeContainers.push_back(box);
    }
    UpdatePendingChoiceDisplay();
}

void ItemDraw::ResetDraw() {
    // Comes first, while the boxes that the flights point to are still in place.
    AbandonFlights();
    remainingDraws = playerDrawChoices;
    optionLookup.clear();
    // The member is emptied before the loop starts, so code called from within it finds no old
    // boxes there.
    for (const Handle<ItemDrawContainer>& box : std::exchange(activeContainers, {})) {
        if (!box) continue;
        box->onItemSelected.Disconnect(*this);
        box->SetCallToActionState(CallToAction::Disabled);
        if (box->InUse()) box->Recycle();
    }
    RecycleAll(pendingChoiceElements);
}

void ItemDraw::SetPlayerDrawChoices(int choices) {
    playerDrawChoices = std::max(choices, 0);
    SetRemainingDraws(remainingDraws);
}

void ItemDraw::SetRemainingDraws(int draws) {
    // Lowering the choices from 5 to 2 with 4 draws left leaves 2. Raising them grants no draws: 1
    // left stays 1.
    remainingDraws = std::clamp(draws, 0, playerDrawChoices);
    UpdatePendingChoiceDisplay();
}

void ItemDraw::UpdatePendingChoiceDisplay() {
    RecycleAll(pendingChoiceElements);
    if (!pendingDrawOptionsParent) return;
    for (int i = 0; i < playerDrawChoices; ++i) {
        // Tokens for the draws left come first: with 3 choices and 1 draw left, one pending token
        // is followed by two spent ones.
        const Template<PooledObject>& look = i < remainingDraws ? pendingDrawVisualiser : spentDrawVisualiser;
        if (!look) continue;
        const Handle<PooledObject> token = Pooling::Spawn(look, pendingDrawOptionsParent);
        token->Owner().SetSiblingIndex(std::ssize(pendingChoiceElements));
        pendingChoiceElements.push_back(token);
    }
}

void ItemDraw::SetRemainingContainerCallToActionState(CallToAction state) {
    // Opened boxes are no longer selectable, so they keep the Disabled state that they got when
    // picked.
    for (const Handle<ItemDrawContainer>& box : activeContainers)
        if (box->ItemSelectable()) box->SetCallToActionState(state);
}

void ItemDraw::ItemContainerSelectedCallback(Handle<ItemDrawContainer> box) {
    if (!isInteractable || !box->ItemSelectable() || remainingDraws == 0) return;
    // The box is closed and the draw counted before anything is handed out, so OwedRewards cannot
    // list this box again as a future pick.
    box->SetItemSelectable(false);
    box->SetCallToActionState(CallToAction::Disabled);
    --remainingDraws;

    // Before the listeners hear of the last pick, since they may clear the row.
    if (pendingDrawOptionsParent && pendingDrawVisualiser && animatedSelectionObject)
        FlyTokenTo(box);
    else
        UnlockSelectedReward(box);
    // Must follow FlyTokenTo, which reads the position of the token that this call recycles.
    UpdatePendingChoiceDisplay();

    // The finish is announced when the last pick is made, before onItemSelected, and its token may
    // still be flying. It also comes early if draws remain but no box can be picked.
    if (remainingDraws == 0) {
        onSelectionFinished.Invoke();
    } else if (std::ranges::none_of(activeContainers,
                                    [](const auto& other) { return other->ItemSelectable(); })) {
        Log::Error("Ran out of selectable options that can be selected player, raising finish early");
        onSelectionFinished.Invoke();
    }
    onItemSelected.Invoke();
}

void ItemDraw::FlyTokenTo(Handle<ItemDrawContainer> box) {
    Vec3 start;
    // The draw has been counted but the tokens have not been redrawn, so this index is the last
    // pending token: going from 3 draws to 2, it is index 2, the third.
    if (remainingDraws < std::ssize(pendingChoiceElements))
        start = pendingChoiceElements[remainingDraws]->Owner().Position();
    else
        Log::Error("Invalid index for animated trail of pending item to selected item");

    // Listed before the flight starts, so the landing can find its entry. A box can be picked only
    // once, so the box is enough to identify it.
    flights.push_back({box, Pooling::Spawn(animatedSelectionObject, Owner(), start)});
    const Flyout flight{animatedSelectionDuration, animatedSelectionStrayMinimum,
                        animatedSelectionStrayMaximum, animatedSelectionCurve};
    flight.Fly(
        flights.back().token, [box] { return box->Owner().Position(); },
        [this, box] {
            std::erase_if(flights, [&](const Flight& other) { return other.box == box; });
            UnlockSelectedReward(box);
        });
}

// Settles each flight at once. With open set, the box is revealed and its reward given as on
// landing; otherwise the reward is handed out with no reveal. Taking the last entry anew each time
// keeps the loop valid if a listener changes the list.
void ItemDraw::EndFlights(bool open) {
    // Each is off the list before its reward goes out, so that what is still owed can be told at any time.
    while (!flights.empty()) {
        const Flight flight = flights.back();
        flights.pop_back();
        flight.token->Recycle();
        if (open)
            UnlockSelectedReward(flight.box);
        else
            onApplyReward.Raise(flight.box->AssignedReward());
    }
}

void ItemDraw::OnPauseChanged(bool paused) {
    // A paused game may be ended without further notice.
    if (paused) EndFlights(/*open=*/true);
}

// Takes selectable boxes from the start of the row until the draws run out. OwedRewards walks the
// row in the same order, so it names the same boxes.
void ItemDraw::PickForPlayer() {
    AbandonFlights();
    for (const Handle<ItemDrawContainer>& box : activeContainers) {
        if (remainingDraws == 0 || !box || !box->ItemSelectable()) continue;
        --remainingDraws;
        box->SetItemSelectable(false);
        onApplyReward.Raise(box->AssignedReward());
    }
}

// Rewards in flight come first, then one for each draw left. With one token flying and 2 draws
// left, that is its reward and those of the first two selectable boxes.
std::vector<AssetRef<Tandrel::RewardBase>> ItemDraw::OwedRewards() const {
    std::vector<AssetRef<Tandrel::RewardBase>> owed;
    for (const Flight& flight : flights) owed.push_back(flight.box->AssignedReward());
    int picks = remainingDraws;
    for (const Handle<ItemDrawContainer>& box : activeContainers) {
        if (picks == 0) break;
        if (!box || !box->ItemSelectable()) continue;
        owed.push_back(box->AssignedReward());
        --picks;
    }
    return owed;
}

std::vector<AssetRef<Tandrel::RewardBase>> ItemDraw::PicksOf(const std::vector<ItemDrawOption>& row) const {
    std::vector<AssetRef<Tandrel::RewardBase>> picks;
    // Takes from the front, as PickForPlayer does, and stops at the row's end if it holds fewer
    // than playerDrawChoices.
    for (const ItemDrawOption& option : row | std::views::take(playerDrawChoices))
        picks.push_back(option.reward);
    return picks;
}

void ItemDraw::RevealContainerReward(Handle<ItemDrawContainer> box) {
    // The box knows only its reward, so the option is found through that; the first with an equal
    // reward decides the overlay. With no overlay at all, the box is revealed without one.
    const auto option = std::ranges::find(optionLookup, box->AssignedReward(), &ItemDrawOption::reward);
    const bool special = option != optionLookup.end() && option->overrideUnlockState;
    const Template<ItemUnlockVisualiser> overlay =
        special ? option->overrideUnlockState : unlockedDrawVisualiser;
    box->AssignRevealDisplay(overlay ? Pooling::Spawn(overlay, box->Owner()) : nullptr);
    box->RevealReward();
}

void ItemDraw::UnlockSelectedReward(Handle<ItemDrawContainer> box) {
    RevealContainerReward(box);
    onItemRevealed.Invoke();

    const bool namesAmount = !box->AssignedReward()->Info().value.empty();
    // The listeners of onApplyReward do the giving, so the amount is read as the change in the
    // total across the call: from 250 to 300 shows +50. This counts only coins granted before
    // Raise returns. A reward whose Info already has a value shows no sum.
    const int coinsBefore = Tandrel::Game::TotalCoins();
    onApplyReward.Raise(box->AssignedReward());
    const int coinsWon = Tandrel::Game::TotalCoins() - coinsBefore;
    if (!namesAmount && coinsWon > 0) box->DisplayValue(fmt::format("+{}", coinsWon));
}
