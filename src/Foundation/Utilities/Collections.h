/*
 * Helpers for lists, maps, flags and tables, most of them templates. The list helpers mostly reach
 * elements through `At`, which turns a bad index into a `Failure` instead of undefined behaviour.
 * `ListPool` builds on the same check to hand out reusable lists by index.
 */
#pragma once

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "Engine/Core/Failure.h"
#include "Engine/Core/NamedEnum.h"
#include "Platform/Log.h"

/// Lists. An index outside a list raises a `Failure`.
namespace VaskUtils {

// The index is signed so that a negative result of a caller's arithmetic is caught rather than
// wrapping to a huge one. The return type is that of `list[index]`, so elements can be assigned
// through it.
template <class List>
decltype(auto) At(List& list, std::ptrdiff_t index) {
    if (index < 0 || index >= std::ssize(list)) Fail("Index {} is outside a list of {}", index, list.size());
    return list[index];
}

// An empty list gives index -1, which `At` rejects.
template <class List>
decltype(auto) Last(List& list) {
    return At(list, std::ssize(list) - 1);
}

template <class List>
decltype(auto) SecondLast(List& list) {
    return At(list, std::ssize(list) - 2);
}

template <class T>
void RemoveLast(std::vector<T>& list) {
    // Called only for its check, since `pop_back` on an empty vector is undefined.
    Last(list);
    list.pop_back();
}

template <class T, class Source>
void CopyFrom(std::vector<T>& list, const Source& source) {
    list.assign(source.begin(), source.end());
}

template <class T, class Source>
void CopyFrom(std::vector<T>& list, const Source& source, int startIndex, int numElements) {
    // Clearing first means `source` must not be `list` itself. If the range runs past the end of
    // `source`, the elements before that point have already been copied when `At` fails.
    list.clear();
    for (int i = 0; i < numElements; ++i) list.push_back(At(source, startIndex + i));
}

/// Moves the elements from `index` on into `tailList`, replacing what that held.
template <class T>
void SplitInto(std::vector<T>& list, int index, std::vector<T>& tailList) {
    // For four elements and index 1, this copies three and the next line cuts three from the back.
    // An index equal to the size gives an empty tail. The two lists must be distinct.
    CopyFrom(tailList, list, index, static_cast<int>(list.size()) - index);
    list.erase(list.end() - std::ssize(tailList), list.end());
}

template <class T>
std::pair<std::vector<T>, std::vector<T>> SplitAt(std::vector<T> list, int index) {
    std::vector<T> tail;
    SplitInto(list, index, tail);
    return {std::move(list), std::move(tail)};
}

template <class List>
void Swap(List& list, int pos1, int pos2) {
    std::swap(At(list, pos1), At(list, pos2));
}

/// Fills the gap with the last element, so the order is not kept.
template <class T>
void FastRemove(std::vector<T>& list, int index) {
    // {a, b, c, d} without index 1 becomes {a, d, c}.
    std::swap(At(list, index), Last(list));
    list.pop_back();
}

template <class T, std::predicate<const T&> Matches>
void FastRemove(std::vector<T>& list, Matches matches) {
    // Removes the first match only. Without a match the index equals the size, so `At` raises a
    // `Failure`.
    FastRemove(list, static_cast<int>(std::find_if(list.begin(), list.end(), matches) - list.begin()));
}

template <class T>
void UnionWith(std::vector<T>& range, const std::vector<T>& newRange) {
    // The search covers elements added by this loop too, so {1, 2} with {2, 3, 3} becomes {1, 2,
    // 3}. Duplicates already in `range` stay.
    for (const T& element : newRange)
        if (std::find(range.begin(), range.end(), element) == range.end()) range.push_back(element);
}

template <class Map>
void AddOrUpdate(Map& map, const typename Map::key_type& key, typename Map::mapped_type value) {
    map.insert_or_assign(key, std::move(value));
}

template <class T, class... Others>
bool EqualsAnyOf(const T& value, const Others&... others) {
    return ((value == others) || ...);
}

template <NamedEnum E>
E ToEnum(std::string_view name) {
    const auto value = FindEnum<E>(name);
    if (!value) Fail("'{}' names no value of this enum", name);
    return *value;
}

template <class T>
using Table = std::vector<std::vector<T>>;

template <class T>
Table<T> MakeCopy(const Table<T>& table) {
    return table;
}

/// Fills every cell of `b` from the same cell of `a`.
template <class T>
Table<T>& CopyTo(const Table<T>& a, Table<T>& b) {
    // The shape of `b` decides what is copied. `a` may be larger, but a missing row or cell raises
    // a `Failure`.
    for (int i = 0; i < std::ssize(b); ++i)
        for (int j = 0; j < std::ssize(b[i]); ++j) b[i][j] = At(At(a, i), j);
    return b;
}

template <class T>
void Log(const Table<T>& table) {
    std::string text;
    for (const auto& row : table) {
        text += '[';
        for (const T& cell : row) text += fmt::format("{},", cell);
        text += "]\n";
    }
    ::Log::Info("{}", text);
}

/// Every order but the starting one, by Heap's method. The list is left in the last order.
template <class T>
Table<T> Permutations(std::vector<T>& list) {
    Table<T> orders;
    // `counters[p]` counts the swaps made at position p since its last reset. After p of them, the
    // position is reset and the next one takes its turn.
    std::vector<int> counters(list.size());
    for (int position = 0; position < std::ssize(list);) {
        if (counters[position] >= position) {
            counters[position++] = 0;
            continue;
        }
        // {1, 2, 3} yields {2, 1, 3}, {3, 1, 2}, {1, 3, 2}, {2, 3, 1} and {3, 2, 1}. Equal
        // elements are not recognised, so they give repeated orders.
        Swap(list, position % 2 ? counters[position] : 0, position);
        orders.push_back(list);
        ++counters[position];
        position = 0;
    }
    return orders;
}

inline int SumTrue(const std::vector<bool>& flags) {
    return static_cast<int>(std::count(flags.begin(), flags.end(), true));
}
inline int SumFalse(const std::vector<bool>& flags) {
    return static_cast<int>(flags.size()) - SumTrue(flags);
}
// An empty list counts as both all true and all false, and as neither any true nor any false.
inline bool AllTrue(const std::vector<bool>& flags) { return SumFalse(flags) == 0; }
inline bool AnyTrue(const std::vector<bool>& flags) { return SumTrue(flags) > 0; }
inline bool AllFalse(const std::vector<bool>& flags) { return !AnyTrue(flags); }
inline bool AnyFalse(const std::vector<bool>& flags) { return !AllTrue(flags); }

}  // namespace VaskUtils

