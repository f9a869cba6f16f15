/*
 * Packs a save into gzip form with zlib and unpacks it again. Both directions give a
 * ConvertingStream a function that works on the whole data at once, and both functions share one
 * loop, differing in the zlib step, the flush mode and the size limit. Failures are thrown, and a
 * guard frees zlib's state on every way out.
 */
#include "Game/SaveData/CompressionProcessor.h"

#define ZLIB_CONST
#include <fmt/core.h>
#include <zlib.h>

#include <array>
#include <cstdint>
#include <stdexcept>

namespace Quorvant::SaveData {
namespace {

// Adding 16 asks zlib for the gzip header and trailer instead of its own: 15 + 16 = 31.
constexpr int gzipWindowBits = MAX_WBITS + 16;
constexpr int defaultMemoryLevel = 8;
using StreamGuard = std::unique_ptr<z_stream, int (*)(z_streamp)>;

[[noreturn]] void Fail(const z_stream& stream) {
    // inflate sets no message when it merely runs out of input, hence the second text.
    throw std::runtime_error(
        fmt::format("gzip failed: {}", stream.msg ? stream.msg : "the data ends too early"));
}

/// Runs `step` over all of `input` until it reports the end of the gzip member. Output beyond `limit` bytes
/// fails, so that a small file cannot swell to fill the memory.
std::string Pump(z_stream& stream, std::string_view input, int (*step)(z_streamp, int), int flush,
                 std::size_t limit = SIZE_MAX) {
    stream.next_in = reinterpret_cast<const Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());
    std::string output;
    std::array<char, 16 * 1024> buffer;
    for (int status = Z_OK; status != Z_STREAM_END;) {
        stream.next_out = reinterpret_cast<Bytef*>(buffer.data());
        stream.avail_out = buffer.size();
        status = step(&stream, flush);
        // Data cut short ends here too: once the input is used up, a step that makes no progress
        // returns Z_BUF_ERROR, so the loop cannot spin.
        if (status != Z_OK && status != Z_STREAM_END) Fail(stream);
        // If 6,000 of the 16,384 bytes are still free, 10,384 are appended.
        output.append(buffer.data(), buffer.size() - stream.avail_out);
        if (output.size() > limit) {
            throw std::runtime_error(
                fmt::format("it is too large: it unpacks to more than {} MB", limit / (1 << 20)));
        }
    }
    return output;
}

int ZlibLevel(CompressionLevel level) {
    if (level == CompressionLevel::Optimal) return Z_DEFAULT_COMPRESSION;
    return level == CompressionLevel::Fastest ? Z_BEST_SPEED : Z_NO_COMPRESSION;
}

std::string Compress(std::string_view input, CompressionLevel level) {
    z_stream stream{};
    const StreamGuard guard(&stream, deflateEnd);
    if (deflateInit2(&stream, ZlibLevel(level), Z_DEFLATED, gzipWindowBits, defaultMemoryLevel,
                     Z_DEFAULT_STRATEGY) != Z_OK) {
        Fail(stream);
    }
    // All the input is there from the start, so each step may ask to finish; deflate returns Z_OK
    // until the last output is out.
    return Pump(stream, input, deflate, Z_FINISH);
}

std::string Decompress(std::string_view input) {
    z_stream stream{};
    const StreamGuard guard(&stream, inflateEnd);
    if (inflateInit2(&stream, gzipWindowBits) != Z_OK) Fail(stream);
    return Pump(stream, input, inflate, Z_NO_FLUSH, largestProfileBytes);
}

}  // namespace

std::unique_ptr<Stream> CompressionProcessor::LoadData(Stream& input) const {
    return std::make_unique<ConvertingStream>(input, Decompress);
}

std::unique_ptr<Stream> CompressionProcessor::SaveData(Stream& output) const {
    // The level is copied, so the stream does not look back at this stage for it.
    return std::make_unique<ConvertingStream>(
        output, [level = compression](std::string_view bytes) { return Compress(bytes, level); });
}

}  // namespace Quorvant::SaveData
