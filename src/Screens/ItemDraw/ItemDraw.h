#pragma once

#include "Engine/Core/Curve.h"
#include "Screens/ItemDraw/Deal.h"
#include "Screens/ItemDraw/ItemDrawContainer.h"

/// Pick a box: deals a row of boxes, flies a token to each one that the player picks, and opens it. The
/// reward of a picked box goes out through `onApplyReward` exactly once, also when its flight is cut short.
class ItemDraw : public Component {
public:
    using ItemDrawOption = ::ItemDrawOption;
    using ItemSelectedEvt = Signal<AssetRef<Tandrel::RewardBase>>;

    static void Describe(Schema<ItemDraw>& schema);

    /// Deals a new row.
    void RefreshDisplay();
    /// Draws what a row holds, without showing it.
    std::vector<ItemDrawOption> DealRow() const;
    /// Shows a row dealt beforehand.
    void ShowRow(std::vector<ItemDrawOption> row);
    /// Clears the row and the tokens, and gives the picks back.
    void ResetDraw();
    /// Hands out, without showing them, the boxes already picked and one more for each pick left.
    void PickForPlayer();
    /// What `PickForPlayer` would hand out now.
    std::vector<AssetRef<Tandrel::RewardBase>> OwedRewards() const;
    /// What `PickForPlayer` would hand out from a row that was never shown.
    std::vector<AssetRef<Tandrel::RewardBase>> PicksOf(const std::vector<ItemDrawOption>& row) const;

    /// How many boxes of a deal may be picked, and how many of those picks are left.
    int PlayerDrawChoices() const { return playerDrawChoices; }
    void SetPlayerDrawChoices(int choices);
    int RemainingDraws() const { return remainingDraws; }
    void SetRemainingDraws(int draws);
    bool IsInteractable() const { return isInteractable; }
    void SetIsInteractable(bool interactable) { isInteractable = interactable; }
    /// The boxes of this deal, from the left.
    const std::vector<Handle<ItemDrawContainer>>& ActiveContainers() const { return activeContainers; }

    /// For every box that has not been picked.
    void SetRemainingContainerCallToActionState(ItemDrawContainer::CallToActionState state);
    /// Takes a pick.
    void ItemContainerSelectedCallback(Handle<ItemDrawContainer> box);
    /// Opens the box without handing anything out.
    void RevealContainerReward(Handle<ItemDrawContainer> box);
    /// Opens the box and hands its reward out. One that names no amount, such as a purse, then shows the
    /// coins that it turned out to hold.
    void UnlockSelectedReward(Handle<ItemDrawContainer> box);

    ItemSelectedEvt onApplyReward;
    Event onItemSelected, onItemRevealed;
    /// No pick is left. The last token may still be in the air.
    Event onSelectionFinished;

private:
    /// A picked box that has yet to open.
    struct Flight {
        Handle<ItemDrawContainer> box;
        Handle<PooledObject> token;
    };

    void OnDisable() override { AbandonFlights(); }
    void OnPauseChanged(bool paused) override;

    void UpdatePendingChoiceDisplay();
    void FlyTokenTo(Handle<ItemDrawContainer> box);
    /// Takes the tokens out of the air one by one, and opens the boxes that they were bound for or only
    /// hands their rewards out.
    void EndFlights(bool open);
    void AbandonFlights() { EndFlights(/*open=*/false); }

    std::vector<ItemDrawOption> drawOptions;
    int totalDisplayOptions = 3;
    int maximumSubsequentPrizeDraws = 2;
    int playerDrawChoices = 1;
    Handle<Object> drawOptionsParent, pendingDrawOptionsParent;
    Template<ItemDrawContainer> drawContainerPrefab;
    Template<ItemUnlockVisualiser> unlockedDrawVisualiser;
    Template<PooledObject> pendingDrawVisualiser, spentDrawVisualiser, animatedSelectionObject;
    float animatedSelectionDuration = 1;                                          // seconds
    float animatedSelectionStrayMinimum = -2, animatedSelectionStrayMaximum = 2;  // world units
    Curve animatedSelectionCurve = Curve::Linear();

    int remainingDraws = 0;
    bool isInteractable = true;
    std::vector<ItemDrawOption> optionLookup;  // those of this deal
    std::vector<Handle<ItemDrawContainer>> activeContainers;
    std::vector<Handle<PooledObject>> pendingChoiceElements;
    std::vector<Flight> flights;
};
