/*
 * Paints shapes into a pixel array in memory, which reaches the texture only through WriteTexture.
 * Triangles go through ScanLine, which records each row's extent, and triangles and circles alike
 * end in SetPixel, which raises the signal.
 */
#include "SideGames/Scratchie/Rasteriser.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "Engine/Render/Texture.h"

Rasteriser::Rasteriser(std::shared_ptr<Texture> target)
    : texture(std::move(target)), pixels(texture->GetPixels()), contourX(texture->Height()) {}

void Rasteriser::SetPixel(int x, int y, const Color& color) {
    const int width = texture->Width();
    pixels[Clamp(x, 0, width - 1) + width * Clamp(y, 0, texture->Height() - 1)] = color;
    PixelPainted.Raise(x, y);
}

// Steps along the longer axis and carries the shorter one as an error term. From (0, 0) to (4, 2)
// it visits (0, 0), (1, 0), (2, 1), (3, 1) and (4, 2).
void Rasteriser::ScanLine(Vec2i p1, Vec2i p2) {
    const Vec2i extent = glm::abs(p2 - p1), diagonal = glm::sign(p2 - p1);
    const Vec2i straight = extent.x < extent.y ? Vec2i(0, diagonal.y) : Vec2i(diagonal.x, 0);
    const auto [shortest, longest] = std::minmax(extent.x, extent.y);

    Vec2i point = p1;
    for (int step = 0, numerator = shortest / 2; step <= longest; ++step) {
        if (point.y >= 0 && point.y < std::ssize(contourX)) {
            auto& [left, right] = contourX[point.y];
            left = std::min(left, point.x);
            right = std::max(right, point.x);
        }
        numerator += shortest;
        const bool turns = numerator >= longest;
        if (turns) numerator -= longest;
        point += turns ? diagonal : straight;
    }
}

void Rasteriser::DrawTriangle(Vec2i p0, Vec2i p1, Vec2i p2, const Color& color) {
    // The reversed limits leave a row that no edge touches with an empty loop below.
    std::ranges::fill(contourX, std::array{INT_MAX, INT_MIN});
    ScanLine(p0, p1);
    ScanLine(p1, p2);
    ScanLine(p2, p0);
    for (int y = 0; y < std::ssize(contourX); ++y)
        for (int x = contourX[y][0]; x <= contourX[y][1]; ++x) SetPixel(x, y, color);
}

// Fills column by column: with r = 5, column 3 reaches up to 4. Mirrored offsets coincide on the
// axes, so those pixels are reported more than once.
void Rasteriser::DrawCircle(Vec2i centre, int r, const Color& color) {
    for (int i = 0; i <= r; ++i) {
        const int height = static_cast<int>(std::ceil(std::sqrt(r * r - i * i)));
        for (int j = 0; j <= height; ++j)
            for (Vec2i offset : {Vec2i(i, j), Vec2i(-i, j), Vec2i(i, -j), Vec2i(-i, -j)})
                SetPixel(centre.x + offset.x, centre.y + offset.y, color);
    }
}

void Rasteriser::Clear(const Color& color) { std::ranges::fill(pixels, color); }

void Rasteriser::WriteTexture() { texture->SetPixels(pixels); }
