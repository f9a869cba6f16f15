#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "Engine/Audio/CueSheet.h"
#include "Engine/Audio/SoundDevice.h"

namespace Audio {

/// What stands behind the operations of `Audio.h` while it lives. It keeps its own account of what is
/// playing, by the engine's clock, so the game behaves the same with and without a device.
class Mixer {
public:
    /// `device` may be empty.
    explicit Mixer(std::unique_ptr<SoundDevice> device, std::string folder = SoundFolder());
    ~Mixer();

    /// The living mixer, if any.
    static Mixer* Current();

    /// Lets unscaled time pass: one-shots end and stopped sounds die away.
    void Update(float seconds);
    /// Silences all sound while the application is in the background, where frames still run and start more.
    void SetPaused(bool value);

    void Play(std::string_view cue);
    void Stop(std::string_view cue);
    bool IsPlaying(std::string_view cue);
    void StopCategory(std::string_view category);
    void SetCategoryVolume(std::string_view category, float volume);
    float CategoryVolume(std::string_view category);
    bool HasCue(std::string_view cue) const { return cues.contains(cue); }
    bool HasCategory(std::string_view category) const { return volumes.contains(category); }

private:
    struct Entry : Cue {
        int nextTake = 0;
    };
    /// What the device's channel of the same index is playing; free while `cue` is null.
    struct Voice {
        const Cue* cue = nullptr;
        float age = 0;
        float gain = 1;
        /// Seconds of the fade, once the voice has been stopped.
        float fadeOut = 0;

        bool IsPlaying(const Cue* wanted) const { return cue && cue == wanted && fadeOut == 0; }
    };

    Entry* FindCue(std::string_view name);
    float* FindVolume(std::string_view category);
    Voice& VoiceFor(const Cue& cue);
    int ChannelOf(const Voice& voice) const { return static_cast<int>(&voice - voices.data()); }
    float VolumeOf(const Voice& voice) const {
        return paused ? 0 : voice.gain * volumes.at(voice.cue->category);
    }
    void ApplyVolume(const Voice& voice);
    void ApplyVolumes();

    std::unique_ptr<SoundDevice> device;
    std::string folder;
    std::map<std::string, Entry, std::less<>> cues;
    std::map<std::string, float, std::less<>> volumes;
    std::array<Voice, SoundDevice::channelCount> voices;
    bool paused = false;
};

}  // namespace Audio
