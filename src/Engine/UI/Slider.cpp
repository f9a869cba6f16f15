/*
 * Keeps a value within its range and shows it through the anchors of the fill and the handle.
 * Drags end in `SetValue`, as calls from code do, so limiting, showing and reporting a change
 * happen in one place.
 */
#include "Engine/UI/Slider.h"

#include "Engine/Assets/Schema.h"
#include "Engine/UI/CanvasGroup.h"

REGISTER_COMPONENT(Slider);

void Slider::Describe(Schema<Slider>& schema) {
    schema.Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("value", &Slider::value)
        .Field("interactable", &Slider::interactable)
        .Field("fill", &Slider::fill)
        .Field("handle", &Slider::handle)
        .Field("onValueChanged", &Slider::onValueChanged)
        .Operation("SetValue", &Slider::SetValue, Caller::Code);
}

void Slider::SetValue(float newValue) {
    const float before = std::exchange(value, Clamp(newValue, minValue, maxValue));
    Show();
    // Comes last, so listeners find the new value already stored and shown.
    if (value != before) onValueChanged.Invoke();
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!interactable || !CanvasGroup::AllowsInteraction(Owner())) return;
    // The handle's anchors are fractions of this rectangle, so the pointer is measured against it
    // too.
    const UiRect& track = handle ? *handle->Owner().Parent()->GetAbove<UiRect>() : OwnRect();
    const float x = track.Owner().ToLocal({event.world, 0}).x;
    // Three quarters along a range of 0 to 10 gives 7.5.
    SetValue(Lerp(minValue, maxValue, InverseLerp(track.Area().min.x, track.Area().max.x, x)));
}

void Slider::Show() {
    const auto span = [](UiRect& rect, float from, float to) {
        rect.SetAnchors({{from, rect.Anchors().min.y}, {to, rect.Anchors().max.y}});
    };
    if (fill) span(*fill, 0, Fraction());
    // Both anchors meet at one point, so the handle moves without being stretched.
    if (handle) span(*handle, Fraction(), Fraction());
}
