/*
 * Picks indices by weight, by laying the weights end to end and finding the stretch that holds a
 * number. `GetWeightedIndex` scales them to a total of 1, while the `VaskUtils` functions use them
 * raw.
 */
#include "Foundation/Utilities/RandomPicks.h"

#include <cmath>

#include "Engine/Core/Math.h"
#include "Foundation/Utilities/Geometry.h"

bool TobrelUtils::GetWeightedIndex(const std::vector<float>& weights, float selection, int& index) {
    selection = Clamp01(selection);
    float sum = 0;
    for (float weight : weights) sum += std::abs(weight);
    // Weights 1 and 3 get the shares [0, 0.25) and [0.25, 1), so a selection of 0.25 gives index
    // 1.
    const float scale = sum > 0 ? 1 / sum : 1;
    float from = 0;
    for (index = 0; index < std::ssize(weights); ++index) {
        const float to = from + scale * weights[index];
        if (from <= selection && selection < to) return true;
        from = to;
    }
    index = -1;
    return false;
}

namespace VaskUtils {

int GetPercentageIndex(const std::vector<float>& weights, float t) {
    float sum = 0;
    for (int i = 0; i < std::ssize(weights); ++i)
        if (t < (sum += weights[i])) return i;
    return static_cast<int>(weights.size()) - 1;
}

int GetWeightedRandomIndex(const std::vector<float>& weights) {
    return GetPercentageIndex(weights, Random::Range(0, Sum(weights)));
}

std::vector<int> WeightedShuffledIndicies(std::vector<float> weights) {
    // Each picked weight becomes 0, which leaves it no stretch to be drawn from again.
    std::vector<int> order;
    while (order.size() < weights.size()) weights[order.emplace_back(GetWeightedRandomIndex(weights))] = 0;
    return order;
}

void InsertProbabilityAndScaleOthers(std::vector<float>& weights, int insertionIndex, float newValue) {
    // Called only for its range check; an index equal to the size appends.
    if (insertionIndex != std::ssize(weights)) At(weights, insertionIndex);
    const float sum = Sum(weights);
    // Weights 1 and 3 with a new value of 0.2 become 0.2 and 0.6.
    for (float& weight : weights) weight = weight * (1 - newValue) / sum;
    weights.insert(weights.begin() + insertionIndex, newValue);
}

}  // namespace VaskUtils
