/*
 * Plays cues on a fixed set of voices, each tied to the device channel of the same index. Starting
 * a cue claims a voice; stopping it only sets a fade, which `Update` carries out before freeing
 * the voice. Ages, fades and the choice of voice are worked out here and the device is merely
 * told, so results do not depend on having one. Voices point into the cue map, whose entries stay
 * put after construction.
 */
#include "Engine/Audio/Mixer.h"

#include <algorithm>

#include "Platform/Log.h"

namespace Audio {
namespace {

Mixer* current = nullptr;

/// Even a stop "at once" takes this long, because a wave that is cut off clicks.
constexpr float shortestFade = 0.05f;
/// More copies of one cue than this only add up to noise.
constexpr int maxCopies = 4;

bool IsBlank(std::string_view name) { return name.find_first_not_of(" \t") == name.npos; }

}  // namespace

Mixer::Mixer(std::unique_ptr<SoundDevice> device, std::string folder)
    : device(std::move(device)), folder(std::move(folder)) {
    for (const Cue& cue : ReadCueSheet(this->folder)) {
        // The first of two cues with one name is kept.
        cues.emplace(cue.name, Entry{cue});
        volumes.emplace(cue.category, 1.0f);
    }
    current = this;
}

Mixer::~Mixer() {
    // A newer mixer may have taken over, and must then stay current.
    if (current == this) current = nullptr;
}

Mixer* Mixer::Current() { return current; }

void Mixer::Update(float seconds) {
    for (Voice& voice : voices) {
        if (!voice.cue) continue;
        voice.age += seconds;
        if (voice.fadeOut > 0) {
            // Falls evenly from full gain: with a fade of 0.5 s, a frame of 0.1 s takes off 0.2.
            // Clamping makes the gain exactly 0 at the end, which the tests below rely on.
            voice.gain = std::max(0.0f, voice.gain - seconds / voice.fadeOut);
            ApplyVolume(voice);
        }
        // Must come before the voice is reset, which puts its gain back to 1. A one-shot that
        // reaches its end is freed without stopping the channel.
        if (voice.gain == 0 && device) device->Stop(ChannelOf(voice));
        if (voice.gain == 0 || (!voice.cue->loops && voice.age >= voice.cue->seconds)) voice = {};
    }
}

void Mixer::SetPaused(bool value) {
    paused = value;
    ApplyVolumes();
}

void Mixer::Play(std::string_view name) {
    Entry* cue = FindCue(name);
    if (!cue) return;
    // Copies that start in one frame would line up exactly, and only be louder.
    const auto makesItNeedless = [&](const Voice& voice) {
        // An age of 0 means started since the last update. A voice that is fading out does not
        // count as playing, so a stopped loop can be started again at once.
        return voice.IsPlaying(cue) && (cue->loops || voice.age == 0);
    };
    if (std::any_of(voices.begin(), voices.end(), makesItNeedless)) return;
    if (cue->category == musicCategory) {
        // Music already fading is left alone by `Stop`, so its fade is not restarted.
        for (const Voice& voice : voices)
            if (voice.cue && voice.cue->category == musicCategory) Stop(voice.cue->name);
    }

    Voice& voice = VoiceFor(*cue);
    voice = {cue};
    if (device) {
        device->Start(ChannelOf(voice), folder + cue->FileName(cue->nextTake), cue->loops, VolumeOf(voice));
    }
    // Advances without a device too. Three takes go 0, 1, 2 and back to 0.
    cue->nextTake = (cue->nextTake + 1) % cue->takes;
}

void Mixer::Stop(std::string_view name) {
    const Cue* cue = FindCue(name);
    for (Voice& voice : voices) {
        // For an unknown cue the pointer is null and matches no voice, so it is not dereferenced
        // here.
        if (voice.IsPlaying(cue)) voice.fadeOut = std::max(cue->fadeOut, shortestFade);
    }
}

bool Mixer::IsPlaying(std::string_view name) {
    const Cue* cue = FindCue(name);
    return std::any_of(voices.begin(), voices.end(),
                       [&](const Voice& voice) { return voice.IsPlaying(cue); });
}

void Mixer::StopCategory(std::string_view category) {
    if (!FindVolume(category)) return;
    for (Voice& voice : voices) {
        // Also hastens voices that are already fading: one at gain 0.4 is silent after 0.02 s.
        if (voice.cue && voice.cue->category == category) voice.fadeOut = shortestFade;
    }
}

void Mixer::SetCategoryVolume(std::string_view category, float volume) {
    float* stored = FindVolume(category);
    if (!stored) return;
    *stored = std::clamp(volume, 0.0f, 1.0f);
    ApplyVolumes();
}

float Mixer::CategoryVolume(std::string_view category) {
    const float* stored = FindVolume(category);
    return stored ? *stored : 0;
}

Mixer::Entry* Mixer::FindCue(std::string_view name) {
    if (const auto found = cues.find(name); found != cues.end()) return &found->second;
    if (!IsBlank(name)) Log::Error("Unknown sound cue '{}'", name);
    return nullptr;
}

float* Mixer::FindVolume(std::string_view category) {
    if (const auto found = volumes.find(category); found != volumes.end()) return &found->second;
    if (!IsBlank(category)) Log::Error("Unknown sound category '{}'", category);
    return nullptr;
}

Mixer::Voice& Mixer::VoiceFor(const Cue& cue) {
    const auto isCopy = [&](const Voice& voice) { return voice.cue == &cue; };
    // Fading copies count as well, since they still occupy voices.
    const bool crowded = std::count_if(voices.begin(), voices.end(), isCopy) >= maxCopies;
    // A free voice, or else the one that is missed least: the oldest copy or one-shot.
    const auto spareness = [&](const Voice& voice) {
        // At the limit only a copy may be replaced, the oldest first, even if other voices are
        // free. That keeps a cue from exceeding the limit.
        if (crowded) return std::pair(int{isCopy(voice)}, voice.age);
        // Rank decides before age: free voices are 2, one-shots 1 and loops 0. A one-shot aged 0.3
        // s gives way before a loop aged 60 s, and a loop is cut only when every voice holds one.
        return std::pair(!voice.cue ? 2 : int{!voice.cue->loops}, voice.age);
    };
    return *std::max_element(voices.begin(), voices.end(),
                             [&](const Voice& a, const Voice& b) { return spareness(a) < spareness(b); });
}

void Mixer::ApplyVolume(const Voice& voice) {
    if (device) device->SetVolume(ChannelOf(voice), VolumeOf(voice));
}

void Mixer::ApplyVolumes() {
    for (const Voice& voice : voices) {
        // Free voices must be skipped, because working out a volume reads the cue's category.
        if (voice.cue) ApplyVolume(voice);
    }
}

}  // namespace Audio
