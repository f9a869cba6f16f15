#pragma once

#include <string>

#include "Engine/Assets/Asset.h"
#include "Engine/Assets/Event.h"
#include "Screens/ItemDraw/RevealDisplayObjects.h"

class Animator;
class CanvasGroup;
namespace Tandrel {
class RewardBase;
}

/// One box of an `ItemDraw`.
class ItemDrawContainer : public PooledObject {
public:
    enum class CallToActionState { Disabled, Free };
    using ItemSelectableEvt = Signal<bool>;
    using ItemSelectedEvt = Signal<Handle<ItemDrawContainer>>;

    static void Describe(Schema<ItemDrawContainer>& schema);

    const AssetRef<Tandrel::RewardBase>& AssignedReward() const { return assignedReward; }
    void SetAssignedReward(AssetRef<Tandrel::RewardBase> reward) { assignedReward = std::move(reward); }
    /// It has not been picked yet.
    bool ItemSelectable() const { return itemSelectable; }
    void SetItemSelectable(bool selectable);
    /// Whether it invites a pick. It can be pressed only while it does.
    void SetCallToActionState(CallToActionState state);

    /// For the box's button.
    void SelectItem() { onItemSelected.Raise(this); }
    /// Shows the reward on the box and on the overlay, if there is one, which the box then owns.
    void AssignRevealDisplay(Handle<ItemUnlockVisualiser> visualiser);
    /// Replaces the amount that is shown with the reward.
    void DisplayValue(const std::string& value);
    /// Plays the opening.
    void RevealReward();
    void ClearVisualiser();

    ItemSelectableEvt onItemSelectableChanged;
    ItemSelectedEvt onItemSelected;
    Event onRewardReveal;

private:
    void OnLoaded() override;
    void OnEnable() override { revealDisplays.ShowRewardObjects(false); }
    void OnDisable() override;

    Handle<Object> callToActionObject, revealParent;
    Handle<CanvasGroup> buttonGroup;
    Handle<Animator> containerAnimator;  // by default the one on its own object
    std::string revealTriggerParameter = "Reveal";
    RevealDisplayObjects revealDisplays;

    AssetRef<Tandrel::RewardBase> assignedReward;
    bool itemSelectable = false;
    Handle<ItemUnlockVisualiser> revealVisualiser;
};
