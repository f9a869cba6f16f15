/*
 * Plays sound files on SDL_mixer's numbered channels. Open starts SDL's audio and the mixer, and
 * the destructor takes both down again. Start fetches its file through Load, which keeps the
 * decoded sound under its path until the device is destroyed.
 */
#include "Engine/Audio/SoundDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

#include "Engine/Audio/CueSheet.h"
#include "Platform/Log.h"

namespace Audio {

std::unique_ptr<SoundDevice> SoundDevice::Open() {
    constexpr int bufferSamples = 512;
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // No change of format is allowed: SDL then converts the finished mix, and loops keep their seams.
    if (!started || Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, 1, bufferSamples, nullptr, 0) != 0) {
        Log::Info("No sound device, so the game runs silent: {}", SDL_GetError());
        // SDL counts the starts of a subsystem, so only a start that succeeded is paired with a
        // quit.
        if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(channelCount);
    return std::unique_ptr<SoundDevice>(new SoundDevice);
}

SoundDevice::~SoundDevice() {
    // Freed by hand because members outlive this body, and the mixer must still be open when its
    // chunks go.
    chunks.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SoundDevice::Start(int channel, const std::string& path, bool loops, float volume) {
    Mix_Chunk* chunk = Load(path);
    if (!chunk) return;
    // Set before playing, so that the sound does not begin at the channel's previous volume.
    SetVolume(channel, volume);
    Mix_PlayChannel(channel, chunk, loops ? -1 : 0);
}

void SoundDevice::SetVolume(int channel, float volume) {
    Mix_Volume(channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
}

void SoundDevice::Stop(int channel) { Mix_HaltChannel(channel); }

void SoundDevice::FreeChunk::operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }

Mix_Chunk* SoundDevice::Load(const std::string& path) {
    // A failed load stays in the map as a null entry, so a bad file is logged once and not read
    // again.
    const auto [entry, isNew] = chunks.try_emplace(path);
    if (isNew) {
        entry->second.reset(Mix_LoadWAV(path.c_str()));
        if (!entry->second) Log::Error("{}: {}", path, Mix_GetError());
    }
    return entry->second.get();
}

}  // namespace Audio
