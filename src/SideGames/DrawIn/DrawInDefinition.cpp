/*
 * Measures a shape's outline on loading and dresses its lines and picture for play, for the result
 * or for a thumbnail. Init comes first and leaves a dotted outline, which AnimateLines keeps
 * moving. SetRatingState then swaps the dots for the outline material and decides whether picture,
 * outline or both are visible. All three read their looks from DrawIn::Inst, which must be set by
 * then.
 */
#include "SideGames/DrawIn/DrawInDefinition.h"

#include "Engine/Assets/Schema.h"
#include "Engine/Core/Time.h"
#include "Engine/Render/LineRenderer.h"
#include "Engine/Render/Material.h"
#include "Engine/UI/Image.h"
#include "Foundation/Utilities/Collections.h"

REGISTER_COMPONENT(DrawInDefinition);

void DrawInDefinition::Describe(Schema<DrawInDefinition>& schema) {
    schema.Field("lineRenderers", &DrawInDefinition::lineRenderers).Field("verts", &DrawInDefinition::verts);
}

void DrawInDefinition::OnLoaded() {
    for (size_t i = 1; i < verts.size(); ++i) totalLength += glm::distance(verts[i - 1], verts[i]);
    // PNL_DrawIn divides by this length when it blends the wrap's speed, so zero is refused here.
    if (totalLength <= 0) Fail("A shape needs at least two different vertices");
    image = Get<Image>();
    if (!image) Fail("A shape needs an Image");
}

void DrawInDefinition::Init() {
    const DrawIn& game = *DrawIn::Inst;
    image->SetEnabled(false);
    for (const Handle<LineRenderer>& line : lineRenderers) {
        line->SetEnabled(true);
        line->SetWidth(game.lineWidth);
        line->SetSharedMaterial(game.dottedLineMaterial);
        line->MaterialInstance()->textureScale = {line->Length() / game.dottedLineScale, 1};
    }
}

void DrawInDefinition::AnimateLines() {
    for (const Handle<LineRenderer>& line : lineRenderers)
        line->MaterialInstance()->textureOffset.x -= DrawIn::Inst->dottedLineSpeed * Time::Delta();
}

void DrawInDefinition::SetRatingState(DrawIn::Rating rating, bool isMenu) {
    using enum DrawIn::Rating;
    const DrawIn& game = *DrawIn::Inst;
    image->SetEnabled(DrawIn::IsSuccess(rating));
    image->material = VaskUtils::At(game.ratingMaterials, static_cast<int>(rating));
    for (const Handle<LineRenderer>& line : lineRenderers) {
        // Great and Perfect show the picture alone, Poor and Good the picture with its outline,
        // TooShort and TooLong the outline alone.
        line->SetEnabled(rating != Great && rating != Perfect);
        line->SetColor(game.ratingColors[0]);
        line->SetSharedMaterial(game.outlineMaterial);
        if (isMenu)
            line->SetWidth(game.menuOutlineWidth);
        else if (rating == Poor || rating == Good)
            line->SetWidth(game.badStateOutlineWidth);
    }
}
