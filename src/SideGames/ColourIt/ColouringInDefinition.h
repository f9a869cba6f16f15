#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Scene/Component.h"
#include "SideGames/ColourIt/FloodFill.h"

class RawImage;
class Sprite;

/// A picture to colour. Points on it are in texels from its bottom left.
class ColouringInDefinition : public Component {
public:
    /// Separate areas that are filled as one, each named by a point inside it. In content it is just the
    /// list.
    struct RegionGroup {
        std::vector<Vec2> regionMarkers;
    };

    static void Describe(Schema<ColouringInDefinition>& schema);

    /// Its outlines and shading, with transparent black where paint goes.
    Texture Picture() const;
    /// A marker on the pixel of an earlier one is logged and gets no entry.
    FloodFill::RegionLookup BuildRegionLookup() const;
    /// The coloured picture with the logo on it, as the bytes of a PNG file. Fails before it is prepared.
    std::string GetImage() const;

    AssetRef<Sprite> drawingSprite;
    /// The colouring layer, and the shading layer over it, whose rectangle takes the taps.
    Handle<RawImage> drawingRegion, gradientOverlay;
    std::vector<RegionGroup> regionGroups;

private:
    // The sprite is drawn on white paper, so that each shape can hide the lines behind it.
    bool drawnOnPaper = false;
    int logoPosX = 10, logoPosY = 436;
};

/// Sends a tap on its collider to the nearest marker of a region group, whose areas are too small to hit.
class ColourInTapRegion : public Component {
public:
    static void Describe(Schema<ColourInTapRegion>& schema);

    int regionIndex = 0;
};
