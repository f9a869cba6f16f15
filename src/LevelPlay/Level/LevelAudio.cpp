/*
 * Quiets a level's obstacle sounds and brings them back, leaving volumes alone while sound is
 * muted so that `Restore` cannot undo the player's muting.
 */
#include "LevelPlay/Level/LevelAudio.h"

#include "Engine/Audio/Audio.h"
#include "Game/Settings.h"

namespace {

constexpr const char* Categories[] = {"Looped_SFX", "SFX_Obstacles", "SFX_BoulderAudio"};

void SetVolume(float volume) {
    if (Tandrel::Settings::SoundMuted()) return;
    for (const char* category : Categories) Audio::SetCategoryVolume(category, volume);
}

}  // namespace

void LevelAudio::Hush() {
    SetVolume(0.01f);
    for (const char* category : Categories) Audio::StopCategory(category);
}

void LevelAudio::Restore() { SetVolume(1); }
