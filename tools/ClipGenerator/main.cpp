// Makes the cross-promotion's clip: an actor that hops across a backdrop, in a loop.
//     cd content && ../build/release/makeclip Art/Promo/Pond.svg Art/Promo/Frog.svg Video/Morvik.ogv

#include <SDL_image.h>
#include <fmt/core.h>
#include <theora/theoraenc.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <stdexcept>
#include <vector>

#include "Platform/Files.h"

namespace {

using Picture = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

constexpr int framesPerSecond = 30;
constexpr int framesPerHop = 30;
/// The first hop starts and the last one ends just outside the picture.
constexpr int hops = 4;
constexpr float groundShare = 0.8f, hopHeightShare = 0.36f;  // of the picture's height
constexpr float crouchShare = 0.4f;                          // of a hop's time

// Both pictures become 32-bit RGBA, because the linear stretch in Compose needs its source and
// target in one format. The surface as loaded is freed on return.
Picture Load(const char* path) {
    const Picture loaded(IMG_Load(path), SDL_FreeSurface);
    if (!loaded) throw std::runtime_error(fmt::format("{}: {}", path, IMG_GetError()));
    return {SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface};
}

Picture Compose(SDL_Surface& backdrop, SDL_Surface& actor, int frame) {
    // Frame 42 is the second hop at time 0.4: the crouch has just ended and flight is still 0.
    // Over the rest of the hop flight grows towards 1.
    const float time = static_cast<float>(frame % framesPerHop) / framesPerHop;
    const float flight = std::max(0.0f, (time - crouchShare) / (1 - crouchShare));
    const float squash =
        time < crouchShare ? 0.2f * std::sin(time / crouchShare * std::numbers::pi_v<float>) : 0;
    // The integer division counts the finished hops. The actor's centre starts at 0.5 - 2 * 0.31 =
    // -0.12 of the width, moves on by 0.31 in a hop and stands still during the crouch.
    const float x = backdrop.w * (0.5f + (frame / framesPerHop + flight - hops / 2.0f) * 0.31f);
    // The parabola is 0 at both ends of the flight and 1 in its middle, where the feet are at 0.8
    // - 0.36 = 0.44 of the height.
    const float y = backdrop.h * (groundShare - hopHeightShare * 4 * flight * (1 - flight));

    Picture squashed(SDL_CreateRGBSurfaceWithFormat(0, actor.w * (1 + squash), actor.h * (1 - squash), 32,
                                                    SDL_PIXELFORMAT_RGBA32),
                     SDL_FreeSurface);
    SDL_SoftStretchLinear(&actor, nullptr, squashed.get(), nullptr);
    Picture picture(SDL_DuplicateSurface(&backdrop), SDL_FreeSurface);
    // Placing the actor by its stretched size keeps the feet on the ground while a squash of 0.2
    // makes it 1.2 times as wide and 0.8 times as high.
    SDL_Rect place{static_cast<int>(x) - squashed->w / 2, static_cast<int>(y) - squashed->h, 0, 0};
    SDL_BlitSurface(squashed.get(), nullptr, picture.get(), &place);
    return picture;
}

// Encodes pictures as Theora and gathers the Ogg pages in memory. The constructor already writes
// the headers, so pictures can follow at once. They must have the size given there, and the final
// one must be added with `last` set, which ends the stream.
class ClipWriter {
public:
    ClipWriter(int width, int height) {
        th_info info;
        th_info_init(&info);
        info.frame_width = info.pic_width = width;
        info.frame_height = info.pic_height = height;
        info.fps_numerator = framesPerSecond;
        info.fps_denominator = 1;
        info.pixel_fmt = TH_PF_420;
        info.quality = 50;
        encoder.reset(th_encode_alloc(&info));
        if (!encoder) throw std::runtime_error("The backdrop's sides must be multiples of 16");

        ogg_stream_init(&stream, 1);
        th_comment comment;
        th_comment_init(&comment);
        for (ogg_packet packet; th_encode_flushheader(encoder.get(), &comment, &packet) > 0;) Append(packet);
    }
    ~ClipWriter() { ogg_stream_clear(&stream); }

    void Add(const SDL_Surface& picture, bool last) {
        const int width = picture.w, height = picture.h, area = width * height;
        // One full plane of brightness and two colour planes of a quarter each: for 320 by 160 the
        // area is 51200, the colours start at 51200 and 64000, and the whole takes 76800 bytes.
        std::vector<unsigned char> yuv(area * 3 / 2);
        SDL_SetYUVConversionMode(SDL_YUV_CONVERSION_BT601);
        SDL_ConvertPixels(width, height, picture.format->format, picture.pixels, picture.pitch,
                          SDL_PIXELFORMAT_IYUV, yuv.data(), width);
        th_ycbcr_buffer planes = {{width, height, width, &yuv[0]},
                                  {width / 2, height / 2, width / 2, &yuv[area]},
                                  {width / 2, height / 2, width / 2, &yuv[area * 5 / 4]}};
        th_encode_ycbcr_in(encoder.get(), planes);
        for (ogg_packet packet; th_encode_packetout(encoder.get(), last, &packet) > 0;) Append(packet);
    }

    const std::string& Bytes() const { return bytes; }

private:
    void Append(ogg_packet& packet) {
        ogg_stream_packetin(&stream, &packet);
        // Flushing after each packet forces out a page that is not yet full, so nothing is left
        // waiting in the stream when Bytes is read.
        for (ogg_page page; ogg_stream_flush(&stream, &page);) {
            bytes.append(page.header, page.header + page.header_len)
                .append(page.body, page.body + page.body_len);
        }
    }

    std::unique_ptr<th_enc_ctx, void (*)(th_enc_ctx*)> encoder{nullptr, th_encode_free};
    ogg_stream_state stream;
    std::string bytes;
};

}  // namespace

int main(int count, char** arguments) try {
    if (count != 4) throw std::runtime_error("Usage: makeclip BACKDROP.svg ACTOR.svg CLIP.ogv");
    const Picture backdrop = Load(arguments[1]), actor = Load(arguments[2]);
    ClipWriter clip(backdrop->w, backdrop->h);
    constexpr int frames = hops * framesPerHop;
    for (int frame = 0; frame < frames; ++frame)
        clip.Add(*Compose(*backdrop, *actor, frame), frame == frames - 1);
    // The target is replaced only after the last frame is encoded, so an earlier error leaves it
    // as it was.
    Platform::Files::Replace(arguments[3], clip.Bytes());
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
