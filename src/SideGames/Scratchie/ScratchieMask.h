#pragma once

#include <optional>

#include "Engine/Scene/Component.h"
#include "SideGames/Scratchie/Rasteriser.h"

class Graphic;
class Image;

/// The foil over a scratch card. The pointer rubs holes in a texture that masks the graphics below this.
class ScratchieMask : public Component {
public:
    static void Describe(Schema<ScratchieMask>& schema);

    /// Covers a new card, whose face is that image.
    void Init(Handle<Image> scratchImage);
    /// Fails before the first `Init`.
    ::Rasteriser& Rasteriser();
    /// From `Complete` until the next `Init`.
    bool Completed() const { return completed; }
    /// Completes the card when all its characters are revealed.
    void CheckForWin();
    /// Fades what is left of the foil, and then has the card paid out.
    void Complete();

private:
    void OnLoaded() override;
    void OnFrame() override;
    void OnDisable() override;

    void CreateTexture();
    /// Where the pointer is, in texels.
    Vec2 PointerTexel() const;
    void ScratchTo(Vec2 texel);
    void PaintQuad(Vec2 from, Vec2 to);
    Routine RevealCr();

    Handle<Image> scratchMask;
    float revealFadeTime = 2;
    std::vector<Handle<Graphic>> scratchSurfaceGraphics;
    std::vector<Color> initColors;

    std::optional<::Rasteriser> rasteriser;
    Handle<Image> scratchImage;
    Vec2 posOffset;  // of the mask from the middle of the canvas
    bool completed = false;

    std::optional<Vec2> lastScratchPos;       // none until this card is first touched
    Vec2 lastScratchSideA, lastScratchSideB;  // the leading corners of the stroke's last quad
    bool firstScratchFrame = false;
};
