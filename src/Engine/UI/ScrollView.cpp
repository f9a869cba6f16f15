/*
 * Moves the content by drags, by the wheel and by its own speed. A drag notes where the content
 * was grabbed, follows the pointer and keeps a smoothed speed. After it ends, `OnLateFrame`
 * carries that speed on as a fling and brings the content back within its ends. `WithinEnds` alone
 * knows the limits, and the `dragging` flag keeps the wheel and the fling from competing with the
 * pointer.
 */
#include "Engine/UI/ScrollView.h"

#include <cmath>

#include "Engine/Assets/Schema.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/CanvasGroup.h"

REGISTER_COMPONENT(ScrollView);

namespace {

constexpr float restingSpeed = 1;      // canvas units a second
constexpr float speedMemory = 0.05f;   // seconds of a drag that decide the speed of a fling
// Approached but never reached: a pull of 400 gives about 133, and one of 800 gives 200.
constexpr float furthestPull = 400;    // canvas units that content gives at its ends
constexpr float overshootBraking = 4;  // how much sooner an overshoot stops than it is undone

/// How far content follows a pull beyond its end.
Vec2 Give(Vec2 pull) { return pull / (2.0f + glm::abs(pull) / furthestPull); }

/// The share of something that is left after this frame, when it dies away over `seconds`.
float Decay(float seconds) { return seconds > 0 ? std::exp(-Time::RealDelta() / seconds) : 0; }

}  // namespace

void ScrollView::Describe(Schema<ScrollView>& schema) {
    schema.Field("content", &ScrollView::content)
        .Field("horizontal", &ScrollView::horizontal)
        .Field("vertical", &ScrollView::vertical)
        .Field("movement", &ScrollView::movement)
        .Field("inertia", &ScrollView::inertia)
        .Field("decelerationRate", &ScrollView::decelerationRate)
        .Field("elasticity", &ScrollView::elasticity)
        .Field("wheelStep", &ScrollView::wheelStep);
}

void ScrollView::OnLoaded() {
    UiElement::OnLoaded();
    if (!content) Fail("The ScrollView of '{}' needs a content rectangle", Name());
}

UiRect& ScrollView::Viewport() const { return *content->Owner().Parent()->GetAbove<UiRect>(); }

Vec2 ScrollView::InViewport(const PointerEvent& event) const {
    return Viewport().Owner().ToLocal({event.world, 0});
}

Vec2 ScrollView::WithinEnds(Vec2 position) const {
    if (movement == Movement::Unrestricted) return position;
    const Rect view = Viewport().Area();
    // Content that is too small to scroll rests where its pivot meets the same place of the viewport.
    const Vec2 size = glm::max(content->Size(), view.Size());
    // The part of the local position that does not come from the anchored position. Taking it off
    // lets limits found in the viewport's space apply to anchored positions.
    const Vec2 origin = Vec2(content->Owner().LocalPosition()) - content->AnchoredPosition();
    // Here the content's lower left meets the viewport's, and at `lowest` the upper rights meet.
    // With a view from 0 to 300, content 1000 wide, and pivot and origin at 0, x may run from -700
    // to 0.
    const Vec2 highest = view.min + size * content->Pivot() - origin;
    const Vec2 lowest = highest - (size - view.Size());
    // An axis that does not scroll keeps the position it was given, even outside the ends.
    return glm::mix(position, glm::clamp(position, lowest, highest), Axes());
}

void ScrollView::CenterOn(const UiRect& item) {
    const Vec2 offset = Viewport().Area().Center() - item.AreaIn(Viewport().Owner()).Center();
    content->SetAnchoredPosition(WithinEnds(content->AnchoredPosition() + offset * Axes()));
    // A fling still under way would carry the item off again.
    velocity = {};
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    // Refusing here leaves `dragging` false, so the `OnDrag` calls that follow do nothing.
    if (!CanvasGroup::AllowsInteraction(Owner())) return;
    dragging = true;
    velocity = {};
    // Holding on to this distance lets the content follow the pointer without jumping to it.
    grabOffset = content->AnchoredPosition() - InViewport(event);
    dragBegan.Raise();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!dragging) return;
    const Vec2 before = content->AnchoredPosition();
    const Vec2 wanted = glm::mix(before, InViewport(event) + grabOffset, Axes());
    Vec2 position = WithinEnds(wanted);
    // `wanted` comes from the pointer and not from the last, already softened position, so the
    // give does not build up from frame to frame.
    if (movement == Movement::Elastic) position += Give(wanted - position);
    content->SetAnchoredPosition(position);
    // Blends the new speed with the old, of which a frame of 0.05 seconds leaves about 37%.
    // Holding still before letting go therefore lets the fling die away.
    if (Time::RealDelta() > 0)
        velocity = Lerp((position - before) / Time::RealDelta(), velocity, Decay(speedMemory));
    dragMoved.Raise();
}

void ScrollView::EndDrag() {
    // Clears the flag before raising the signal, so each drag ends once, whether by release or by
    // disabling.
    if (std::exchange(dragging, false)) dragEnded.Raise();
}

void ScrollView::OnDisable() {
    velocity = {};
    EndDrag();
}

void ScrollView::OnWheel(Vec2 notches) {
    if (dragging || !CanvasGroup::AllowsInteraction(Owner())) return;
    // The stronger wheel axis decides. Turning down is negative y and so counts as onward, which
    // moves content up in a vertical view and left otherwise.
    const float onward = std::abs(notches.x) > std::abs(notches.y) ? notches.x : -notches.y;
    const Vec2 direction = vertical ? Vec2(0, 1) : Vec2(-1, 0);
    // A step of 0 leaves the content alone, but listeners still hear of the wheel.
    if (wheelStep != 0) {
        content->SetAnchoredPosition(
            WithinEnds(content->AnchoredPosition() + direction * onward * wheelStep));
        velocity = {};
    }
    wheelTurned.Raise(onward);
}

void ScrollView::OnLateFrame() {
    if (dragging) return;
    // The power of the frame time makes slowing independent of the frame rate: at 0.135, half a
    // second leaves about 37%.
    velocity *= inertia ? std::pow(decelerationRate, Time::RealDelta()) : 0;
    // The decay alone would only creep towards zero.
    if (glm::length(velocity) < restingSpeed) velocity = {};

    Vec2 position = content->AnchoredPosition() + velocity * Axes() * Time::RealDelta();
    const Vec2 within = WithinEnds(position);
    // Without elasticity `Decay` returns 0, so content beyond an end is put right on it and stops.
    const float springTime = movement == Movement::Elastic ? elasticity : 0;
    for (int axis = 0; axis < 2; ++axis) {
        const float overshoot = position[axis] - within[axis];
        if (overshoot == 0) continue;
        velocity[axis] *= Decay(springTime / overshootBraking);
        // An overshoot of 50 with an elasticity of 0.1 is down to about 41 after 0.02 seconds; the
        // last tenth of a unit is dropped so that it comes to rest.
        position[axis] = within[axis] + (std::abs(overshoot) < 0.1f ? 0 : overshoot * Decay(springTime));
    }
    if (position != content->AnchoredPosition()) content->SetAnchoredPosition(position);
}