namespace TobrelUtils {

template <class Map>
typename Map::mapped_type GetOrDefault(const Map& map, const typename Map::key_type& key,
                                       typename Map::mapped_type fallback = {}) {
    // Uses `find` because `operator[]` would insert the missing key, which a const map does not
    // allow.
    const auto found = map.find(key);
    return found == map.end() ? fallback : found->second;
}

}  // namespace TobrelUtils

namespace ArrayHelper {

template <class T>
T& AddArrayElement(std::vector<T>& array, T element = {}) {
    // The reference holds only until the array next reallocates or this element is erased.
    return array.emplace_back(std::move(element));
}

template <class T>
void DeleteArrayElement(std::vector<T>& array, int index) {
    // Here a bad index is only logged and the array stays as it was, unlike in `VaskUtils`.
    if (index < 0 || index >= std::ssize(array))
        return Log::Warning("invalid index in DeleteArrayElement: {}", index);
    array.erase(array.begin() + index);
}

}  // namespace ArrayHelper

/// Lists that keep their capacity from one use to the next. They are not cleared in between.
template <class T>
class ListPool {
public:
    ListPool(int numPools, int elementSize) : elementSize(elementSize) {
        while (std::ssize(pool) < numPools) Grow();
    }

    /// The index may be one past the last list, which adds a list.
    std::vector<T>& operator[](int index) {
        // Adds at most one list for each call, so indices have to be introduced in order. A larger
        // jump still fails in `At`.
        if (index >= std::ssize(pool)) Grow();
        return VaskUtils::At(pool, index);
    }

private:
    void Grow() { pool.emplace_back().reserve(elementSize); }

    std::deque<std::vector<T>> pool;  // growing leaves the lists already handed out in place
    int elementSize;
};
