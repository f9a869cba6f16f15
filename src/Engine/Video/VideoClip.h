#pragma once

#include "Engine/Assets/Asset.h"

/// A silent Ogg Theora file (".ogv"), held in memory undecoded.
class VideoClip : public Asset {
public:
    /// Fails when the file is missing or is not such a clip.
    static std::shared_ptr<VideoClip> Load(const std::string& path);

    std::string_view Bytes() const { return bytes; }

private:
    std::string bytes;
};
