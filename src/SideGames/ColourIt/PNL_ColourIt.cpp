/*
 * Runs the colouring screen from the choice of a picture to the fills and undos. SpawnDrawing puts
 * up the picture, and PrepareForDraw starts a routine that builds its layers; until that is done
 * texturePixels is empty and taps are ignored. A tap goes from OnFrame through FillAt and TexelAt
 * to FillTextureCR, which paints texturePixels over several frames. A fill only sets textureDirty,
 * and OnFrame then copies the pixels to the shown texture. Undo replays a recorded tap through the
 * same routine with the old colour.
 */
#include "SideGames/ColourIt/PNL_ColourIt.h"

#include <algorithm>

#include "Engine/Assets/Content.h"
#include "Engine/Assets/Schema.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Core/Input.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/ParticleEmitter.h"
#include "Engine/Render/Sprite.h"
#include "Engine/UI/RawImage.h"
#include "Engine/UI/UiRect.h"
#include "Foundation/UI/Panels/PanelManager.h"
#include "Foundation/UI/Popups/PopupMessageBase.h"
#include "Foundation/Utilities/Collections.h"
#include "Foundation/Utilities/Geometry.h"
#include "Foundation/Utilities/ScreenMath.h"
#include "Foundation/Visuals/Haptics.h"
#include "Game/Game.h"
#include "Game/SaveData/SaveProfile.h"
#include "Screens/Hub/PNL_Nav.h"
#include "Services/Sharing/ShareScreenButton.h"
#include "SideGames/ColourIt/ColourIt.h"
#include "SideGames/ColourIt/ColouringInDefinition.h"
#include "SideGames/ColourIt/PictureLayers.h"
#include "SideGames/ColourIt/UI_ColourButton.h"

REGISTER_COMPONENT(PNL_ColourIt);

namespace {

// The save profile holds the flag under this text, so changing it would forget who has seen the
// tutorial.
constexpr std::string_view tutorialKey = "ColourItTutorialShown";
constexpr size_t framesPerFill = 10;

}  // namespace

void PNL_ColourIt::ColourPalette::Describe(Schema<ColourPalette>& schema) {
    schema.Field("colourName", &ColourPalette::colourName)
        .Field("wheelColour", &ColourPalette::wheelColour)
        .Field("paletteColours", &ColourPalette::paletteColours)
        .Field("gradientInnerColours", &ColourPalette::gradientInnerColours);
}

void PNL_ColourIt::Describe(Schema<PNL_ColourIt>& schema) {
    schema.Inherit<BasicPanel>()
        .Field("colourButtons", &PNL_ColourIt::colourButtons)
        .Field("shadeButtons", &PNL_ColourIt::shadeButtons)
        .Field("colourPalettes", &PNL_ColourIt::colourPalettes)
        .Field("flatColourIndicator", &PNL_ColourIt::flatColourIndicator)
        .Field("gradientIndicator", &PNL_ColourIt::gradientIndicator)
        .Field("colouringInHolder", &PNL_ColourIt::colouringInHolder)
        .Field("blackOutlineThreshold", &PNL_ColourIt::blackOutlineThreshold)
        .Field("colourButtonSelectSizeMultiplier", &PNL_ColourIt::colourButtonSelectSizeMultiplier)
        .Field("colourButtonSelectSizeTime", &PNL_ColourIt::colourButtonSelectSizeTime)
        .Field("logo", &PNL_ColourIt::logo)
        .Field("splash", &PNL_ColourIt::splash)
        .Operation("PrepareForDraw", &PNL_ColourIt::PrepareForDraw, Caller::Code)
        .Operation("Undo", &PNL_ColourIt::Undo)
        .Operation("BtnBack", &PNL_ColourIt::BtnBack)
        .Operation("ToggleGradient", &PNL_ColourIt::ToggleGradient);
}

bool PNL_ColourIt::ColourItTutorialShown() { return Tandrel::Game::Data().ReadKeyedBool(tutorialKey); }

void PNL_ColourIt::SetColourItTutorialShown(bool shown) {
    Tandrel::Game::Data().WriteKeyedBool(tutorialKey, shown);
}

