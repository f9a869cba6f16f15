/*
 * Turns the character's arrival into a win: it ends the attempt, quiets the obstacles, starts the
 * winning transition and plays the character's "Win" animation. Clearing the started flag at the
 * outset makes any further entry return early.
 */
#include "LevelPlay/Level/GoalArea.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Assets/Schema.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Physics/Body.h"
#include "Engine/Physics/Collider.h"
#include "Game/Game.h"
#include "LevelPlay/Level/LevelAudio.h"
#include "LevelPlay/Player/CharacterArt.h"
#include "LevelPlay/Player/Player.h"

using Tandrel::Game;

REGISTER_COMPONENT(GoalArea);

void GoalArea::OnTriggerBegin(Collider& other) {
    if (!other.Owner().HasTag("Player") || !Game::LevelStarted()) return;
    Game::SetLevelStarted(false);
    LevelAudio::Hush();
    for (const char* cue : {"Player_Goal_Get", "UI_Goal_Get", "UI_EOR_Cheering"}) Audio::Play(cue);
    Game::Inst->SegmentTransition(true, false, false);
    if (const Handle<Player> player = Game::PlayerInstance; player && player->CurrentArt()) {
        player->CurrentArt()->Anim()->Play("Win");
        // Only sideways movement and turning are frozen, so the character can still drop to the
        // ground.
        player->rb->freezeX = player->rb->freezeRotation = true;
    }
    // Stays off until `Init` enables it for the next attempt.
    SetEnabled(false);
}
