/*
 * Turns a picture's drawing and region markers into what the colouring screen needs, and its
 * finished layers into a PNG. The screen takes Picture and BuildRegionLookup together when it
 * prepares; both start from the same sprite, so the marker indices fit the texels. GetImage later
 * reads back the textures that the screen has set on the two layers.
 */
#include "SideGames/ColourIt/ColouringInDefinition.h"

#include "Engine/Assets/Schema.h"
#include "Engine/Render/Sprite.h"
#include "Engine/UI/RawImage.h"
#include "Platform/Log.h"
#include "SideGames/ColourIt/PNL_ColourIt.h"
#include "SideGames/ColourIt/PictureLayers.h"

static void Read(const Node& node, ColouringInDefinition::RegionGroup& group, const ReadContext& context) {
    Read(node, group.regionMarkers, context);
}

REGISTER_COMPONENT(ColouringInDefinition);
REGISTER_COMPONENT(ColourInTapRegion);

void ColouringInDefinition::Describe(Schema<ColouringInDefinition>& schema) {
    schema.Field("drawingSprite", &ColouringInDefinition::drawingSprite)
        .Field("drawnOnPaper", &ColouringInDefinition::drawnOnPaper)
        .Field("drawingRegion", &ColouringInDefinition::drawingRegion)
        .Field("gradientOverlay", &ColouringInDefinition::gradientOverlay)
        .Field("logoPosX", &ColouringInDefinition::logoPosX)
        .Field("logoPosY", &ColouringInDefinition::logoPosY)
        .Field("regionGroups", &ColouringInDefinition::regionGroups);
}

Texture ColouringInDefinition::Picture() const {
    const Texture& drawing = *drawingSprite->GetTexture();
    return drawnOnPaper ? PictureLayers::LiftedOffPaper(drawing) : drawing;
}

FloodFill::RegionLookup ColouringInDefinition::BuildRegionLookup() const {
    const int width = drawingSprite->GetTexture()->Width();
    FloodFill::RegionLookup lookup;
    for (size_t group = 0; group < regionGroups.size(); ++group) {
        std::vector<int> keys;
        // Converting to Vec2i drops the fractions. At width 512 the marker (10.7, 3.2) becomes 10
        // + 512 * 3 = 1546, the index by which FindRegion knows that texel.
        for (Vec2i marker : regionGroups[group].regionMarkers) keys.push_back(marker.x + width * marker.y);
        // Each marker is mapped to the rest of its group: keys 5, 9 and 20 give 5 to {9, 20}, 9 to
        // {5, 20} and 20 to {5, 9}.
        for (size_t i = 0; i < keys.size(); ++i) {
            std::vector<int> others = keys;
            others.erase(others.begin() + i);
            if (!lookup.try_emplace(keys[i], std::move(others)).second)
                Log::Error("Error trying to add duplicate region address {} to group index {}", keys[i],
                           group);
        }
    }
    return lookup;
}

std::string ColouringInDefinition::GetImage() const {
    const auto colouring = drawingRegion->GetTexture(), shading = gradientOverlay->GetTexture();
    if (!colouring || !shading) Fail("The picture '{}' has not been prepared", Name());
    // The result is opaque, as Stamp needs, and a separate texture, so the logo stays out of the
    // layers on the screen.
    Texture image = PictureLayers::Flattened(*colouring, *shading);
    PictureLayers::Stamp(image, *PNL_ColourIt::Inst->logo->GetTexture(), {logoPosX, logoPosY});
    return image.EncodePng();
}

void ColourInTapRegion::Describe(Schema<ColourInTapRegion>& schema) {
    schema.Field("regionIndex", &ColourInTapRegion::regionIndex);
}
