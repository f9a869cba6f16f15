#pragma once

#include "Engine/Scene/Component.h"

class RawImage;

/// Scrolls a raw image's picture with the physics steps.
class UIScrollingUV : public Component {
public:
    static void Describe(Schema<UIScrollingUV>& schema);

private:
    void OnWake() override;
    void OnPhysicsStep() override;

    Handle<RawImage> targetImage;
    bool autoScroll = false;
    Vec2 scrollRate;   // pictures a second
    Vec2 scrollValue;  // the move of one step
    Vec2 uvSize;
};
