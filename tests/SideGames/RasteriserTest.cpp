/*
 * Draws small shapes with a `Rasteriser` and compares the texture with a picture written as text.
 * Drawing calls reach the texture only through `WriteTexture`, so each test that looks at the
 * texture writes it first, or shows that it is still blank without that.
 */
#include "SideGames/Scratchie/Rasteriser.h"

#include <gtest/gtest.h>

#include "Engine/Render/Texture.h"

namespace {

constexpr int width = 7, height = 5;

/// The texture's rows from the top, with '#' where it is opaque.
std::string Picture(const Texture& texture) {
    std::string rows;
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) rows += texture.GetPixel(x, y).a > 0 ? '#' : '.';
        // The bottom row gets no space after it, so a picture is five groups of seven characters
        // with single spaces between them.
        if (y > 0) rows += ' ';
    }
    return rows;
}

TEST(Rasteriser, FillsTrianglesWithTheirEdges) {
    // The cases are a filled triangle, one flattened to a line, one shrunk to a point, one wholly
    // above the texture and one wholly to its right. Height and width differ: what lies above is
    // dropped, while the triangle from x = 9 is pressed into the last column, x = 6, in its rows 1
    // and 2.
    const struct {
        Vec2i a, b, c;
        const char* picture;
    } cases[] = {
        {{0, 0}, {4, 0}, {0, 4}, "#...... ##..... ###.... ####... #####.."},
        {{0, 0}, {6, 2}, {6, 2}, "....... ....... ....### .#####. ###...."},
        {{2, 3}, {2, 3}, {2, 3}, "....... ..#.... ....... ....... ......."},
        {{0, 5}, {6, 9}, {3, 20}, "....... ....... ....... ....... ......."},
        {{9, 1}, {12, 1}, {9, 2}, "....... ....... ......# ......# ......."},
    };
    for (const auto& [a, b, c, picture] : cases) {
        const auto texture = std::make_shared<Texture>(width, height);
        Rasteriser rasteriser(texture);
        // An earlier triangle must leave nothing behind.
        rasteriser.DrawTriangle({0, 0}, {6, 0}, {6, 4}, Color::Clear());
        rasteriser.DrawTriangle(a, b, c, Color::White());
        rasteriser.WriteTexture();
        EXPECT_EQ(Picture(*texture), picture);
    }
}

TEST(Rasteriser, ShowsADiscOnlyOnceItIsWritten) {
    const auto texture = std::make_shared<Texture>(width, height);
    Rasteriser rasteriser(texture);
    rasteriser.DrawCircle({3, 2}, 2, Color::White());
    EXPECT_EQ(Picture(*texture).find('#'), std::string::npos);
    rasteriser.WriteTexture();
    EXPECT_EQ(Picture(*texture), "..###.. ..###.. .#####. ..###.. ..###..");
}

TEST(Rasteriser, ReportsAPixelBeyondTheEdgeAsItWasAskedFor) {
    Rasteriser rasteriser(std::make_shared<Texture>(width, height));
    std::vector<Vec2i> reported;
    rasteriser.PixelPainted.Connect([&](int x, int y) { reported.emplace_back(x, y); });
    rasteriser.SetPixel(-3, 40, Color::White());
    EXPECT_EQ(reported, std::vector{Vec2i(-3, 40)});
    // The signal gives the coordinates as asked, but the pixel painted is the nearest one inside:
    // (-3, 40) becomes (0, 4), which is index 28.
    EXPECT_EQ(rasteriser.Pixels()[(height - 1) * width], Color::White());
}

}  // namespace
