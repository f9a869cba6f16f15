/*
 * Works out which mask texels show a character and counts them down as the foil over them is
 * scratched. Init lays a grid of cells over the picture, marks those that can be seen and then
 * listens to the mask's rasteriser. Painted texels come to CheckPixel, which calls Reveal once few
 * enough cells are still hidden. Recycling ends the listening, so a pooled character needs a new
 * Init before it can be found again.
 */
#include "SideGames/Scratchie/UI_ScratchieObject.h"

#include <algorithm>

#include "Engine/Animation/Animator.h"
#include "Engine/Assets/Schema.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/Texture.h"
#include "Engine/UI/Image.h"
#include "Foundation/Utilities/Pooling.h"
#include "Foundation/Utilities/RectMath.h"
#include "SideGames/Scratchie/ScratchieDefinition.h"
#include "SideGames/Scratchie/ScratchieMask.h"

REGISTER_COMPONENT(UI_ScratchieObject);

namespace {

constexpr float revealPfxSeconds = 2;

/// An image's picture, and what it covers as seen from the character's bottom left corner.
struct Picture {
    Picture(const Image& image, const Image& character)
        : texture(image.GetSprite()->GetTexture()),
          offset(VaskUtils::GetRelativePositionTo(image.OwnRect(), character.OwnRect())),
          size(image.OwnRect().Size()) {}

    bool IsOpaqueAt(Vec2 point, float threshold) const {
        point -= offset;
        if (point.x < 0 || point.y < 0 || point.x >= size.x || point.y > size.y) return false;
        // The point's share of the drawn size picks the texel, whatever the scale: 30 units into a
        // width of 120, on a texture 64 texels wide, is column 16.
        const Vec2i texel(point / size * Vec2(texture->Width(), texture->Height()));
        return texture->GetPixel(texel.x, texel.y).a >= threshold;
    }

    std::shared_ptr<const Texture> texture;
    Vec2 offset, size;
};

}  // namespace

void UI_ScratchieObject::Describe(Schema<UI_ScratchieObject>& schema) {
    schema.Field("image", &UI_ScratchieObject::image)
        .Field("anim", &UI_ScratchieObject::anim)
        .Field("characterSprites", &UI_ScratchieObject::characterSprites)
        .Field("debug", &UI_ScratchieObject::debug);
}

void UI_ScratchieObject::Init(const ScratchieDefinition& card,
                              const std::vector<Handle<Image>>& possibleObstructions,
                              PNL_Scratchie::RewardDefinition prize, AssetRef<Sprite> sprite) {
    isRevealed = false;
    reward = prize;
    image->SetSprite(std::move(sprite));

    const PNL_Scratchie& settings = *PNL_Scratchie::Inst;
    // Size and position take the same multiplier, so one cell matches one mask texel. A picture of
    // 100 by 80 with a multiplier of 0.5 gets 50 by 40 cells.
    checkRes = Vec2i(image->OwnRect().Size() * settings.textureSizeMultiplier);
    checkPos = Vec2i(GetRelativeAnchoredPosition(card) * settings.textureSizeMultiplier);
    MarkVisibleCells(possibleObstructions);
    if (debug) {
        debugTex = std::make_shared<Texture>(checkRes.x, checkRes.y);
        PaintDebugCells(PixelState::Hidden, {1, 0, 0, 1});
        image->SetSprite(std::make_shared<Sprite>(debugTex));
    }
    // Connected last, so that no painted texel can reach CheckPixel before the cells and their
    // counts are ready.
    settings.mask->Rasteriser().PixelPainted.Connect(*this, [this](int x, int y) { CheckPixel(x, y); });
}

void UI_ScratchieObject::MarkVisibleCells(const std::vector<Handle<Image>>& possibleObstructions) {
    const float threshold = PNL_Scratchie::Inst->spriteAlphaThreshold;
    const Picture character(*image, *image);
    std::vector<Picture> obstructions;
    for (const Handle<Image>& obstruction : possibleObstructions)
        obstructions.emplace_back(*obstruction, *image);

    // Starts from a clear grid, since a pooled object still has the cells of its last use.
    pixelStates.assign(checkRes.x * checkRes.y, PixelState::Empty);
    for (Vec2i cell; cell.x < checkRes.x; ++cell.x) {
        for (cell.y = 0; cell.y < checkRes.y; ++cell.y) {
            // A cell stands for the point at its bottom left corner: column 25 of 50, on a picture
            // 100 wide, is tested at 50.
            const Vec2 point = Vec2(cell) / Vec2(checkRes) * character.size;
            const auto covers = [&](const Picture& picture) { return picture.IsOpaqueAt(point, threshold); };
            if (covers(character) && std::ranges::none_of(obstructions, covers))
                Cell(cell) = PixelState::Hidden;
        }
    }
    totalPixels = hiddenPixels = static_cast<int>(std::ranges::count(pixelStates, PixelState::Hidden));
}

// The debug texture has a texel for each cell in the same row order, so one index serves both.
void UI_ScratchieObject::PaintDebugCells(PixelState state, Color color) {
    const std::span<Texel> texels = debugTex->EditTexels();
    for (size_t i = 0; i < pixelStates.size(); ++i)
        if (pixelStates[i] == state) texels[i] = Texel::From(color);
}

Vec2 UI_ScratchieObject::GetRelativeAnchoredPosition(const ScratchieDefinition& card) const {
    return VaskUtils::GetRelativePositionTo(*Get<UiRect>(), *card.Get<UiRect>());
}

void UI_ScratchieObject::CheckPixel(int x, int y) {
    // With checkPos at (40, 10), the mask texel (42, 15) is cell (2, 5). The signal reports texels
    // from the whole mask, so many fall outside the grid.
    const Vec2i cell = Vec2i(x, y) - checkPos;
    if (isRevealed || cell.x < 0 || cell.y < 0 || cell.x >= checkRes.x || cell.y >= checkRes.y) return;
    // A cell leaves Hidden once, so scratching the same place again does not lower the count
    // twice.
    if (Cell(cell) != PixelState::Hidden) return;

    Cell(cell) = PixelState::Revealed;
    --hiddenPixels;
    if (debug) debugTex->SetPixel(cell.x, cell.y, {0, 1, 0, 1});
    // The total cannot be zero here, as a hidden cell has just been found. With 200 cells and a
    // threshold of 0.25, the 150th scratched cell reveals the character.
    if (static_cast<float>(hiddenPixels) / totalPixels <= PNL_Scratchie::Inst->spriteRevealPixelThreshold)
        Reveal();
}

void UI_ScratchieObject::Reveal() {
    isRevealed = true;
    if (debug) return PaintDebugCells(PixelState::Revealed, {0, 0, 1, 1});
    Audio::Play("UI_EOR_Stars_Seq_03");
    anim->Play("On");
    revealPfx = Pooling::Spawn(PNL_Scratchie::Inst->revealPfx, &Owner());
    revealPfx->Get<UiRect>()->SetAnchoredPosition({});
    revealPfx->Destroy(revealPfxSeconds);
}

void UI_ScratchieObject::OnRecycle() {
    // A recycled character must stop listening, or scratches on a later card would still be
    // counted against its old cells.
    PNL_Scratchie::Inst->mask->Rasteriser().PixelPainted.Disconnect(*this);
    // An effect that has run out may by now be another character's.
    const Handle<TimedDestroy> effect = std::exchange(revealPfx, nullptr);
    if (effect && effect->InUse() && effect->Owner().IsWithin(Owner())) effect->Recycle();
    PooledObject::OnRecycle();
}
