#pragma once

#include <vector>

#include "Engine/Assets/Asset.h"
#include "Engine/Assets/Template.h"

class ItemUnlockVisualiser;
namespace Tandrel {
class RewardBase;
}

/// Something that a box may hold.
struct ItemDrawOption {
    static constexpr int Unlimited = -1;

    static void Describe(Schema<ItemDrawOption>& schema);

    AssetRef<Tandrel::RewardBase> reward;
    float selectionWeight = 0;
    bool allowDuplicateDrawItems = false;
    /// How often it may come up in one deal, counting the times that a run limit refuses it.
    int maximumDrawInstances = 3;
    /// Rises out of its box in place of the draw's usual overlay.
    Template<ItemUnlockVisualiser> overrideUnlockState;
};

/// Draws what `boxes` boxes hold, by weight among the options whose reward can be given. No more than
/// `longestRun` in a row (0: any number) come from one place in the list of those still in the draw.
/// When the options run out, that is a logged error and the row is short.
std::vector<ItemDrawOption> Deal(const std::vector<ItemDrawOption>& options, int boxes, int longestRun);
