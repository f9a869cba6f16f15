#include "SideGames/ColourIt/FloodFill.h"

#include <algorithm>
#include <numeric>

#include "SideGames/ColourIt/PictureLayers.h"

namespace FloodFill {
namespace {

enum class Visit : std::uint8_t { Unseen, UnseenMarker, Joined };

/// A counting sort into as many piles as `ends` has, which is left with where each pile ends in `sorted`.
template <class PileOf>
void Deal(std::span<const int> items, std::span<int> sorted, std::span<int> ends, PileOf pileOf) {
    std::ranges::fill(ends, 0);
    for (const int item : items) ++ends[pileOf(item)];
    std::exclusive_scan(ends.begin(), ends.end(), ends.begin(), 0);
    for (const int item : items) sorted[ends[pileOf(item)]++] = item;
}

}  // namespace

std::optional<Texel> ColourToRestore(Texel tapped) {
    if (tapped == PictureLayers::outline) return std::nullopt;
    return tapped.r + tapped.g + tapped.b > 0 ? tapped : Texel{};
}

std::vector<int> FindRegion(std::span<const Texel> pixels, int width, int seed, const RegionLookup& lookup,
                            std::optional<Texel> undone) {
    const int count = static_cast<int>(pixels.size());
    const auto inPicture = [count](int index) { return index >= 0 && index < count; };

    // Flagging the markers here saves a lookup for every other pixel.
    std::vector<Visit> visits(pixels.size());
    for (const auto& [marker, partners] : lookup)
        if (inPicture(marker)) visits[marker] = Visit::UnseenMarker;

    // It is its own queue. The seed starts as unseen, so that a marker there is reached like any other.
    std::vector<int> region;
    region.reserve(pixels.size());
    if (inPicture(seed)) region.push_back(seed);

    const auto mayJoin = [&](int index) {
        if (visits[index] == Visit::Joined) return false;
        const Texel texel = pixels[index];
        return (undone ? texel == *undone : texel.a == 0) || (texel.r > 0 && texel.g > 0);
    };
    const auto join = [&](int index) {
        region.push_back(index);
        if (visits[index] == Visit::UnseenMarker)
            std::ranges::copy_if(lookup.at(index), std::back_inserter(region), inPicture);
        visits[index] = Visit::Joined;
    };
    for (size_t next = 0; next < region.size(); ++next) {
        const int index = region[next];
        if (pixels[index] == PictureLayers::outline) continue;
        // Running along the whole row at once keeps the search in step with memory.
        for (int left = index - 1; left >= 0 && mayJoin(left) && (left + 1) % width != 0; --left) join(left);
        for (int right = index + 1; right < count && mayJoin(right) && right % width != 0; ++right)
            join(right);
        if (index >= width && mayJoin(index - width)) join(index - width);
        if (index + width < count && mayJoin(index + width)) join(index + width);
    }
    return region;
}

void SortByDistance(std::vector<int>& region, int width, Vec2i from) {
    if (region.empty()) return;
    const auto squaredDistance = [=](int index) {
        const int dx = index % width - from.x, dy = index / width - from.y;
        return dx * dx + dy * dy;
    };
    // Comparing the pixels of a sky would take longer than a frame. They are dealt into rings of equal area
    // instead, and then each ring, which fits the processor's cache, is dealt back in order.
    constexpr int ringArea = 2048;
    const int height = std::ranges::max(region) / width + 1;
    const Vec2i farthest = glm::max(glm::abs(from), glm::abs(Vec2i(width, height) - from));
    std::vector<int> byRing(region.size());
    std::vector<int> ringEnds((farthest.x * farthest.x + farthest.y * farthest.y) / ringArea + 1);
    Deal(region, byRing, ringEnds, [&](int index) { return squaredDistance(index) / ringArea; });

    std::vector<int> placeEnds(ringArea);
    int start = 0;
    for (const int end : ringEnds) {
        Deal(std::span(byRing).subspan(start, end - start), std::span(region).subspan(start), placeEnds,
             [&](int index) { return squaredDistance(index) % ringArea; });
        start = end;
    }
}

}  // namespace FloodFill
