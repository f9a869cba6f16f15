#pragma once

#include "Engine/Assets/Asset.h"
#include "Foundation/Utilities/PooledObject.h"
#include "SideGames/Scratchie/PNL_Scratchie.h"

class Animator;
class Image;
class Sprite;
class Texture;

/// A character under the foil. It keeps a cell for each mask texel over its picture, and is revealed once
/// nearly all those that show it have been scratched. It and all above it, up to the card, are anchored at
/// their bottom left corners.
class UI_ScratchieObject : public PooledObject {
public:
    /// An `Empty` cell does not count: the picture is clear there, or something stands in front of it.
    enum class PixelState : std::uint8_t { Empty, Hidden, Revealed };

    static void Describe(Schema<UI_ScratchieObject>& schema);

    /// Once it has been placed.
    void Init(const ScratchieDefinition& card, const std::vector<Handle<Image>>& possibleObstructions,
              PNL_Scratchie::RewardDefinition reward, AssetRef<Sprite> sprite);
    /// Takes note of a scratched mask texel.
    void CheckPixel(int x, int y);
    void Reveal();
    bool IsRevealed() const { return isRevealed; }
    const PNL_Scratchie::RewardDefinition& Reward() const { return reward; }
    /// From the card's bottom left corner.
    Vec2 GetRelativeAnchoredPosition(const ScratchieDefinition& card) const;

    void OnRecycle() override;

    Handle<Image> image;
    std::vector<AssetRef<Sprite>> characterSprites;

private:
    PixelState& Cell(Vec2i cell) { return pixelStates[cell.x + cell.y * checkRes.x]; }
    void MarkVisibleCells(const std::vector<Handle<Image>>& possibleObstructions);
    void PaintDebugCells(PixelState state, Color color);

    Handle<Animator> anim;
    bool debug = false;  // shows the cells in place of the character

    bool isRevealed = false;
    PNL_Scratchie::RewardDefinition reward;
    Vec2i checkRes;  // columns and rows
    Vec2i checkPos;  // the mask texel under the first cell
    std::vector<PixelState> pixelStates;
    int totalPixels = 0, hiddenPixels = 0;
    Handle<TimedDestroy> revealPfx;
    std::shared_ptr<Texture> debugTex;
};
