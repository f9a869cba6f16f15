#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Video/VideoClip.h"
#include "Engine/Video/VideoDecoder.h"

/// Plays a clip over and over, in real time, on the `RawImage` of its object. Disabling it stops it.
class VideoPlayer : public Component {
public:
    /// Starts from the clip's first picture.
    void Play(AssetRef<VideoClip> value);
    void Stop() { decoder.reset(); }
    bool IsPlaying() const { return decoder != nullptr; }

private:
    void OnLoaded() override;
    void OnFrame() override;
    void OnDisable() override { Stop(); }
    void Rewind();

    AssetRef<VideoClip> clip;
    std::unique_ptr<VideoDecoder> decoder;
    std::shared_ptr<Texture> picture;
    float picturesOwed = 0;
};
