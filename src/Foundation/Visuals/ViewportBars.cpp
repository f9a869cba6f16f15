/*
 * Paints all the bars in one colour, either given directly or looked up by the environment's
 * numeric value.
 */
#include "Foundation/Visuals/ViewportBars.h"

#include "Engine/Assets/Schema.h"
#include "Engine/Render/SpriteRenderer.h"

REGISTER_COMPONENT(ViewportBars);

void ViewportBars::Describe(Schema<ViewportBars>& schema) {
    schema.Field("barRenderers", &ViewportBars::barRenderers)
        .Field("colorPerEnvironment", &ViewportBars::colorPerEnvironment);
}

void ViewportBars::UpdateBarColors(Tandrel::Environment environment) {
    // The list must follow the order of the environment values. A negative value turns huge here
    // and is refused as well.
    const auto index = static_cast<size_t>(environment);
    if (index >= colorPerEnvironment.size())
        Fail("The bars have no colour for environment {}", static_cast<int>(environment));
    UpdateBarColors(colorPerEnvironment[index]);
}

void ViewportBars::UpdateBarColors(Color color) {
    // Every handle in the list must be set.
    for (const auto& bar : barRenderers) bar->color = color;
}
