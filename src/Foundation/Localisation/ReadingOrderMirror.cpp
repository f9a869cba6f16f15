/*
 * Flips a rectangle's horizontal layout when the reading direction changes; flipping twice gives
 * the first layout back, so one routine serves both ways.
 */
#include "Foundation/Localisation/ReadingOrderMirror.h"

#include "Engine/Assets/Schema.h"
#include "Engine/UI/UiRect.h"
#include "Foundation/Localisation/LocManager.h"

namespace Quorvant {

REGISTER_COMPONENT(ReadingOrderMirror);

void ReadingOrderMirror::Describe(Schema<ReadingOrderMirror>&) {}

void ReadingOrderMirror::Refresh() {
    const bool rightToLeft = LocManager::HasInstance() && LocManager::IsLanguageRightToLeft();
    const Handle<UiRect> rect = Owner().Get<UiRect>();
    // Refresh runs on enabling and at each language refresh, so without this check a repeated call
    // would flip the rectangle back.
    if (!rect || rightToLeft == mirrored) return;
    mirrored = rightToLeft;

    const Rect anchors = rect->Anchors();
    const Vec2 position = rect->AnchoredPosition();
    const Vec4 margin = rect->Margin();
    // The edges swap as they mirror: 0 to 0.25 becomes 0.75 to 1.
    rect->SetAnchors({{1 - anchors.max.x, anchors.min.y}, {1 - anchors.min.x, anchors.max.y}});
    rect->SetPivot({1 - rect->Pivot().x, rect->Pivot().y});
    rect->SetMargin({margin.z, margin.y, margin.x, margin.w});
    rect->SetAnchoredPosition({-position.x, position.y});
}

}  // namespace Quorvant
