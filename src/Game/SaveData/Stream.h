#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace Quorvant::SaveData {

/// More than any profile holds, by far: a whole game's progress is some ten kilobytes of JSON. A file, or
/// what a stage makes of it, that is larger than this is refused rather than read into memory.
inline constexpr std::size_t largestProfileBytes = 4 << 20;

/// Bytes on their way from or to the save file. A stream is either read or written, never both.
class Stream {
public:
    virtual ~Stream() = default;

    virtual std::string ReadToEnd() = 0;
    virtual void Write(std::string_view bytes) = 0;
    /// Passes on whatever was held back. Closing twice does nothing.
    virtual void Close() {}
};

/// The end of a chain of streams.
class MemoryStream : public Stream {
public:
    explicit MemoryStream(std::string bytes = {}) : bytes(std::move(bytes)) {}

    std::string ReadToEnd() override { return std::exchange(bytes, {}); }
    void Write(std::string_view more) override { bytes += more; }

private:
    std::string bytes;
};

/// Converts all that is read from another stream, or all that is written to it once this one is closed.
/// A profile is a few kilobytes, so it is converted in one piece.
class ConvertingStream : public Stream {
public:
    using Conversion = std::function<std::string(std::string_view)>;

    ConvertingStream(Stream& inner, Conversion convert) : inner(inner), convert(std::move(convert)) {}

    std::string ReadToEnd() override { return convert(inner.ReadToEnd()); }
    void Write(std::string_view bytes) override {
        pending += bytes;
        written = true;
    }
    void Close() override {
        if (std::exchange(written, false)) inner.Write(convert(std::exchange(pending, {})));
    }

private:
    Stream& inner;
    Conversion convert;
    std::string pending;
    bool written = false;
};

}  // namespace Quorvant::SaveData
