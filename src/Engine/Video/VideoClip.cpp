/*
 * Loads a clip's bytes and builds a temporary decoder over them, so that a bad file fails on
 * loading, with its path in the message.
 */
#include "Engine/Video/VideoClip.h"

#include "Engine/Assets/Content.h"
#include "Engine/Core/Failure.h"
#include "Engine/Video/VideoDecoder.h"

std::shared_ptr<VideoClip> VideoClip::Load(const std::string& path) {
    auto clip = std::make_shared<VideoClip>();
    clip->bytes = Content::ReadFile(path, ".ogv");
    try {
        const VideoDecoder readsTheHeaders(clip->bytes);
    } catch (const Failure& failure) {
        Fail("{}.ogv: {}", path, failure.what());
    }
    return clip;
}
