#pragma once

#include "Engine/Scene/Component.h"

/// Plays and stops cues for buttons and animations.
class AudioUITrigger : public Component {
public:
    /// Also offers an operation for each of the common cues: `UI_In`, `UI_Out`, `FootstepSFX` and so on.
    static void Describe(Schema<AudioUITrigger>& schema);

    void PlaySFX(const std::string& cue) const;
    void StopAudio(const std::string& cue) const;
    void StopAudioCategory(const std::string& category) const;

    /// While set, it does nothing.
    bool ignore = false;
};
