#pragma once

#include <memory>
#include <string_view>

#include "Engine/Core/Math.h"

class Texture;

/// Decodes the pictures of an Ogg Theora clip, first to last.
class VideoDecoder {
public:
    /// The bytes must outlive the decoder. Raises a `Failure` when they hold no Theora stream.
    explicit VideoDecoder(std::string_view bytes);
    ~VideoDecoder();

    Vec2i Size() const;
    float FramesPerSecond() const;

    /// Moves on to the next picture; false at the end of the clip.
    bool Advance();
    /// Writes the current picture into a texture of the same size.
    void CopyTo(Texture& texture) const;

private:
    struct Stream;
    std::unique_ptr<Stream> stream;
};
