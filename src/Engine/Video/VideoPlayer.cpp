/*
 * Plays a clip by decoding pictures at its own rate against real time into one texture. `Play`
 * prepares the decoder and texture, and `OnFrame` does nothing until then.
 */
#include "Engine/Video/VideoPlayer.h"

#include "Engine/Assets/Schema.h"
#include "Engine/Core/Time.h"
#include "Engine/Render/Texture.h"
#include "Engine/UI/RawImage.h"

REGISTER_COMPONENT(VideoPlayer);

void VideoPlayer::Play(AssetRef<VideoClip> value) {
    Stop();
    clip = std::move(value);
    Rewind();
    picturesOwed = 0;
    picture = std::make_shared<Texture>(decoder->Size().x, decoder->Size().y);
    decoder->CopyTo(*picture);
    Get<RawImage>()->SetTexture(picture);
}

void VideoPlayer::OnLoaded() {
    if (!Get<RawImage>()) Fail("a VideoPlayer needs a RawImage on its object");
}

void VideoPlayer::OnFrame() {
    if (!IsPlaying()) return;
    picturesOwed += Time::RealDelta() * decoder->FramesPerSecond();
    if (picturesOwed < 1) return;
    // At 2.5 owed, two pictures are decoded, the last is copied and 0.5 carries over.
    for (; picturesOwed >= 1; --picturesOwed) {
        if (!decoder->Advance()) Rewind();
    }
    decoder->CopyTo(*picture);
}

void VideoPlayer::Rewind() {
    // A decoder only runs forwards, so looping takes a new one, advanced at once to hold the first
    // picture.
    decoder = std::make_unique<VideoDecoder>(clip->Bytes());
    decoder->Advance();
}
