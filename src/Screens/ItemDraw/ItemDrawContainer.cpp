/*
 * Runs one box: keeps the reward it was given, tells listeners when it is picked, and shows the
 * reward on its own displays and on an optional overlay. The reward must be assigned before
 * AssignRevealDisplay, which reads it. RevealReward only fires the animation trigger and the
 * event, so it fills in nothing by itself.
 */
#include "Screens/ItemDraw/ItemDrawContainer.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Assets/Schema.h"
#include "Engine/UI/CanvasGroup.h"
#include "Foundation/Utilities/Hierarchy.h"
#include "Foundation/Utilities/RecycleAndForget.h"
#include "Game/Rewards/RewardBase.h"

REGISTER_COMPONENT(ItemDrawContainer);

void ItemDrawContainer::Describe(Schema<ItemDrawContainer>& schema) {
    schema.Field("callToActionObject", &ItemDrawContainer::callToActionObject)
        .Field("revealParent", &ItemDrawContainer::revealParent)
        .Field("buttonGroup", &ItemDrawContainer::buttonGroup)
        .Field("containerAnimator", &ItemDrawContainer::containerAnimator)
        .Field("revealTriggerParameter", &ItemDrawContainer::revealTriggerParameter)
        .Field("revealDisplays", &ItemDrawContainer::revealDisplays)
        .Field("onRewardReveal", &ItemDrawContainer::onRewardReveal)
        .Operation("SelectItem", &ItemDrawContainer::SelectItem);
}

void ItemDrawContainer::OnLoaded() {
    if (!containerAnimator) containerAnimator = Get<Animator>();
}

void ItemDrawContainer::OnDisable() {
    PooledObject::OnDisable();
    // The overlay leaves with the box, so a box enabled again later does not carry the last
    // reward's overlay.
    ClearVisualiser();
}

void ItemDrawContainer::SetItemSelectable(bool selectable) {
    // The flag is stored before the signal, so a listener that reads ItemSelectable() sees the new
    // value.
    itemSelectable = selectable;
    onItemSelectableChanged.Raise(selectable);
}

void ItemDrawContainer::SetCallToActionState(CallToActionState state) {
    callToActionObject->SetActive(state == CallToActionState::Free);
    if (buttonGroup) buttonGroup->blocksRaycasts = state == CallToActionState::Free;
}

void ItemDrawContainer::AssignRevealDisplay(Handle<ItemUnlockVisualiser> visualiser) {
    // An earlier overlay is recycled first, since its handle is about to be replaced and the box
    // would lose track of it.
    ClearVisualiser();
    const Tandrel::RewardInfo info = assignedReward->Info();
    revealDisplays.ShowRewardObjects(true);
    revealDisplays.DisplayRewardInfo(info);
    if (!visualiser) return;
    revealVisualiser = visualiser;
    visualiser->Owner().SetParent(revealParent, /*keepWorldPose=*/false);
    TobrelUtils::Reset(visualiser->Owner());
    // The overlay's OnEnable switches its reward objects off, so filling it any earlier than its
    // enabling would be undone.
    visualiser->DisplayRewardInfo(info);
}

void ItemDrawContainer::DisplayValue(const std::string& value) {
    revealDisplays.DisplayValue(value);
    if (revealVisualiser) revealVisualiser->DisplayValue(value);
}

void ItemDrawContainer::RevealReward() {
    if (containerAnimator) containerAnimator->SetTrigger(revealTriggerParameter);
    onRewardReveal.Invoke();
}

void ItemDrawContainer::ClearVisualiser() { RecycleAndForget(revealVisualiser); }
