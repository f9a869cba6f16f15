#pragma once

#include <memory>
#include <string>
#include <unordered_map>

struct Mix_Chunk;

namespace Audio {

/// The loudspeaker: numbered channels that play sound files. A file is read when it is first played.
class SoundDevice {
public:
    static constexpr int channelCount = 48;

    /// The default device, or nothing (with a line in the log) when the machine has none.
    static std::unique_ptr<SoundDevice> Open();
    ~SoundDevice();

    /// Plays a file on a channel, in place of what that channel was playing.
    void Start(int channel, const std::string& path, bool loops, float volume);
    void SetVolume(int channel, float volume);
    void Stop(int channel);

private:
    struct FreeChunk {
        void operator()(Mix_Chunk* chunk) const;
    };

    SoundDevice() = default;
    Mix_Chunk* Load(const std::string& path);

    std::unordered_map<std::string, std::unique_ptr<Mix_Chunk, FreeChunk>> chunks;
};

}  // namespace Audio
