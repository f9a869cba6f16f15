#pragma once

#include "Engine/Core/NamedEnum.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Signal.h"

class ScrollView;
class UiRect;

/// Makes the scroll view on its object a strip that snaps to an item, and reports where each item is.
class HorizontalScrollSnap : public Component {
public:
    NAMED_MEMBER_ENUM(ScrollStates, Idle, DragStart, Dragging, DragEnd, FreeMoving, Snapping);
    using ItemPosChangeEvent = Signal<UiRect&, float>;

    static void Describe(Schema<HorizontalScrollSnap>& schema);

    /// Takes the content's children as the items, without moving it.
    void RefreshItemList();
    /// An immediate move reports nothing. Fails on an index outside the items.
    void SetTargetItem(int index, bool immediate);
    void PreviousItem();
    void NextItem();
    Handle<UiRect> GetSnappedItem() const;
    int SnapIndex() const { return snapIndex; }
    ScrollStates ScrollState() const { return scrollState; }
    /// Raises `OnItemPosChanged` for every item.
    void TriggerPosChangedCallbacks();

    /// An item and its distance from the viewport's pivot line, in every frame in which the strip moves.
    ItemPosChangeEvent OnItemPosChanged;
    /// Never raised: `SnapIndex` tells which item is chosen.
    Signal<int> OnValueChange;
    Handle<ScrollView> scrollRect;

private:
    void OnFrame() override;
    void Initialise();
    void BeginDrag();
    void StartSnapping();
    void StepSnapping();
    float OffsetOf(const UiRect& item) const;

    Handle<UiRect> overrideContent;  // its children are the items instead
    // In canvas units a second.
    float startSnapThresholdSpeed = 500, snappingSpeed = 750, targetedSnappingSpeed = 3000;

    ScrollStates scrollState = ScrollStates::Idle;
    std::vector<Handle<UiRect>> scrollItems;
    bool targetIndexOverriden = false;
    int snapIndex = 0;
    float defaultDeceleration = 0;
};
