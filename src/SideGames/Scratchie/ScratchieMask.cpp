/*
 * Turns pointer movement into transparent strips in a mask texture, and decides when the card is
 * over. Each frame ScratchTo joins the last point to the new one through PaintQuad, and
 * CheckForWin then asks the card whether all is revealed. Complete, which the panel also calls
 * when time runs out, ends the scratching, fades the foil and has the panel pay out. Init must
 * come first, since it makes the texture and records the tints that the fade works from.
 */
#include "SideGames/Scratchie/ScratchieMask.h"

#include "Engine/Assets/Schema.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Core/Input.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/Texture.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Ui.h"
#include "Foundation/Utilities/Geometry.h"
#include "Foundation/Utilities/RectMath.h"
#include "Foundation/Utilities/Routines.h"
#include "SideGames/Scratchie/PNL_Scratchie.h"
#include "SideGames/Scratchie/ScratchieDefinition.h"

REGISTER_COMPONENT(ScratchieMask);

namespace {

constexpr std::string_view scratchLoop = "Line_Draw_Lp";

}  // namespace

void ScratchieMask::Describe(Schema<ScratchieMask>& schema) {
    schema.Field("scratchMask", &ScratchieMask::scratchMask)
        .Field("revealFadeTime", &ScratchieMask::revealFadeTime);
}

void ScratchieMask::OnLoaded() { scratchSurfaceGraphics = Owner().GetAllBelow<Graphic>(); }

void ScratchieMask::OnDisable() {
    if (lastScratchPos && Audio::IsRunning()) Audio::Stop(scratchLoop);
}

Rasteriser& ScratchieMask::Rasteriser() {
    if (!rasteriser) Fail("The scratch surface has not been prepared");
    return *rasteriser;
}

void ScratchieMask::Init(Handle<Image> image) {
    // A fade left over from the last card would otherwise go on to start the payout for this one.
    StopAllRoutines();
    if (!rasteriser) {
        // The tints are read once, before any fade has changed them, and later cards restore them
        // from here. The two lists share their indices.
        for (const Handle<Graphic>& graphic : scratchSurfaceGraphics) initColors.push_back(graphic->Tint());
        CreateTexture();
    }
    for (size_t i = 0; i < initColors.size(); ++i) scratchSurfaceGraphics[i]->SetTint(initColors[i]);
    scratchImage = image;
    rasteriser->Clear(Color::White());
    rasteriser->WriteTexture();
    lastScratchPos.reset();
    completed = false;
}

void ScratchieMask::CreateTexture() {
    posOffset = VaskUtils::GetRelativePositionToAncestor(*Get<UiRect>());
    const Vec2i size(scratchMask->OwnRect().Size() * PNL_Scratchie::Inst->textureSizeMultiplier);
    const auto scratchTex = std::make_shared<Texture>(size.x, size.y);
    scratchMask->SetSprite(std::make_shared<Sprite>(scratchTex));
    rasteriser.emplace(scratchTex);
}

void ScratchieMask::OnFrame() {
    if (!PNL_Scratchie::CurrentScratchie || completed) return;
    if (Input::PointerHeld() && !Ui::IsPointerOverButton()) ScratchTo(PointerTexel());
    if (Input::PointerWentUp()) {
        Audio::Stop(scratchLoop);
        Audio::Play("Line_Draw_End");
    }
    CheckForWin();
}

// Goes from screen pixels to canvas units from the middle, then to the card's corner, then to
// texels. If the canvas is twice as high as the view, 50 pixels right of the middle is 100 units;
// on a centred card 600 wide that is 400, or texel 200 at a multiplier of 0.5.
Vec2 ScratchieMask::PointerTexel() const {
    const Rect view = Camera::Main()->PixelRect();
    const Vec2 fromMiddle = (Input::PointerPosition() - view.Center()) * (Canvas::height / view.Height());
    const Vec2 onCard = fromMiddle - posOffset + scratchImage->OwnRect().Size() * 0.5f;
    return glm::trunc(onCard) * PNL_Scratchie::Inst->textureSizeMultiplier;
}

void ScratchieMask::ScratchTo(Vec2 texel) {
    // The last point stays put until the pointer is far enough away, so slow movement adds up
    // instead of being lost.
    if (lastScratchPos && glm::distance(*lastScratchPos, texel) < PNL_Scratchie::Inst->minVertDistance)
        return;
    // A pointer that was already down when the card came up starts a stroke too.
    if (Input::PointerWentDown() || !lastScratchPos) {
        // One point gives no direction, so nothing is painted until the next one.
        firstScratchFrame = true;
    } else {
        PaintQuad(*lastScratchPos, texel);
        rasteriser->WriteTexture();
    }
    lastScratchPos = texel;
}

void ScratchieMask::PaintQuad(Vec2 from, Vec2 to) {
    const PNL_Scratchie& card = *PNL_Scratchie::Inst;
    const Vec2 reach = Normalized(to - from) * (card.textureSizeMultiplier * card.scratchRadius);
    const Vec2 left = VaskUtils::Rotated(reach, 90), right = VaskUtils::Rotated(reach, -90);
    if (std::exchange(firstScratchFrame, false)) {
        *PNL_Scratchie::timerRunning = true;
        Audio::Play("Line_Draw_Start");
        Audio::Play(scratchLoop);
        lastScratchSideA = from + left;
        lastScratchSideB = from + right;
    }
    // Each exchange gives the old corner and stores the new one, which the front corner then
    // reads. Starting from the last quad's leading corners keeps the strip unbroken round a bend.
    // With a radius of 20 and a multiplier of 0.5 it reaches 10 texels to each side.
    const Vec2i backA(std::exchange(lastScratchSideA, to + left)), frontA(lastScratchSideA);
    const Vec2i backB(std::exchange(lastScratchSideB, to + right)), frontB(lastScratchSideB);
    rasteriser->DrawTriangle(backA, backB, frontB, Color::Clear());
    rasteriser->DrawTriangle(frontB, frontA, backA, Color::Clear());
}

void ScratchieMask::CheckForWin() {
    if (PNL_Scratchie::CurrentScratchie && PNL_Scratchie::CurrentScratchie->AllRevealed()) Complete();
}

void ScratchieMask::Complete() {
    // Time running out and the last find can both lead here, and only the first call counts.
    if (std::exchange(completed, true)) return;
    for (const char* cue : {"Player_Goal_Get", "UI_Goal_Get", "UI_EOR_Cheering"}) Audio::Play(cue);
    Audio::Stop(scratchLoop);
    Audio::Stop("Music_Splash_Lp");
    StartRoutine(RevealCr());
}

Routine ScratchieMask::RevealCr() {
    const auto fade = [this](float left) {
        for (size_t i = 0; i < initColors.size(); ++i)
            if (const Handle<Graphic> graphic = scratchSurfaceGraphics[i])
                graphic->SetAlpha(initColors[i].a * left);
    };
    co_await VaskUtils::TimerLoop(revealFadeTime, fade, /*countDown=*/true);
    PNL_Scratchie::Inst->StartRoutine(PNL_Scratchie::Inst->CompleteCr());
}
