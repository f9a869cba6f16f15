#pragma once

#include "Engine/Scene/Component.h"

/// Tells swipes from taps.
class TouchGestures : public Component {
public:
    enum class States { None, RecentlyDown, SwipeRecognised };
    enum class GestureTypes {
        None,
        SwipeUp,
        SwipeLeft,
        SwipeRight,
        SwipeDown,
        Tap,
        SwipeLeftRight,
        SwipeUpDown
    };

    static void Describe(Schema<TouchGestures>& schema);

    /// Forgets the press in progress.
    void ResetGestures();
    /// The gesture completed in this frame. Call it once a frame.
    GestureTypes UpdateGestures();

private:
    void OnWake() override;
    GestureTypes Recognise();

    float swipeDistanceInches = 0.25f;
    Vec2 touchDownPos;
    States state = States::None;
    float swipeRecogniseDistanceSquared = 0;  // in pixels
};
