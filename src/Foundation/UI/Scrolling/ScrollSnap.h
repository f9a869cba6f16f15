#pragma once

#include "Engine/Core/Curve.h"
#include "Engine/Scene/Component.h"

class ScrollView;
class UiRect;

/// Makes a scroll view a carousel: once it is let go and has slowed down, it glides to the nearest item.
/// An item is centred when its anchored position and the holder's cancel out.
class ScrollSnap : public Component {
public:
    using IndexAction = std::function<void(int)>;

    static void Describe(Schema<ScrollSnap>& schema);

    /// Takes the holder's children as the items, and jumps to one of them at the end of this frame.
    void Refresh(int startAtIndex, IndexAction onSelect, IndexAction onDeselect = {});
    /// Goes to an item and then selects it. The index is clamped. The handle is empty for an immediate snap.
    RoutineHandle SnapToIndex(int index, bool immediate);

    int ContentsCount() const { return static_cast<int>(currentContents.size()); }
    /// The selected item.
    int ClosestIndex() const { return closestIndex; }
    /// From the start of a drag until a snap completes.
    bool Moving() const { return moving; }
    /// While a snap that is not immediate runs.
    bool Snapping() const { return motion.Running(); }
    /// Whether its scroll view is disabled.
    bool IsLocked() const;
    void SetLocked(bool locked);

    Handle<ScrollView> buttonScroll;
    Handle<UiRect> buttonHolder;

private:
    void OnWake() override;
    void OnFrame() override;
    void BeginDrag();
    void EndDrag();
    void TurnWheel(float notches);
    Routine Settle();
    void FinishSnap(int index, Vec2 target);
    int Axis() const;

    float snapTime = 0.5f;
    float sliderStopSpeed = 200;  // canvas units a second, above which it goes on coasting
    Curve snapCurve;

    std::vector<Handle<UiRect>> currentContents;
    IndexAction onSelect, onDeselect;
    RoutineHandle motion;  // the snap, or the wait for one
    int closestIndex = 0;
    int snapIndex = 0;  // where the last snap went
    bool initialised = false, moving = false;
};
