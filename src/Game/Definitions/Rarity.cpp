/*
 * Ties a pencil rarity's price and lucky-pen weight to the field names used in content.
 */
#include "Game/Definitions/Rarity.h"

#include "Engine/Assets/Schema.h"

void Tandrel::PenClassData::Describe(Schema<PenClassData>& schema) {
    schema.Field("classification", &PenClassData::classification)
        .Field("luckyPenWeighting", &PenClassData::luckyPenWeighting)
        .Field("coinCost", &PenClassData::coinCost);
}
