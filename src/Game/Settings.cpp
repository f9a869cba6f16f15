/*
 * Keeps the sound and music mute choices in the preferences and applies them to the audio
 * categories and the mute buttons. `SetSoundMuted` and `SetMusicMuted` store a choice and pass it
 * to the current instance; `SetSoundMute` and `SetMusicMute` only apply one and store nothing.
 */
#include "Game/Settings.h"

#include "Engine/Assets/Schema.h"
#include "Engine/Audio/Audio.h"
#include "Foundation/UI/Binding/EnableSwitch.h"
#include "Platform/Host.h"
#include "Platform/Preferences.h"

namespace Tandrel {
namespace {

constexpr std::string_view soundKey = "SoundMuted", musicKey = "MusicMuted";

// Unmuting sets the volume to 1, not to whatever it was before the mute.
void Apply(bool mute, const std::vector<std::string>& categories, EnableSwitch::DataField button) {
    for (const std::string& category : categories) Audio::SetCategoryVolume(category, mute ? 0 : 1);
    EnableSwitch::UpdateUiElement(button, mute);
}

}  // namespace

REGISTER_COMPONENT(Settings);

void Settings::Describe(Schema<Settings>& schema) {
    schema.Field("soundCategories", &Settings::soundCategories)
        .Field("musicCategories", &Settings::musicCategories)
        .Operation("ToggleSoundMute", &Settings::ToggleSoundMute, Caller::Code)
        .Operation("ToggleMusicMute", &Settings::ToggleMusicMute, Caller::Code)
        .Operation("SetSoundMute", &Settings::SetSoundMute, Caller::Code)
        .Operation("SetMusicMute", &Settings::SetMusicMute, Caller::Code)
        .Operation("RefreshMutes", &Settings::RefreshMutes, Caller::Code);
}

// Only a stored 1 counts as muted; the setter stores its bool as 1 or 0.
bool Settings::SoundMuted() { return Platform::Prefs().GetInt(soundKey) == 1; }

bool Settings::MusicMuted() { return Platform::Prefs().GetInt(musicKey) == 1; }

void Settings::SetSoundMuted(bool muted) {
    Platform::Prefs().SetInt(soundKey, muted);
    // Without an instance the choice is only stored, and takes effect once `RefreshMutes` runs.
    if (Inst) Inst->SetSoundMute(muted);
}

void Settings::SetMusicMuted(bool muted) {
    Platform::Prefs().SetInt(musicKey, muted);
    if (Inst) Inst->SetMusicMute(muted);
}

void Settings::SetSoundMute(bool mute) {
    Apply(mute, soundCategories, EnableSwitch::DataField::MuteSoundButton);
}

void Settings::SetMusicMute(bool mute) {
    Apply(mute, musicCategories, EnableSwitch::DataField::MuteMusicButton);
}

// Brings volumes and buttons into line with the stored choices, without writing to the
// preferences.
void Settings::RefreshMutes() {
    SetSoundMute(SoundMuted());
    SetMusicMute(MusicMuted());
}

}  // namespace Tandrel
