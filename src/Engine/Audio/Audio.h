#pragma once

#include <string_view>

/// Sound cues by name, in categories with volumes. The cues are the recipes in `content/Sound/`.
///
/// With no sound device everything here behaves the same, silently. A blank name does nothing; an
/// unknown cue or category is a logged error.
namespace Audio {

/// Whether an engine's audio is running. Without it, every other operation does nothing.
bool IsRunning();

/// Starts a cue. One-shots overlap; a loop that is already playing just carries on. A cue of the category
/// "Music" fades out the one before it.
void Play(std::string_view cue);
/// Stops every playing copy of a cue. Its sound dies away over the cue's own short fade.
void Stop(std::string_view cue);
/// True from `Play` until `Stop` or, for a one-shot, its end in unscaled time. Muting changes nothing.
bool IsPlaying(std::string_view cue);

/// Stops every cue of a category at once.
void StopCategory(std::string_view category);
/// Sets a category's volume (0 to 1), for cues playing now and later.
void SetCategoryVolume(std::string_view category, float volume);
float CategoryVolume(std::string_view category);

/// Whether there is such a cue; for checking content.
bool HasCue(std::string_view cue);
bool HasCategory(std::string_view category);

}  // namespace Audio
