#pragma once

#include "Engine/Core/NamedEnum.h"

template <class T>
class Schema;

namespace Tandrel {

NAMED_ENUM(Rarity, Default = -1, Common, Rare, Epic);

/// What all pencils of one rarity have in common.
struct PenClassData {
    static void Describe(Schema<PenClassData>& schema);

    Rarity classification = Rarity::Default;
    /// Its relative chance of becoming the next lucky pen.
    float luckyPenWeighting = 0;
    int coinCost = 0;
};

}  // namespace Tandrel
