/*
 * Plays two side games with the pointer alone, working out beforehand how long to hold or where to
 * rub from the open game's own sizes and speeds.
 */
#include "playtest/GuessAndScratch.h"

#include <cmath>

#include "Engine/Assets/Template.h"
#include "Engine/Core/Input.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/Ui.h"
#include "Engine/UI/UiRect.h"
#include "SideGames/DrawIn/DrawInDefinition.h"
#include "SideGames/Scratchie/PNL_Scratchie.h"

namespace Playtest {

void Hold(Driver& game, int frames) {
    game.Press(Driver::PixelAt({0.5f, 0.5f}));
    // Press has already run one of the frames.
    game.Wait(frames - 1);
    game.Release();
}

void GuessLength(Driver& game, float share) {
    constexpr float framesPerSecond = 60;
    const float outline =
        Template<DrawInDefinition>::Load(DrawIn::Inst->CurrentLevelPrefab().path)->totalLength;
    // Outline 12, share 0.5 and growth speed 2 make 3 s, or 180 frames.
    Hold(game,
         static_cast<int>(std::round(outline * share / DrawIn::Inst->lineGrowthSpeed * framesPerSecond)));
}

void ScratchOver(Driver& game, const Object& area, float canvasUnitsPerSecond) {
    const float pixelsPerUnit = Camera::Main()->PixelRect().Height() / 1080;
    const Vec2 half = area.Get<UiRect>()->Size() / 2.0f * pixelsPerUnit, middle = Ui::ScreenPointOf(area);
    const float radius = PNL_Scratchie::Inst->scratchRadius * pixelsPerUnit;
    std::vector<Vec2> path;
    float side = -1;
    // Rows lie 1.5 radii apart and each rubs one radius to both sides, so they overlap. With
    // half.y 100 and radius 40 they run at 80, 20, -40 and -100.
    for (float y = half.y - radius / 2; y > -half.y - radius / 2; y -= radius * 1.5f, side = -side) {
        path.push_back(middle + Vec2(side * half.x, y));
        path.push_back(middle + Vec2(-side * half.x, y));
    }
    game.Drag(path, canvasUnitsPerSecond * pixelsPerUnit);
}

}  // namespace Playtest
