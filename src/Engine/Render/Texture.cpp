/*
 * Holds a picture as rows of texels from the bottom left, and converts it to and from image files
 * through SDL surfaces, whose rows run the other way. Writes to single pixels or whole pictures go
 * through EditRows, which checks the range and widens the span of changed rows. Decode and
 * EncodePng turn the rows over as they copy them.
 */
#include "Engine/Render/Texture.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_FreeRW)>;

// Takes ownership of a surface fresh from SDL, turning a null into an exception with SDL's own
// message.
Surface Own(SDL_Surface* surface) {
    if (!surface) throw std::runtime_error(SDL_GetError());
    return {surface, SDL_FreeSurface};
}

/// Surfaces start at the top, textures at the bottom.
Texel* RowFromBottom(SDL_Surface& surface, int y) {
    // The pitch counts bytes and may include padding, so the step is made on a char pointer before
    // the cast.
    return reinterpret_cast<Texel*>(static_cast<char*>(surface.pixels) + (surface.h - 1 - y) * surface.pitch);
}

// Makes an SDL stream whose writes are appended to `bytes`. It keeps a pointer to the string,
// which must therefore outlive the stream.
Stream AppendingTo(std::string& bytes) {
    Stream stream(SDL_AllocRW(), SDL_FreeRW);
    if (!stream) throw std::runtime_error(SDL_GetError());
    stream->hidden.unknown.data1 = &bytes;
    stream->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)
            ->append(static_cast<const char*>(data), size * count);
        // SDL expects the number of objects written, not of bytes.
        return count;
    };
    return stream;
}

std::uint8_t ToByte(float channel) {
    // Adding a half rounds to the nearest: 0.5 gives 127.5 + 0.5 = 128. NaN fails the comparison
    // and becomes 0.
    return channel > 0 ? static_cast<std::uint8_t>(std::min(channel, 1.0f) * 255 + 0.5f) : 0;
}

}  // namespace

Texel Texel::From(const Color& color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

Texture::Texture(int width, int height, Texel fill)
    : width(width), height(height), memory(nullptr, std::free) {
    if (std::min(width, height) < 1 || std::max(width, height) > maxSide)
        throw std::invalid_argument(fmt::format("a texture cannot be {} x {}", width, height));
    // Fresh pages from calloc stay untouched until they are written. For a backdrop, touching them all here
    // would take longer than the threads take to rasterise it.
    const size_t count = width * height;
    memory.reset(std::calloc(count, sizeof(Texel)));
    if (!memory) throw std::bad_alloc();
    texels = {static_cast<Texel*>(memory.get()), count};
    // The memory is already zero, so the default fill is skipped, which leaves the pages
    // untouched.
    if (fill != Texel{}) std::ranges::fill(texels, fill);
}

// Delegating gives the copy memory and an `identity` of its own.
Texture::Texture(const Texture& other) : Texture(other.width, other.height) {
    std::ranges::copy(other.texels, texels.begin());
}

Color Texture::GetPixel(int x, int y) const {
    return texels[std::clamp(x, 0, width - 1) + std::clamp(y, 0, height - 1) * width].ToColor();
}

void Texture::SetPixel(int x, int y, const Color& color) {
    // The bounds are tested first because EditRows throws on a row outside the texture. Just the
    // one row is marked as changed.
    if (x >= 0 && x < width && y >= 0 && y < height) EditRows(y, 1)[x] = Texel::From(color);
}

std::vector<Color> Texture::GetPixels() const {
    std::vector<Color> colors(texels.size());
    std::transform(texels.begin(), texels.end(), colors.begin(), [](Texel texel) { return texel.ToColor(); });
    return colors;
}

void Texture::SetPixels(std::span<const Color> colors) {
    if (colors.size() != texels.size())
        throw std::invalid_argument(
            fmt::format("{} pixels do not fill a {} x {} texture", colors.size(), width, height));
    std::transform(colors.begin(), colors.end(), EditTexels().begin(),
                   [](const Color& color) { return Texel::From(color); });
}

std::span<Texel> Texture::EditRows(int first, int count) {
    // Subtracting `first` from the height, rather than adding it to `count`, keeps large arguments
    // from overflowing.
    if (first < 0 || count < 0 || count > height - first)
        throw std::out_of_range(
            fmt::format("{} rows from row {} are outside a texture of {}", count, first, height));
    // Equal ends mean that nothing is marked. Otherwise the span grows to cover both edits: row 10
    // and then row 40 give 10 to 41, including the rows between.
    changedBegin = changedBegin == changedEnd ? first : std::min(changedBegin, first);
    changedEnd = std::max(changedEnd, first + count);
    return texels.subspan(first * width, count * width);
}

std::string Texture::EncodePng() const {
    // RGBA32 means the bytes r, g, b, a in memory on either byte order, which is the layout of
    // Texel.
    const Surface surface = Own(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    for (int y = 0; y < height; ++y) std::copy_n(&texels[y * width], width, RowFromBottom(*surface, y));
    std::string bytes;
    // The 0 leaves the stream to its unique_ptr, which lives until the call has returned.
    if (IMG_SavePNG_RW(surface.get(), AppendingTo(bytes).get(), 0) != 0)
        throw std::runtime_error(SDL_GetError());
    return bytes;
}

std::shared_ptr<Texture> Texture::Decode(std::string_view bytes) {
    // The 1 has SDL_image free the memory stream, whether or not it can read the picture.
    Surface surface = Own(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
    // Other layouts, such as palettes or 24 bits, would not fit the row copy below.
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface = Own(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    auto texture = std::make_shared<Texture>(surface->w, surface->h);
    for (int y = 0; y < surface->h; ++y)
        std::copy_n(RowFromBottom(*surface, y), surface->w, &texture->texels[y * surface->w]);
    return texture;
}
