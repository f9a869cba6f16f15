/*
 * Rescales a card on each late frame by its distance from the scroll view's middle, once loading
 * has ruled out the zero limits that would break the division here and the headroom in `Draw`.
 */
#include "Screens/Carousel/CarouselCard.h"

#include "Engine/Assets/Schema.h"
#include "Engine/Render/DrawList.h"
#include "Engine/UI/ScrollView.h"

REGISTER_COMPONENT(CarouselCard);

void CarouselCard::Describe(Schema<CarouselCard>& schema) {
    schema.Field("scaleTransform", &CarouselCard::scaleTransform)
        .Field("minScale", &CarouselCard::minScale)
        .Field("minScaleDistance", &CarouselCard::minScaleDistance);
}

void CarouselCard::OnLoaded() {
    if (minScale <= 0 || minScaleDistance <= 0) Fail("minScale and minScaleDistance must be above 0");
    if (!scaleTransform) scaleTransform = Owner();
}

void CarouselCard::Draw(DrawList& list) const { list.SetHeadroom(1 / scaleTransform->LocalScale().x); }

void CarouselCard::OnLateFrame() {
    const Handle<ScrollView> view = Owner().GetAbove<ScrollView>();
    if (!view) return;
    const float offset = view->Owner().ToLocal(Owner().Position())[view->horizontal ? 0 : 1];
    // With the defaults, a card 200 units off gives 200 / 400 = 0.5 and so a scale of 0.875; from
    // 400 units on, the clamp holds it at 0.75.
    scaleTransform->SetLocalScale(Vec3(Lerp(1.0f, minScale, Clamp01(std::abs(offset) / minScaleDistance))));
}
