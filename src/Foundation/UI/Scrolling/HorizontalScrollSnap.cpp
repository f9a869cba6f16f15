/*
 * Brings a scroll view's strip to rest on one of its items. Signals from the scroll view set the
 * state, and `OnFrame` acts on it: after a drag the strip moves freely until it is slow enough,
 * then snaps to the nearest item. A request by index goes straight to snapping, or moves the strip
 * at once. `RefreshItemList` has to run first, as it finds the scroll view, connects the signals
 * and gathers the items.
 */
#include "Foundation/UI/Scrolling/HorizontalScrollSnap.h"

#include "Engine/Assets/Schema.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/ScrollView.h"
#include "Foundation/Utilities/Collections.h"

REGISTER_COMPONENT(HorizontalScrollSnap);

void HorizontalScrollSnap::Describe(Schema<HorizontalScrollSnap>& schema) {
    schema.Field("overrideContent", &HorizontalScrollSnap::overrideContent)
        .Field("startSnapThresholdSpeed", &HorizontalScrollSnap::startSnapThresholdSpeed)
        .Field("snappingSpeed", &HorizontalScrollSnap::snappingSpeed)
        .Field("targetedSnappingSpeed", &HorizontalScrollSnap::targetedSnappingSpeed)
        .Operation("RefreshItemList", &HorizontalScrollSnap::RefreshItemList, Caller::Code)
        .Operation("PreviousItem", &HorizontalScrollSnap::PreviousItem, Caller::Code)
        .Operation("NextItem", &HorizontalScrollSnap::NextItem, Caller::Code);
}

void HorizontalScrollSnap::Initialise() {
    scrollRect = Get<ScrollView>();
    UiRect& content = scrollRect->Content();
    content.SetAnchors(FractionsOf(Anchor::Center));
    // With the pivot on the left edge, the content's position is that of its left edge, to which
    // `OffsetOf` adds the item's position.
    content.SetPivot({0, content.Pivot().y});
    // Kept because the end of a snap sets the rate to 0 and `BeginDrag` has to restore it.
    defaultDeceleration = scrollRect->decelerationRate;

    scrollRect->dragBegan.Connect(*this, [this] { BeginDrag(); });
    scrollRect->dragMoved.Connect(*this, [this] { scrollState = ScrollStates::Dragging; });
    scrollRect->dragEnded.Connect(*this, [this] { scrollState = ScrollStates::DragEnd; });
    scrollRect->wheelTurned.Connect(*this,
                                    [this](float notches) { notches > 0 ? NextItem() : PreviousItem(); });
}

void HorizontalScrollSnap::RefreshItemList() {
    if (!scrollRect) Initialise();
    scrollItems.clear();
    for (const Handle<Object>& child :
         (overrideContent ? *overrideContent : scrollRect->Content()).Owner().Children())
        scrollItems.push_back(child->Get<UiRect>());
    snapIndex = 0;
    scrollState = ScrollStates::Idle;
}

Handle<UiRect> HorizontalScrollSnap::GetSnappedItem() const { return VaskUtils::At(scrollItems, snapIndex); }

// Zero means that the item is on the pivot line. With the item at 300, the content at -200 and a
// viewport delta of 400 with pivot 0.5, the result is 300 - 200 - 200 = -100: the content must
// move 100 to the right.
float HorizontalScrollSnap::OffsetOf(const UiRect& item) const {
    const UiRect& viewport = scrollRect->Viewport();
    return item.AnchoredPosition().x + scrollRect->Content().AnchoredPosition().x -
           viewport.SizeDelta().x * viewport.Pivot().x;
}

void HorizontalScrollSnap::SetTargetItem(int index, bool immediate) {
    const UiRect& item = *VaskUtils::At(scrollItems, index);
    // Makes `StartSnapping` keep this index instead of searching for the nearest item, and selects
    // the faster speed.
    targetIndexOverriden = true;
    snapIndex = index;
    if (!immediate) return StartSnapping();
    UiRect& content = scrollRect->Content();
    content.SetAnchoredPosition(content.AnchoredPosition() - Vec2(OffsetOf(item), 0));
}

void HorizontalScrollSnap::PreviousItem() {
    if (snapIndex > 0) SetTargetItem(snapIndex - 1, /*immediate=*/false);
}

void HorizontalScrollSnap::NextItem() {
    // The signed size matters for an empty list: 0 < -1 is false, whereas an unsigned 0 - 1 would
    // wrap to a huge number.
    if (snapIndex < std::ssize(scrollItems) - 1) SetTargetItem(snapIndex + 1, /*immediate=*/false);
}

void HorizontalScrollSnap::TriggerPosChangedCallbacks() {
    if (!OnItemPosChanged.HasListeners()) return;
    for (size_t i = 0; i < scrollItems.size(); ++i)
        if (const Handle<UiRect> item = scrollItems[i])
            OnItemPosChanged.Raise(*item, std::abs(OffsetOf(*item)));
}

void HorizontalScrollSnap::BeginDrag() {
    scrollRect->decelerationRate = defaultDeceleration;
    // A drag drops the requested target, so letting go snaps to whatever is nearest.
    targetIndexOverriden = false;
    scrollState = ScrollStates::DragStart;
}

void HorizontalScrollSnap::OnFrame() {
    // Tested before the state changes, so the frame in which a snap arrives still reports the
    // positions.
    if (scrollState == ScrollStates::Idle) return;
    if (scrollState == ScrollStates::DragEnd) {
        scrollState = scrollItems.empty() ? ScrollStates::Idle : ScrollStates::FreeMoving;
    } else if (scrollState == ScrollStates::FreeMoving) {
        if (std::abs(scrollRect->velocity.x) < startSnapThresholdSpeed) StartSnapping();
    } else if (scrollState == ScrollStates::Snapping) {
        StepSnapping();
    }
    TriggerPosChangedCallbacks();
}

void HorizontalScrollSnap::StartSnapping() {
    scrollState = ScrollStates::Snapping;
    // Left-over velocity would let the scroll view move the content on top of the snap's own
    // steps.
    scrollRect->velocity = {};
    if (targetIndexOverriden) return;
    float least = Infinity;
    for (int i = 0; i < std::ssize(scrollItems); ++i) {
        const float distance = std::abs(OffsetOf(*scrollItems[i]));
        // On a tie the item with the lower index wins.
        if (distance >= least) continue;
        least = distance;
        snapIndex = i;
    }
}

void HorizontalScrollSnap::StepSnapping() {
    const float reach = (targetIndexOverriden ? targetedSnappingSpeed : snappingSpeed) * Time::Delta();
    const float offset = OffsetOf(*GetSnappedItem());
    // At 750 units a second and a frame of 0.02 s the reach is 15. An offset of 40 shrinks to 25,
    // then 10; now 10 - 15 is below 1, so the last step is exactly 10 and does not overshoot.
    const bool arrives = std::abs(offset) - reach < 1;
    UiRect& content = scrollRect->Content();
    content.SetAnchoredPosition(content.AnchoredPosition() -
                                Vec2(arrives ? offset : Clamp(offset, -reach, reach), 0));
    if (!arrives) return;
    scrollState = ScrollStates::Idle;
    targetIndexOverriden = false;
    scrollRect->decelerationRate = 0;
}
