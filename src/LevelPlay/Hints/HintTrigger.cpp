/*
 * Stops play at chosen spots to teach the player something. An entering collider is checked by the
 * trigger, `PopUp` waits out the delay and pauses the level, and the subclass's `Teach` then shows
 * a hint line or starts the eraser tutorial. `Init` arms the triggers again for each attempt.
 */
#include "LevelPlay/Hints/HintTrigger.h"

#include "Engine/Assets/Schema.h"
#include "Engine/Physics/Collider.h"
#include "Foundation/Utilities/Routines.h"
#include "Game/Game.h"
#include "LevelPlay/Drawing/StrokeGeometry.h"
#include "LevelPlay/Level/LevelSegment.h"
#include "LevelPlay/Player/Player.h"
#include "Screens/InLevel/PNL_HUD.h"

using Tandrel::Game;

REGISTER_COMPONENT(HintTrigger);
REGISTER_COMPONENT(EraserHintTrigger);
REGISTER_COMPONENT(EraserHintEnd);

void TutorialTrigger::Init(LevelSegment&) {
    // A pop-up still pending from the last attempt must not go off in the new one. The collider is
    // enabled again because `PopUp` switches it off.
    StopAllRoutines();
    Get<Collider>()->SetEnabled(true);
    HidePrompt();
}

bool TutorialTrigger::IsDueFor(const Collider& other) {
    return other.Owner().HasTag("Player") && Game::ShouldShowHint();
}

void TutorialTrigger::PopUp() {
    StartRoutine(VaskUtils::Delay(delay, [this] {
        // The attempt may have ended during the delay.
        if (!Game::LevelStarted()) return;
        if (hintPrompt) hintPrompt->SetActive(true);
        // The pause comes before the wait below, which would otherwise find play going on and hide
        // the prompt at once.
        Game::Inst->SetPausedForHint(true);
        Teach();
        Get<Collider>()->SetEnabled(false);
        // It tells why the hero waits, so it goes once he walks on.
        const auto playGoesOn = [] { return !Game::Paused(); };
        if (hintPrompt) StartRoutine(VaskUtils::WaitForCondition(playGoesOn, [this] { HidePrompt(); }));
    }));
}

void TutorialTrigger::HidePrompt() {
    if (hintPrompt) hintPrompt->SetActive(false);
}

void HintTrigger::Describe(Schema<HintTrigger>& schema) { DescribePrompt(schema); }

void HintTrigger::Init(LevelSegment& segment) {
    TutorialTrigger::Init(segment);
    triggeredThisHint = false;
}

void HintTrigger::OnTriggerBegin(Collider& other) {
    // The flag is set only when the hint is due, so an entry that does not count leaves the
    // trigger unused. It also keeps a second entry during the delay from starting another pop-up.
    if (IsDueFor(other) && !std::exchange(triggeredThisHint, true)) PopUp();
}

void HintTrigger::Teach() {
    LevelSegment& level = *Game::CurrentLevelSegment;
    // The index moves on first, because `SetHintsEnabled` picks the line to show by it.
    level.SetCurrentHintIndex(level.CurrentHintIndex() + 1);
    level.SetHintsEnabled(true);
}

void EraserHintTrigger::Describe(Schema<EraserHintTrigger>& schema) {
    DescribePrompt(schema);
    schema.Field("hintVerts", &EraserHintTrigger::hintVerts)
        .Field("hintOrigin", &EraserHintTrigger::hintOrigin)
        .Field("hintTarget", &EraserHintTrigger::hintTarget);
}

// With `hintVerts` 6 long in all, `t` = 0.5 gives the point 3 units along them, however unevenly
// they are spaced.
Vec3 EraserHintTrigger::GetEraserPos(float t) const {
    if (hintVerts.empty()) return Vec3(Lerp(hintOrigin, hintTarget, t), 0);
    return Vec3(StrokeGeometry::PointAlong(hintVerts, t * StrokeGeometry::Length(hintVerts)), 0);
}

void EraserHintTrigger::OnTriggerBegin(Collider& other) {
    // Only the main collider counts, so another collider tagged "Player" does not start the
    // tutorial.
    if (IsDueFor(other) && Player::IsMainCollider(other)) PopUp();
}

void EraserHintTrigger::Teach() { PNL_HUD::Inst->StartEraserFtue(*this); }

void EraserHintEnd::OnTriggerBegin(Collider& other) {
    if (other.Owner().HasTag("Player")) PNL_HUD::SetEraserFtueActive(false);
}
