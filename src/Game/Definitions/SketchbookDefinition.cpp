/*
 * Ties a sketchbook's authored fields to their content keys; its unlock state and earned stars
 * stay out of the schema because they are worked out at run time.
 */
#include "Game/Definitions/SketchbookDefinition.h"

#include "Engine/Assets/Schema.h"
#include "Engine/Render/Sprite.h"
#include "LevelPlay/Level/LevelDefinition.h"

REGISTER_ASSET(SketchbookDefinition);

void SketchbookDefinition::Describe(Schema<SketchbookDefinition>& schema) {
    schema.Field("sketchbookName", &SketchbookDefinition::sketchbookName)
        .Field("starsRequired", &SketchbookDefinition::starsRequired)
        .Field("levelPaths", &SketchbookDefinition::levelPaths)
        .Field("levelDefinitions", &SketchbookDefinition::levelDefinitions)
        .Field("sprite", &SketchbookDefinition::sprite)
        .Field("bgColor", &SketchbookDefinition::bgColor)
        .Field("shadowColor", &SketchbookDefinition::shadowColor)
        .Field("frameColor", &SketchbookDefinition::frameColor);
}
