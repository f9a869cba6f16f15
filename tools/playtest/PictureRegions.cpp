/*
 * Measures how much room each texel of a drawing has, flood-fills from texels not yet seen to find
 * the areas, and sorts these by size. The sorted list is then written out as the text of a
 * template, where an area's position in the list is its group number.
 */
#include "playtest/PictureRegions.h"

#include <fmt/core.h>

#include <algorithm>

#include "Engine/Render/Sprite.h"
#include "SideGames/ColourIt/FloodFill.h"
#include "SideGames/ColourIt/PictureLayers.h"

namespace Playtest {
namespace {

constexpr int easyToHit = 9;  // texels from the middle of an area to its nearest line
// A texel whose alpha reaches this does not start an area.
constexpr int faintShading = 100;

// `middle` is the texel with the most room, not the average position, so it lies inside even a
// ring or a crescent. `room` is the value there.
struct Area {
    size_t size;
    Vec2i middle;
    int room;
};

/// For each texel, the steps to the nearest line or border.
std::vector<int> RoomAround(const Texture& picture) {
    const int width = picture.Width(), height = picture.Height();
    std::vector<int> room(width * height);
    const auto at = [&](int x, int y) {
        // Outside the picture counts as a line, so areas at the border get their distance from it.
        return x < 0 || y < 0 || x >= width || y >= height ? 0 : room[x + y * width];
    };
    // The first pass carries distances from the left and above, the second from the right and
    // below. Across a tall gap five texels wide the first gives 1 2 3 4 5, and the second lowers
    // that to 1 2 3 2 1. Lines stay at 0.
    for (int i = 0; i < width * height; ++i) {
        const int x = i % width, y = i / width;
        if (picture.Texels()[i] != PictureLayers::outline) room[i] = 1 + std::min(at(x - 1, y), at(x, y - 1));
    }
    for (int i = width * height - 1; i >= 0; --i) {
        const int x = i % width, y = i / width;
        room[i] = std::min(room[i], 1 + std::min(at(x + 1, y), at(x, y + 1)));
    }
    return room;
}

std::vector<Area> AreasOf(const Texture& picture) {
    const Texture colouring = PictureLayers::Colouring(picture, 0.2f);
    const std::vector<int> room = RoomAround(picture);
    const int width = picture.Width();
    std::vector<bool> seen(room.size());
    std::vector<Area> areas;
    for (int seed = 0; seed < std::ssize(room); ++seed) {
        if (seen[seed] || picture.Texels()[seed].a >= faintShading) continue;
        const std::vector<int> region = FloodFill::FindRegion(colouring.Texels(), width, seed, {});
        // Keeps the later seeds in this region from listing it again.
        for (int index : region) seen[index] = true;
        const int middle = std::ranges::max(region, {}, [&](int index) { return room[index]; });
        areas.push_back({region.size(), {middle % width, middle / width}, room[middle]});
    }
    // Stable, so areas of equal size stay in scan order and the group numbers do not change
    // between runs.
    std::ranges::stable_sort(areas, std::greater(), &Area::size);
    return areas;
}

}  // namespace

std::string PictureTemplateFor(const std::string& art) {
    const Texture picture = PictureLayers::LiftedOffPaper(*Sprite::Load("Art/ColourIt/" + art)->GetTexture());
    std::string groups, tapRegions;
    for (int group = 0; const Area& area : AreasOf(picture)) {
        const std::string point = fmt::format("[{}, {}]", area.middle.x, area.middle.y);
        groups += fmt::format("\n    - [{}]  # {}: {} texels", point, group, area.size);
        // Cramped areas get a larger target: with a room of 4 the radius is 14. From 9 upwards
        // none is added.
        if (area.room < easyToHit)
            tapRegions += fmt::format("\n  - {{use: ColourIt/TapRegion, group: {}, at: {}, radius: {}}}",
                                      group, point, 2 * area.room + 6);
        ++group;
    }
    return fmt::format("use: ColourIt/Picture\nart: {}\nColouringInDefinition:\n  regionGroups:{}{}{}", art,
                       groups, tapRegions.empty() ? "" : "\nchildren:", tapRegions);
}

}  // namespace Playtest
