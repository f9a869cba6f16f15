/*
 * Moves a whole object tree to the UI or the world, changing layers and renderer sorting together.
 */
#include "LevelPlay/Drawing/InkLayers.h"

#include "Engine/Render/Renderer.h"

void SetInkLayers(Object& top, bool ui) {
    constexpr int InkSortingOrder = 20;
    top.SetLayerOfTree(ui ? "UI" : "Default");
    for (const auto& renderer : top.GetAllBelow<Renderer>(Include::All))
        renderer->SetSorting(ui ? SortingLayer::UI : SortingLayer::Default, InkSortingOrder);
}
