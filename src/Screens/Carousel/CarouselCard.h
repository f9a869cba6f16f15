#pragma once

#include "Engine/UI/UiElement.h"

/// Shrinks a card as it moves away from the middle of the scroll view above it, along that view's axis.
class CarouselCard : public UiElement {
public:
    static void Describe(Schema<CarouselCard>& schema);

    void Draw(DrawList& list) const override;

private:
    void OnLoaded() override;
    void OnLateFrame() override;

    Handle<Object> scaleTransform;  // the card's own object when not set
    float minScale = 0.75f;
    float minScaleDistance = 400;  // canvas units from the middle at which it is smallest
};
