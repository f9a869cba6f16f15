#include "LevelPlay/Camera/TouchGestures.h"

#include "Engine/Assets/Schema.h"
#include "Engine/Core/Input.h"

REGISTER_COMPONENT(TouchGestures);

void TouchGestures::Describe(Schema<TouchGestures>& schema) {
    schema.Field("swipeDistanceInches", &TouchGestures::swipeDistanceInches);
}

void TouchGestures::OnWake() {
    const float distance = Screen::Dpi() * swipeDistanceInches;
    swipeRecogniseDistanceSquared = distance * distance;
}

void TouchGestures::ResetGestures() {
    state = States::None;
    touchDownPos = {};
}

TouchGestures::GestureTypes TouchGestures::UpdateGestures() {
    if (state == States::RecentlyDown) return Recognise();
    if (state == States::SwipeRecognised && Input::PointerWentUp()) state = States::None;
    if (state == States::None && Input::PointerWentDown()) {
        touchDownPos = Input::PointerPosition();
        state = States::RecentlyDown;
    }
    return GestureTypes::None;
}

TouchGestures::GestureTypes TouchGestures::Recognise() {
    if (Input::Touches().size() >= 2) {
        state = States::None;
        return GestureTypes::None;
    }
    const Vec2 moved = Input::PointerPosition() - touchDownPos;
    if (glm::dot(moved, moved) > swipeRecogniseDistanceSquared) {
        state = Input::PointerWentUp() ? States::None : States::SwipeRecognised;
        if (std::abs(moved.y) > std::abs(moved.x))
            return moved.y > 0 ? GestureTypes::SwipeUp : GestureTypes::SwipeDown;
        return moved.x > 0 ? GestureTypes::SwipeRight : GestureTypes::SwipeLeft;
    }
    if (!Input::PointerWentUp()) return GestureTypes::None;
    state = States::None;
    return GestureTypes::Tap;
}