void PNL_ColourIt::OnWake() {
    Inst = this;
    // CurrentDrawing is looked up when the picture is asked for, so the source keeps working after
    // SpawnDrawing replaces it.
    if (const auto share = Owner().GetBelow<ShareScreenButton>(Include::All))
        share->pictureSource = [] { return CurrentDrawing->GetImage(); };
}

void PNL_ColourIt::OnStart() {
    uiCam = CameraExtension::GetUICamera();
    // This presses a colour button, which comes back through Inst, so Inst must be set by then, as
    // OnWake does.
    StartPalette();
}

void PNL_ColourIt::SpawnDrawing() {
    if (CurrentDrawing) CurrentDrawing->Owner().Destroy();
    CurrentDrawing =
        ColourIt::Inst->LoadPicture(ColourIt::CurrentLevelIndex()).Instantiate(colouringInHolder);
    // Rasterising takes a few frames' time, which shows least now, before the screen has begun to move.
    CurrentDrawing->drawingSprite->GetTexture();
    if (!ColourItTutorialShown()) {
        PanelManager::Instance->popupController->PopupOrQueue(PopupIDs::FTUEColourIt);
        SetColourItTutorialShown(true);
    }
    PrepareForDraw();
}

void PNL_ColourIt::PrepareForDraw() {
    // The routines have to stop before the pixels are cleared, since a running fill holds indices
    // into them. The undo records go too, as they belong to the picture's old state.
    StopAllRoutines();
    texturePixels.clear();
    undoStack.clear();
    textureDirty = false;
    StartRoutine(PrepareOnceLaidOut());
}

Routine PNL_ColourIt::PrepareOnceLaidOut() {
    co_await OneFrame();
    // Only now has a replaced picture let go of its sprite.
    Content::UnloadUnused();
    co_await EndOfFrame();
    PrepareTextures();
}

void PNL_ColourIt::PrepareTextures() {
    const Texture picture = CurrentDrawing->Picture();
    CurrentDrawing->gradientOverlay->SetTexture(std::make_shared<Texture>(PictureLayers::Shading(picture)));
    CurrentDrawing->gradientOverlay->SetTint(Color::White());

    // The image on the screen shares this texture, so texels written to it later show there. Fills
    // work on the copy in texturePixels instead.
    drawTexture = std::make_shared<Texture>(PictureLayers::Colouring(picture, blackOutlineThreshold));
    CurrentDrawing->drawingRegion->SetTexture(drawTexture);
    texturePixels.assign(drawTexture->Texels().begin(), drawTexture->Texels().end());
    textureWidth = drawTexture->Width();
    textureHeight = drawTexture->Height();
    otherRegionPixelLookup = CurrentDrawing->BuildRegionLookup();
}

void PNL_ColourIt::OnFrame() {
    // While this returns early textureDirty stays set, so paint laid meanwhile is copied once the
    // screen is clear again.
    if (popup.IsInTheWay() || !PanelManager::Instance->IsScreenShown(PanelID::ColourIt)) return;
    if (Input::PointerWentDown() && !texturePixels.empty()) FillAt(Input::PointerPosition());
    if (std::exchange(textureDirty, false))
        std::ranges::copy(texturePixels, drawTexture->EditTexels().begin());
    if (Input::BackPressed()) BtnBack();
}

void PNL_ColourIt::BtnBack() { PNL_Nav::Inst->BtnBack(); }

Rect PNL_ColourIt::SpriteToScreenRect(const UiRect& rectangle, const Camera& camera) {
    const auto corners = rectangle.WorldCorners();
    return {camera.WorldToScreen(corners[0]), camera.WorldToScreen(corners[2])};
}

