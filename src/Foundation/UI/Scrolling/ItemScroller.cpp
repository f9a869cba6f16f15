/*
 * Runs an endless strip by sliding a row left and recycling its first item.
 */
#include "Foundation/UI/Scrolling/ItemScroller.h"

#include "Engine/Assets/Schema.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/RowLayout.h"

REGISTER_COMPONENT(ItemScroller);

void ItemScroller::Describe(Schema<ItemScroller>& schema) {
    schema.Field("layoutGroup", &ItemScroller::layoutGroup)
        .Field("speed", &ItemScroller::speed)
        .Field("scrollDepth", &ItemScroller::scrollDepth);
}

void ItemScroller::OnFrame() {
    UiRect& row = layoutGroup->OwnRect();
    Vec2 position = row.AnchoredPosition();
    position.x -= speed * Time::Delta();
    // With a depth of 100, a position of -103 becomes -3 as the first item goes last, so the jump
    // back cancels the shift of the others.
    if (position.x < -scrollDepth) {
        row.Owner().Child(0)->SetSiblingIndex(row.Owner().ChildCount());
        position.x += scrollDepth;
    }
    row.SetAnchoredPosition(position);
}
