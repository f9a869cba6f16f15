#pragma once

#include <functional>
#include <optional>

#include "Engine/Core/Random.h"
#include "Foundation/Utilities/Collections.h"

/// An item with a relative weight.
template <class T>
concept IProbabilityItem = requires(const T& item) {
    { item.Probability() } -> std::convertible_to<float>;
};

namespace TobrelUtils {

/// The index whose share of [0, 1) holds `selection`, the weights being scaled by the sum of their absolute
/// values. False, with index -1, when none does, as for a selection of 1 or weights that are all 0.
bool GetWeightedIndex(const std::vector<float>& weights, float selection, int& index);

template <class T, class Weight>
bool GetWeightedIndex(const std::vector<T>& items, Weight weight, float selection, int& index) {
    std::vector<float> weights;
    for (const T& item : items) weights.push_back(static_cast<float>(std::invoke(weight, item)));
    return GetWeightedIndex(weights, selection, index);
}

template <class T, std::invocable<const T&> Weight>
bool GetWeightedIndex(const std::vector<T>& items, Weight weight, int& index) {
    return GetWeightedIndex(items, weight, Random::Value(), index);
}

template <class T, class Weight>
bool GetWeightedItem(const std::vector<T>& items, Weight weight, float selection, T& item) {
    int index = -1;
    item = GetWeightedIndex(items, weight, selection, index) ? items[index] : T();
    return index >= 0;
}

template <class T, class Weight>
bool GetWeightedItem(const std::vector<T>& items, Weight weight, T& item) {
    return GetWeightedItem(items, weight, Random::Value(), item);
}

}  // namespace TobrelUtils

namespace VaskUtils {

/// The first index at which the running sum of the weights exceeds `t`, or else the last.
int GetPercentageIndex(const std::vector<float>& weights, float t);
/// A pick by raw weights, which fails (-1) only when there are none.
int GetWeightedRandomIndex(const std::vector<float>& weights);
/// Every index once in a weighted order, except that weights of 0 repeat the last index.
std::vector<int> WeightedShuffledIndicies(std::vector<float> weights);
/// Afterwards the weights add up to 1.
void InsertProbabilityAndScaleOthers(std::vector<float>& weights, int insertionIndex, float newValue);

template <IProbabilityItem T>
int GetWeightedRandomIndex(const std::vector<T>& items) {
    std::vector<float> weights;
    for (const T& item : items) weights.push_back(item.Probability());
    return GetWeightedRandomIndex(weights);
}

template <IProbabilityItem T>
const T& GetWeightedRandomItem(const std::vector<T>& items) {
    return At(items, GetWeightedRandomIndex(items));
}

/// The items that `criteria` accepts, the heavier ones tending to come first.
template <IProbabilityItem T>
std::vector<T> WeightedShuffled(std::vector<T> items,
                                std::type_identity_t<std::function<bool(const T&)>> criteria = {}) {
    std::vector<T> order;
    while (!items.empty()) {
        const auto picked = items.begin() + GetWeightedRandomIndex(items);
        if (!criteria || criteria(*picked)) order.push_back(std::move(*picked));
        items.erase(picked);
    }
    return order;
}

template <class List>
int GetRandomIndex(const List& list) {
    return Random::Between(0, static_cast<int>(list.size()));
}

template <class List>
decltype(auto) GetRandom(const List& list) {
    return At(list, GetRandomIndex(list));
}

/// Swaps each element with one from anywhere in the list, so not all orders are equally likely.
template <class List>
List& Shuffle(List& list) {
    for (int i = 0; i < std::ssize(list); ++i) Swap(list, i, GetRandomIndex(list));
    return list;
}

template <class List>
List Shuffled(List list) {
    Shuffle(list);
    return list;
}

/// At most `n` different elements.
template <class T>
std::vector<T> GetRandomElements(std::vector<T> list, int n) {
    Shuffle(list);
    list.erase(list.begin(), list.end() - std::clamp<std::ptrdiff_t>(n, 0, std::ssize(list)));
    return list;
}

}  // namespace VaskUtils
