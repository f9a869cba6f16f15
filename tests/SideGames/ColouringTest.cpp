/*
 * Tests the colouring game from single pixels up to the pictures in the content folder. The small
 * tests run the flood fill on pictures written as text and the layer functions on a few texels,
 * where the results can be worked out by hand. The larger ones fill each group of a real picture
 * from its first marker and look for pixels that two groups reach or that none does. Pixels are
 * addressed by x + y * width, and markers are turned into such indices for the region lookup.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <numeric>

#include "Engine/Assets/Content.h"
#include "Engine/Assets/Template.h"
#include "SideGames/ColourIt/ColouringInDefinition.h"
#include "SideGames/ColourIt/PictureLayers.h"
#include "Support/TestEngine.h"
#include "playtest/PictureRegions.h"

namespace {

using PictureLayers::outline;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr Texel white{255, 255, 255, 255}, paint{200, 100, 0, 255}, pureBlue{0, 0, 255, 255};

Texture RowOf(std::vector<Texel> texels) {
    Texture row(static_cast<int>(texels.size()), 1);
    std::ranges::copy(texels, row.EditTexels().begin());
    return row;
}

/// Fills a picture four pixels wide ('.' empty, '#' outline, 'p' paint, 'b' pure blue), marking it with '*'.
std::string Filled(std::string picture, int seed, const FloodFill::RegionLookup& lookup, bool undo) {
    std::vector<Texel> pixels;
    for (char c : picture)
        pixels.push_back(c == '#' ? outline : c == 'p' ? paint : c == 'b' ? pureBlue : Texel{});
    // An undo hands over the colour under the seed, and a plain fill hands over nothing. The marks
    // go into the by-value copy, so the caller's text is untouched.
    for (int index :
         FloodFill::FindRegion(pixels, 4, seed, lookup, undo ? std::optional(pixels[seed]) : std::nullopt))
        picture[index] = '*';
    return picture;
}

TEST(FloodFill, SpreadsThroughEmptyAndPaintedPixelsAndOnToTheRestOfAGroup) {
    // Each marker's index leads to the other markers of its group. In a picture of eight pixels 0
    // and 3 are the top corners, while 99 lies outside and must be passed over.
    const FloodFill::RegionLookup pair{{0, {3, 99}}, {3, {0, 99}}, {99, {0, 3}}};
    const struct {
        const char *what, *picture;
        // An index into the text, so 3 ends the first row and 4 begins the second. They are
        // neighbours in memory but not in the picture, which the wrapping cases rely on.
        int seed;
        FloodFill::RegionLookup lookup;
        // An undo starts from pure blue and spreads through paint of another colour too, but stops
        // at empty pixels, which a plain fill would take.
        bool undo;
        const char* filled;
    } cases[] = {
        {"no wrap to the next row",
         ".#.."
         ".#..",
         3,
         {},
         false,
         ".#**"
         ".#**"},
        {"no wrap to the row before",
         ".#.."
         ".#..",
         4,
         {},
         false,
         "*#.."
         "*#.."},
        {"no way through a corner",
         ".#.."
         "#...",
         0,
         {},
         false,
         "*#.."
         "#..."},
        {"an outline pixel alone",
         ".#.."
         ".#..",
         1,
         {},
         false,
         ".*.."
         ".#.."},
        {"paint is painted over",
         "pp.#"
         "p#.#",
         0,
         {},
         false,
         "***#"
         "*#*#"},
        {"unless it lacks red or green",
         "bbb#"
         "bbb#",
         0,
         {},
         false,
         "*bb#"
         "bbb#"},
        {"which an undo still takes",
         "bb.#"
         "bp.#",
         0,
         {},
         true,
         "**.#"
         "**.#"},
        {"a group, from beside its marker",
         ".#.."
         ".#..",
         4, pair, false,
         "*#**"
         "*#**"},
        {"a group, from its marker",
         ".#.."
         ".#..",
         0, pair, false,
         "*#**"
         "*#**"},
    };
    for (const auto& c : cases) EXPECT_EQ(Filled(c.picture, c.seed, c.lookup, c.undo), c.filled) << c.what;
}

TEST(FloodFill, OrdersAWholePictureFromTheTapOutwards) {
    // The farthest pixel is 2192 across and 11 down from the tap, a squared distance of 4804985.
    constexpr int width = 2200;  // wide enough for three digits of the sort
    std::vector<int> all(width * 20);
    std::iota(all.begin(), all.end(), 0);
    std::vector<int> region = all;
    FloodFill::SortByDistance(region, width, {7, 11});

    const auto squared = [](int i) {
        return (i % width - 7) * (i % width - 7) + (i / width - 11) * (i / width - 11);
    };
    EXPECT_TRUE(std::ranges::is_sorted(region, {}, squared));
    // Putting the indices back in order shows that none was lost or doubled, which the check on
    // distances alone would miss.
    std::ranges::sort(region);
    EXPECT_EQ(region, all);
}

TEST(PictureLayers, SplitAPictureIntoOutlinesAndShading) {
    // The colouring layer keeps the alpha of outlines and sets it to 0 elsewhere, leaving the
    // colour behind. In these rows a clear texel with red or green left is unpaintable, as {200,
    // 30, 0, 0} is, while {0, 0, 90, 0} can be painted.
    const struct {
        Texel drawn, shading, colouring;
        bool unpaintable;
    } cases[] = {
        {outline, {}, outline, false},
        {{}, {}, {}, false},
        {white, white, {255, 255, 255, 0}, true},
        {{0, 0, 90, 60}, {0, 0, 0, 60}, {0, 0, 90, 0}, false},
        {{200, 30, 0, 255}, {200, 30, 0, 0}, {200, 30, 0, 0}, true},
        {{30, 30, 30, 230}, {0, 0, 0, 230}, {30, 30, 30, 230}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PictureLayers::Shading(RowOf({c.drawn})).Texels()[0], c.shading);
        EXPECT_EQ(PictureLayers::Colouring(RowOf({c.drawn}), 0.2f).Texels()[0], c.colouring);
        EXPECT_EQ(FloodFill::IsUnpaintable(c.colouring), c.unpaintable);
    }
}

TEST(PictureLayers, ExportIsOpaqueAndTheLogoStaysInsideIt) {
    // An alpha of 51 is a fifth of 255, so black shading takes the paint from 200 and 100 to 160
    // and 80. Empty texels come out as opaque white.
    Texture image =
        PictureLayers::Flattened(RowOf({{}, paint, paint, {}}), RowOf({{}, {0, 0, 0, 51}, white, {}}));
    // The logo would cover x from 3 to 5 and y from -1 to 1, of which only the last texel is in
    // the image. There white falls to 204.
    PictureLayers::Stamp(image, Texture(3, 3, {0, 0, 0, 51}), {3, -1});
    EXPECT_THAT(image.Texels(), ElementsAre(white, Texel{160, 80, 0, 255}, white, Texel{204, 204, 204, 255}));
}

TEST(ColouringPicture, ADuplicateMarkerIsReportedAndKeepsItsFirstGroup) {
    TestEngine engine;
    const auto picture = engine.Load(R"(
        use: ColourIt/Picture
        art: Reef
        ColouringInDefinition: {regionGroups: [[[1, 1], [2.9, 0]], [[1.5, 1.5], [5, 0]]]})");
    const auto lookup = picture->Get<ColouringInDefinition>()->BuildRegionLookup();
    // Fractions are dropped, so [2.9, 0] is index 2 and [1.5, 1.5] falls on [1, 1], which is 1025
    // in a picture 1024 wide. The second group's 5 still leads to 1025, but 1025 leads only to 2.
    EXPECT_EQ(lookup, (FloodFill::RegionLookup{{1025, {2}}, {2, {1025}}, {5, {1025}}}));
    EXPECT_THAT(engine.TakeErrors(),
                ElementsAre(HasSubstr("duplicate region address 1025 to group index 1")));
}

/// Every region of a picture is a group, so a gap in a line shows as two groups that meet.
void ExpectNoLeakAndNoSpeck(const ColouringInDefinition& definition) {
    const Texture picture = definition.Picture(), colouring = PictureLayers::Colouring(picture, 0.2f);
    const FloodFill::RegionLookup lookup = definition.BuildRegionLookup();
    const int width = picture.Width();

    std::vector<int> groupAt(picture.Texels().size(), -1);
    for (int group = 0; group < std::ssize(definition.regionGroups); ++group) {
        // The other markers are reached through the lookup. A group without markers makes at()
        // throw.
        const Vec2i marker = definition.regionGroups[group].regionMarkers.at(0);
        for (int index :
             FloodFill::FindRegion(colouring.Texels(), width, marker.x + marker.y * width, lookup)) {
            // A pixel that the same group reaches again is no leak. FAIL returns from this
            // function only, so the caller's loop goes on to the next picture.
            if (groupAt[index] >= 0 && groupAt[index] != group)
                FAIL() << "group " << group << " leaks into group " << groupAt[index];
            groupAt[index] = group;
        }
    }
    std::vector<int> specks;
    // Pixels with an alpha of 100 or more are passed over, since lines are not meant to be filled.
    for (int i = 0; i < std::ssize(groupAt); ++i)
        if (groupAt[i] < 0 && picture.Texels()[i].a < 100) specks.push_back(i);
    // The message is built only on failure, when there are at least ten specks, so reading the
    // first is within bounds.
    EXPECT_LT(specks.size(), 10u) << "no group fills [" << specks[0] % width << ", " << specks[0] / width
                                  << "]";
}

TEST(ColouringPicture, NoShippedOneLeaksOrHasASpeckThatNoGroupFills) {
    TestEngine engine;
    const std::vector<std::string> paths = Content::List("ColourIt/Pictures", ".yaml");
    // Without this an empty list would pass with no picture checked.
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        ExpectNoLeakAndNoSpeck(*Template<ColouringInDefinition>::Load(path));
    }
}

TEST(ColouringPicture, TheTemplateThatPlaytestPrintsIsFitToShip) {
    TestEngine engine;
    const auto picture = engine.Load(Playtest::PictureTemplateFor("Owls"));
    ExpectNoLeakAndNoSpeck(*picture->Get<ColouringInDefinition>());
    // The check above looks only at the groups, so the tap regions need a test of their own.
    EXPECT_FALSE(picture->GetAllBelow<ColourInTapRegion>().empty());
}

}  // namespace
