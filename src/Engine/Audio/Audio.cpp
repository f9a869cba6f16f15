/*
 * Forwards each call to the living mixer, looked up anew every time, so callers hold no pointer to
 * it and may call before it exists or after it is gone. Queries then answer false or 0, and
 * commands do nothing.
 */
#include "Engine/Audio/Audio.h"

#include "Engine/Audio/Mixer.h"

namespace Audio {

bool IsRunning() { return Mixer::Current() != nullptr; }

void Play(std::string_view cue) {
    if (IsRunning()) Mixer::Current()->Play(cue);
}

void Stop(std::string_view cue) {
    if (IsRunning()) Mixer::Current()->Stop(cue);
}

bool IsPlaying(std::string_view cue) { return IsRunning() && Mixer::Current()->IsPlaying(cue); }

void StopCategory(std::string_view category) {
    if (IsRunning()) Mixer::Current()->StopCategory(category);
}

void SetCategoryVolume(std::string_view category, float volume) {
    if (IsRunning()) Mixer::Current()->SetCategoryVolume(category, volume);
}

float CategoryVolume(std::string_view category) {
    return IsRunning() ? Mixer::Current()->CategoryVolume(category) : 0;
}

bool HasCue(std::string_view cue) { return IsRunning() && Mixer::Current()->HasCue(cue); }

bool HasCategory(std::string_view category) { return IsRunning() && Mixer::Current()->HasCategory(category); }

}  // namespace Audio
