/*
 * Fills a row by repeated weighted draws from a shrinking list of candidates. Each draw picks a
 * place, asks the candidate whether it may still be dealt, applies the run limit and only then
 * copies the option into the row.
 */
#include "Screens/ItemDraw/Deal.h"

#include <algorithm>

#include "Engine/Assets/Schema.h"
#include "Foundation/Utilities/RandomPicks.h"
#include "Game/Rewards/RewardBase.h"
#include "Platform/Log.h"
#include "Screens/ItemDraw/RevealDisplayObjects.h"

namespace {

struct Candidate {
    float Weight() const { return option->selectionWeight; }
    bool Unlimited() const { return option->maximumDrawInstances == ItemDrawOption::Unlimited; }
    /// Counts a draw, and answers whether the option may still be dealt.
    bool Draw() {
        // A draw is counted only if the reward can be given and a limit applies. With a limit of 3
        // the third draw passes, and the fourth raises draws to 4 and is refused.
        return option->reward && option->reward->CanGiveReward() &&
               (Unlimited() || ++draws <= option->maximumDrawInstances);
    }

    // Points into the list passed to Deal, which must stay unchanged while the draw runs.
    const ItemDrawOption* option;
    int draws = 0;
};

}  // namespace

void ItemDrawOption::Describe(Schema<ItemDrawOption>& schema) {
    schema.Field("reward", &ItemDrawOption::reward)
        .Field("selectionWeight", &ItemDrawOption::selectionWeight)
        .Field("allowDuplicateDrawItems", &ItemDrawOption::allowDuplicateDrawItems)
        .Field("maximumDrawInstances", &ItemDrawOption::maximumDrawInstances)
        .Field("overrideUnlockState", &ItemDrawOption::overrideUnlockState);
}

std::vector<ItemDrawOption> Deal(const std::vector<ItemDrawOption>& options, int boxes, int longestRun) {
    std::vector<Candidate> candidates;
    for (const ItemDrawOption& option : options) candidates.push_back({&option});
    std::ranges::stable_sort(candidates, {}, &Candidate::Weight);
    const auto canComeUp = [](const Candidate& candidate) { return candidate.Weight() > 0; };

    std::vector<ItemDrawOption> dealt;
    int place = -1, previous = -1, run = 0;
    while (std::ssize(dealt) < boxes &&
           TobrelUtils::GetWeightedIndex(candidates, &Candidate::Weight, place)) {
        Candidate& drawn = candidates[place];
        if (!drawn.Draw()) {
            candidates.erase(candidates.begin() + place);
            continue;
        }
        run = std::exchange(previous, place) == place ? run + 1 : 1;
        // With longestRun at 2, the third in a row is discarded and drawn again. Its draw has been
        // counted all the same, so a limited option left on its own reaches its limit, is erased
        // and lets the loop end.
        if (longestRun > 0 && run > longestRun) {
            // Nothing else can come up, and no limit will ever take this one out of the draw.
            if (drawn.Unlimited() && std::ranges::count_if(candidates, canComeUp) <= 1) break;
            continue;
        }
        dealt.push_back(*drawn.option);
        if (!drawn.option->allowDuplicateDrawItems) candidates.erase(candidates.begin() + place);
    }
    if (std::ssize(dealt) < boxes)
        Log::Error(
            "Draw pool ran out of options that can be offered to the player. Draw options will be short of "
            "desired amount");
    return dealt;
}
