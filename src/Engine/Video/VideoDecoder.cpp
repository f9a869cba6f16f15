/*
 * Reads Ogg packets from memory with libogg and decodes them with libtheora. The constructor
 * consumes the header packets and leaves the first picture's packet waiting, so `Advance` must run
 * once before `CopyTo` has a picture to write. Each `Advance` uses up one packet, while `CopyTo`
 * converts the current picture and can be repeated.
 */
#include "Engine/Video/VideoDecoder.h"

#include <theora/theoradec.h>

#include <cstring>
#include <utility>

#include "Engine/Core/Failure.h"
#include "Engine/Render/Texture.h"

namespace {

constexpr unsigned largestSide = 4096;

/// The packets of the first stream in an Ogg file.
class PacketReader {
public:
    explicit PacketReader(std::string_view bytes) : unread(bytes) {
        ogg_sync_init(&sync);
        // The serial number 0 only holds the place until the first page supplies the real one.
        ogg_stream_init(&stream, 0);
    }
    ~PacketReader() {
        ogg_stream_clear(&stream);
        ogg_sync_clear(&sync);
    }
    // A copy would share libogg's buffers, and both destructors would free them.
    PacketReader(const PacketReader&) = delete;

    /// False at the end. The packet stays the next one until it is dropped.
    bool Peek(ogg_packet& packet) {
        // A packet can span several pages, so pages are added until a whole one is ready.
        for (ogg_page page; ogg_stream_packetpeek(&stream, &packet) != 1;) {
            if (!NextPage(page)) return false;
            // `ogg_stream_pagein` refuses pages with another serial number, which is how other
            // streams in the file are skipped. The reset also discards buffered data, so it must
            // happen only once.
            if (!std::exchange(started, true)) ogg_stream_reset_serialno(&stream, ogg_page_serialno(&page));
            ogg_stream_pagein(&stream, &page);
        }
        return true;
    }
    void Drop() { ogg_stream_packetout(&stream, nullptr); }

private:
    bool NextPage(ogg_page& page) {
        while (ogg_sync_pageout(&sync, &page) != 1) {
            if (unread.empty()) return false;
            const std::string_view block = unread.substr(0, 4096);
            // libogg owns this buffer. `ogg_sync_wrote` must then report the exact number of bytes
            // copied, which is less than 4096 for the last block.
            std::memcpy(ogg_sync_buffer(&sync, block.size()), block.data(), block.size());
            ogg_sync_wrote(&sync, block.size());
            unread.remove_prefix(block.size());
        }
        return true;
    }

    std::string_view unread;
    ogg_sync_state sync;
    ogg_stream_state stream;
    bool started = false;
};

struct Headers {
    Headers() {
        th_info_init(&info);
        th_comment_init(&comment);
    }
    ~Headers() {
        th_setup_free(setup);
        th_comment_clear(&comment);
        th_info_clear(&info);
    }

    th_info info;
    th_comment comment;
    th_setup_info* setup = nullptr;
};

}  // namespace

struct VideoDecoder::Stream {
    explicit Stream(std::string_view bytes) : packets(bytes) {}

    PacketReader packets;
    Headers headers;
    std::unique_ptr<th_dec_ctx, void (*)(th_dec_ctx*)> decoder{nullptr, th_decode_free};
};

VideoDecoder::VideoDecoder(std::string_view bytes) : stream(std::make_unique<Stream>(bytes)) {
    auto& [info, comment, setup] = stream->headers;
    ogg_packet packet;
    // The result is positive for a header, zero at the first picture and negative on an error.
    // Because the packet is only peeked at, that first picture stays in place for `Advance`.
    while (stream->packets.Peek(packet) && th_decode_headerin(&info, &comment, &setup, &packet) > 0) {
        stream->packets.Drop();
    }
    // Checked before `th_decode_alloc`, which sizes its buffers by these numbers.
    if (info.frame_width > largestSide || info.frame_height > largestSide)
        Fail("the clip's pictures are too large");
    // Gives null when no setup header was read, so empty input and other formats end in the
    // failure below.
    stream->decoder.reset(th_decode_alloc(&info, setup));
    if (!stream->decoder) Fail("this is not an Ogg Theora clip");
}

VideoDecoder::~VideoDecoder() = default;

Vec2i VideoDecoder::Size() const {
    // This is the visible part; the coded frame around it has sides in multiples of 16.
    return Vec2i(stream->headers.info.pic_width, stream->headers.info.pic_height);
}

float VideoDecoder::FramesPerSecond() const {
    return static_cast<float>(stream->headers.info.fps_numerator) / stream->headers.info.fps_denominator;
}

bool VideoDecoder::Advance() {
    ogg_packet packet;
    if (!stream->packets.Peek(packet)) return false;
    // A damaged packet leaves the previous picture standing.
    th_decode_packetin(stream->decoder.get(), &packet, nullptr);
    // Dropped only after decoding, since the packet points into the stream's own memory.
    stream->packets.Drop();
    return true;
}

void VideoDecoder::CopyTo(Texture& texture) const {
    // The loop below writes exactly this many texels and checks no other bound.
    if (Vec2i(texture.Width(), texture.Height()) != Size()) Fail("The texture is not the size of the clip");
    const th_info& info = stream->headers.info;
    th_ycbcr_buffer planes;
    th_decode_ycbcr_out(stream->decoder.get(), planes);
    if (!planes[0].data) return;

    // 4:2:0 halves the colour planes both ways and 4:2:2 only across. With a shift of 1, columns 6
    // and 7 share colour sample 3.
    const int chromaShiftX = info.pixel_fmt == TH_PF_444 ? 0 : 1;
    const int chromaShiftY = info.pixel_fmt == TH_PF_420 ? 1 : 0;
    // Adding 128 rounds to nearest before the shift. A luma of 235 without colour gives 298 * 219
    // = 65262, which becomes 255; results beyond a byte are clamped.
    const auto toByte = [](int scaled) { return static_cast<uint8_t>(Clamp((scaled + 128) >> 8, 0, 255)); };
    Texel* out = texture.EditTexels().data();
    // Rows are written from the bottom of the picture up. `y` is signed because it reaches -1 when
    // `pic_y` is 0, where an unsigned count would wrap and never end.
    for (int y = info.pic_y + info.pic_height - 1; y >= static_cast<int>(info.pic_y); --y) {
        const uint8_t* lumas = planes[0].data + y * planes[0].stride;
        const uint8_t* blues = planes[1].data + (y >> chromaShiftY) * planes[1].stride;
        const uint8_t* reds = planes[2].data + (y >> chromaShiftY) * planes[2].stride;
        for (unsigned x = info.pic_x; x < info.pic_x + info.pic_width; ++x) {
            // ITU-R BT.601 in 8.8 fixed point.
            const int luma = 298 * (lumas[x] - 16);
            const int blue = blues[x >> chromaShiftX] - 128, red = reds[x >> chromaShiftX] - 128;
            *out++ = {toByte(luma + 409 * red), toByte(luma - 100 * blue - 208 * red),
                      toByte(luma + 516 * blue), 255};
        }
    }
}
