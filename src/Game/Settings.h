#pragma once

#include "Engine/Scene/Component.h"

namespace Tandrel {

/// The sound and music switches. They belong to the device, so they live in the preferences store.
class Settings : public Component {
public:
    static void Describe(Schema<Settings>& schema);
    static inline Handle<Settings> Inst;

    static bool SoundMuted();
    /// Stores the flag and applies it.
    static void SetSoundMuted(bool muted);
    static bool MusicMuted();
    static void SetMusicMuted(bool muted);

    void ToggleSoundMute() { SetSoundMuted(!SoundMuted()); }
    void ToggleMusicMute() { SetMusicMuted(!MusicMuted()); }

    /// Sets the categories' volumes and the switch's look, without storing anything.
    void SetSoundMute(bool mute);
    void SetMusicMute(bool mute);
    /// Applies both stored flags.
    void RefreshMutes();

private:
    void OnWake() override { Inst = this; }
    void OnStart() override { RefreshMutes(); }

    std::vector<std::string> soundCategories, musicCategories;
};

}  // namespace Tandrel
