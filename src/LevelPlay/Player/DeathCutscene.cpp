/*
 * Replaces the level with a death animation and restarts when that has run its length.
 * Player::Kill calls TriggerDeathScene on the killer, which hides the level, spawns the cutscene
 * and lets Trigger clear the rest of the stage. The level's audio is hushed at the start and
 * restored when the cutscene is disabled.
 */
#include "LevelPlay/Player/DeathCutscene.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Assets/Schema.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Render/Camera.h"
#include "Foundation/UI/Panels/PanelManager.h"
#include "Foundation/Utilities/Pooling.h"
#include "Foundation/Utilities/RecycleAndForget.h"
#include "Foundation/Utilities/Routines.h"
#include "Foundation/Visuals/ViewportBars.h"
#include "Game/Game.h"
#include "LevelPlay/Drawing/DrawingManager.h"
#include "LevelPlay/Level/LevelAudio.h"
#include "LevelPlay/Level/LevelSegment.h"
#include "LevelPlay/Player/CharacterArt.h"
#include "LevelPlay/Player/Player.h"

using Tandrel::Game;

REGISTER_COMPONENT(DeathCutscene);
REGISTER_COMPONENT(DeathSceneObject);

void DeathCutscene::Describe(Schema<DeathCutscene>& schema) {
    schema.Field("animName", &DeathCutscene::animName)
        .Field("audioId", &DeathCutscene::audioId)
        .Field("animator", &DeathCutscene::animator);
}

void DeathCutscene::OnLoaded() {
    if (!animator) animator = Owner().GetBelow<Animator>();
    if (!animator) Fail("A death cutscene needs an Animator");
}

void DeathCutscene::Trigger() {
    ViewportBars::Inst->Owner().SetActive(false);
    animator->Play(animName);
    Audio::Play(audioId);
    PanelManager::Instance->DisableScreenInstant(PanelID::HUD);
    RecycleAndForget(Game::PlayerInstance);
    DrawingManager::Inst->DestroyLines();
    // The length is read a frame after Play, once the animator has had time to enter the new
    // state. The restart then waits for that long.
    StartRoutine(VaskUtils::NextFrame([this] { Game::Inst->DelayedRestart(animator->State().length); }));
}

void DeathCutscene::OnDisable() {
    PooledObject::OnDisable();
    // The counterpart of the Hush in TriggerDeathScene; it hangs on the disabling, so it does not
    // depend on what ended the cutscene.
    LevelAudio::Restore();
}

void DeathSceneObject::Describe(Schema<DeathSceneObject>& schema) {
    schema.Field("deathCutscenePrefab", &DeathSceneObject::deathCutscenePrefab);
}

void DeathSceneObject::TriggerDeathScene() {
    Game::CurrentLevelSegment->Owner().SetActive(false);
    // The colour must be read before Trigger, which gives up the player and its skin.
    Camera::Main()->backgroundColor = Game::PlayerInstance->CurrentArt()->eorBgColor;
    const Handle<DeathCutscene> cutscene = Pooling::Spawn(deathCutscenePrefab);
    Game::CurrentDeathScene = cutscene;
    cutscene->Trigger();
    LevelAudio::Hush();
}
