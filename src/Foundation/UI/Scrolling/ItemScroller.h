#pragma once

#include "Engine/Scene/Component.h"

class RowLayout;

/// Moves a row to the left for ever, sending each item that has passed to the row's end.
class ItemScroller : public Component {
public:
    static void Describe(Schema<ItemScroller>& schema);

private:
    void OnFrame() override;

    Handle<RowLayout> layoutGroup;
    float speed = 0;        // canvas units a second
    float scrollDepth = 0;  // from one item to the next
};