void PNL_ColourIt::FillAt(Vec2 screenPoint) {
    // Measured for each tap, since the window may have been resized.
    textureScreenBounds = SpriteToScreenRect(*CurrentDrawing->gradientOverlay->Get<UiRect>(), *uiCam);
    if (!IsDrawingInBounds(screenPoint)) return;

    Haptics::Play(HapticPattern::LightImpact);
    Audio::Play("UI_Colour_Fill");
    if (splash) {
        splash->Clear();
        splash->Owner().SetPosition(uiCam->ScreenToWorld(screenPoint));
        splash->startColor = OuterColour();
        splash->Play();
    }
    lastFill = StartRoutine(FillTextureCR(TexelAt(screenPoint), OuterColour(), /*fromUndo=*/false));
}

Vec2i PNL_ColourIt::TexelAt(Vec2 screenPoint) const {
    const Vec2i size(textureWidth, textureHeight);
    // With bounds from (100, 50) of size (800, 800) and a picture of 400 by 400, the point (500,
    // 250) gives (400, 200) / 800 * 400 = (200, 100).
    Vec2 texel = (screenPoint - textureScreenBounds.min) / textureScreenBounds.Size() * Vec2(size);
    // A ray of no length that may start inside finds a collider which the point lies in, here only
    // on this panel's layer.
    const auto hit =
        Physics::Raycast(Camera::Main()->ScreenToWorld(screenPoint), {}, 0,
                         {.layers = LayerMask{Owner().Layer()}, .hitTriggers = true, .startInside = true});
    if (const auto region = hit ? hit->collider->Get<ColourInTapRegion>() : nullptr)
        texel = VaskUtils::FindClosest(
            VaskUtils::At(CurrentDrawing->regionGroups, region->regionIndex).regionMarkers, texel);
    // A point on the far edge comes out as the full size, 400 in a picture 400 wide, which is one
    // past the last texel.
    return glm::clamp(Vec2i(texel), Vec2i(0), size - 1);
}

Routine PNL_ColourIt::FillTextureCR(Vec2i touchPoint, Color colour, bool fromUndo) {
    const int seed = Vec2ToPixelIndex(touchPoint);
    const Texel tapped = VaskUtils::At(texturePixels, seed);
    if (FloodFill::IsUnpaintable(tapped)) co_return;
    // Recorded before the first wait, while the texel still has its old colour. A tap that was
    // redirected to a marker is recorded at the marker, so the undo starts where the fill did.
    if (const auto restored = FloodFill::ColourToRestore(tapped); restored && !fromUndo)
        undoStack.push_back({touchPoint, restored->ToColor()});
    // Read once here, so a shade picked while the paint spreads does not alter it.
    const Color inner = fromUndo ? colour : InnerColour();

    co_await OneFrame();
    std::vector<int> region = FloodFill::FindRegion(texturePixels, textureWidth, seed, otherRegionPixelLookup,
                                                    fromUndo ? std::optional(tapped) : std::nullopt);
    co_await OneFrame();
    FloodFill::SortByDistance(region, textureWidth, touchPoint);

    // 5000 texels give 501 a frame and finish in ten frames; 5 texels give 1 a frame and finish in
    // five. Without the added 1 a region of under ten texels would never advance.
    const size_t perFrame = region.size() / framesPerFill + 1;
    for (size_t painted = 0; painted < region.size();) {
        // The blend reaches 1 at the last texel, so the far edge gets `colour` itself: four texels
        // take 0.25, 0.5, 0.75 and 1.
        for (const size_t end = std::min(painted + perFrame, region.size()); painted < end; ++painted)
            texturePixels[region[painted]] =
                Texel::From(Lerp(inner, colour, (painted + 1.0f) / region.size()));
        textureDirty = true;
        co_await OneFrame();
    }
}

void PNL_ColourIt::Undo() {
    if (undoStack.empty()) return;
    // The handle covers both the wait and the repainting, so a second undo waits for the first.
    // The record is passed by value, since its entry is popped right after.
    lastFill = StartRoutine(UndoAfter(lastFill, undoStack.back()));
    undoStack.pop_back();
}

Routine PNL_ColourIt::UndoAfter(RoutineHandle earlier, UndoData record) {
    // Paint that is still spreading would go on over what has been undone.
    while (earlier.Running()) co_await OneFrame();
    co_await FillTextureCR(record.touchCoord, record.pixelColour, /*fromUndo=*/true);
}
