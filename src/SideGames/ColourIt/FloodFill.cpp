#include "SideGames/ColourIt/FloodFill.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "SideGames/ColourIt/PictureLayers.h"

namespace FloodFill {
namespace {

constexpr size_t ordinaryRegionSize = 65'000;

enum class Visit : std::uint8_t { Unseen, UnseenMarker, Joined };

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
    region.reserve(ordinaryRegionSize);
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
    // A radix sort: comparing the pixels of a sky would take longer than a frame.
    constexpr int digitBits = 11, digitMask = (1 << digitBits) - 1;
    struct Entry {
        int squaredDistance, index;
    };
    std::vector<Entry> entries(region.size()), sorted(region.size());
    int farthest = 0;
    std::ranges::transform(region, entries.begin(), [&](int index) {
        const int dx = index % width - from.x, dy = index / width - from.y;
        farthest = std::max(farthest, dx * dx + dy * dy);
        return Entry{dx * dx + dy * dy, index};
    });

    for (int shift = 0; farthest > 0; shift += digitBits, farthest >>= digitBits) {
        const auto digitOf = [shift](Entry entry) { return entry.squaredDistance >> shift & digitMask; };
        std::array<int, digitMask + 1> places{};
        for (Entry entry : entries) ++places[digitOf(entry)];
        std::exclusive_scan(places.begin(), places.end(), places.begin(), 0);
        for (Entry entry : entries) sorted[places[digitOf(entry)]++] = entry;
        entries.swap(sorted);
    }
    std::ranges::transform(entries, region.begin(), &Entry::index);
}

}  // namespace FloodFill
