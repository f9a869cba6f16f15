/*
 * Finds the object's `UiRect` on first use and keeps it.
 */
#include "Engine/UI/UiElement.h"

UiRect& UiElement::OwnRect() const {
    if (!ownRect) ownRect = Get<UiRect>();
    if (!ownRect) Fail("'{}' needs a UiRect", Name());
    return *ownRect;
}
