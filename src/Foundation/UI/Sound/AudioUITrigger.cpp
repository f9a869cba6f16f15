/*
 * Lets data-bound buttons and animations play or stop cues by name through operations registered
 * in `Describe`. Each one ends in a `PlaySFX` or stop method that forwards to `Audio` unless
 * `ignore` is set.
 */
#include "Foundation/UI/Sound/AudioUITrigger.h"

#include "Engine/Assets/Schema.h"
#include "Engine/Audio/Audio.h"

REGISTER_COMPONENT(AudioUITrigger);

void AudioUITrigger::Describe(Schema<AudioUITrigger>& schema) {
    schema.Field("ignore", &AudioUITrigger::ignore)
        .Operation("PlaySFX", &AudioUITrigger::PlaySFX)
        .Operation("UICustomAudio", &AudioUITrigger::PlaySFX)
        .Operation("StopAudio", &AudioUITrigger::StopAudio)
        .Operation("StopAudioCategory", &AudioUITrigger::StopAudioCategory);

    // Left is the operation's name, right the cue it plays. They can differ: `UI_Purchase` plays
    // `UI_Purchase_Generic`, so renaming a cue need not touch the data that calls the operation.
    const std::pair<const char*, const char*> commonCues[] = {
        {"UI_In", "UI_In"},
        {"UI_TapToPlay", "UI_TapToPlay"},
        {"UI_Out", "UI_Out"},
        {"UI_Tick", "UI_Tick"},
        {"UI_Off", "UI_Other"},
        {"UI_Purchase", "UI_Purchase_Generic"},
        {"UI_Cheering", "UI_Goal_Get"},
        {"FootstepSFX", "Player_Footstep"},
    };
    // The lambda copies the pointer to a string literal, so it stays valid after this local table
    // is gone.
    for (const auto& entry : commonCues)
        schema.Operation(entry.first,
                         [cue = entry.second](AudioUITrigger& trigger) { trigger.PlaySFX(cue); });
}

void AudioUITrigger::PlaySFX(const std::string& cue) const {
    if (!ignore) Audio::Play(cue);
}

void AudioUITrigger::StopAudio(const std::string& cue) const {
    if (!ignore) Audio::Stop(cue);
}

void AudioUITrigger::StopAudioCategory(const std::string& category) const {
    if (!ignore) Audio::StopCategory(category);
}
