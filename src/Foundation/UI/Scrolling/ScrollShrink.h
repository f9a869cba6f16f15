#pragma once

#include "Engine/Core/NamedEnum.h"
#include "Engine/Scene/Component.h"

class Animator;
class ScrollView;
class UiRect;

/// Something in a scroll view that a `ScrollShrink` scales.
class ScrollShrinkItem : public Component {
public:
    static void Describe(Schema<ScrollShrinkItem>& schema);

    /// Sets its animator's parameter "Scale", or its own scale when it has none. Nothing while inactive.
    void SetScale(float scale);

private:
    Handle<Animator> anim;
};

/// Shrinks the items of the scroll view on its object as they near the ends of the viewport.
class ScrollShrink : public Component {
public:
    NAMED_MEMBER_ENUM(Directions, Horizontal, Vertical);

    static void Describe(Schema<ScrollShrink>& schema);

private:
    void OnLoaded() override;
    void OnWake() override { OnEnable(); }
    void OnEnable() override;
    void OnFrame() override;

    Directions direction = Directions::Horizontal;
    Handle<Animator> leftArrowAnim, rightArrowAnim;
    float edgeShrinkProximity = 100;  // canvas units from an end at which shrinking starts
    float minScale = 0, maxScale = 1;

    Handle<ScrollView> scrollRect;
    std::vector<Handle<ScrollShrinkItem>> scrollItems;
};
