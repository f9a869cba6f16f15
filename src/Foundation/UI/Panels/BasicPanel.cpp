/*
 * Applies a set of sound changes when a screen is enabled and another when it is disabled.
 */
#include "Foundation/UI/Panels/BasicPanel.h"

#include "Engine/Assets/Schema.h"
#include "Engine/Audio/Audio.h"

REGISTER_COMPONENT(BasicPanel);

void BasicPanel::AudioState::Describe(Schema<AudioState>& schema) {
    schema.Field("tracksToPlay", &AudioState::tracksToPlay)
        .Field("tracksToStop", &AudioState::tracksToStop)
        .Field("categoriesToStop", &AudioState::categoriesToStop);
}

void BasicPanel::AudioState::Apply() const {
    // Stopping comes before playing, so a cue started below is not cut off by its own category
    // being stopped here.
    for (const std::string& category : categoriesToStop) Audio::StopCategory(category);
    for (const std::string& cue : tracksToStop) Audio::Stop(cue);
    // A cue that is already playing carries on instead of being started again.
    for (const std::string& cue : tracksToPlay)
        if (!Audio::IsPlaying(cue)) Audio::Play(cue);
}

void BasicPanel::Describe(Schema<BasicPanel>& schema) {
    schema.Field("audioOnEnable", &BasicPanel::audioOnEnable)
        .Field("audioOnDisable", &BasicPanel::audioOnDisable);
}
