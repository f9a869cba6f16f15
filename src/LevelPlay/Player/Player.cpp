/*
 * Drives the character through an attempt: Restart readies it, the physics steps push it along,
 * and contacts, triggers or a long standstill lead to Kill. Kill closes the attempt, leaves blood
 * on the surroundings and hands over to the killer's cutscene or to DieOnTheSpot, both of which
 * schedule a restart. The flag Game::LevelStarted ties this together, as driving, dying and the
 * watch for a standstill all stop once it is false. Blood is kept per death, outside the
 * character, and trimmed at the next Restart.
 */
#include "LevelPlay/Player/Player.h"

#include <algorithm>
#include <cmath>

#include "Engine/Animation/Animator.h"
#include "Engine/Assets/Schema.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Core/PerRun.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Physics/Body.h"
#include "Engine/Physics/Physics.h"
#include "Engine/UI/Label.h"
#include "Foundation/Utilities/Pooling.h"
#include "Foundation/Utilities/RandomPicks.h"
#include "Foundation/Utilities/Routines.h"
#include "Game/Game.h"
#include "Game/SaveData/SaveProfile.h"
#include "LevelPlay/Drawing/DrawingManager.h"
#include "LevelPlay/Drawing/DrawnLine.h"
#include "LevelPlay/Level/LevelSegment.h"
#include "LevelPlay/Player/BloodSplat.h"
#include "LevelPlay/Player/CharacterArt.h"
#include "LevelPlay/Player/DeathCutscene.h"
#include "Screens/InLevel/PNL_HUD.h"

using Tandrel::Game;

REGISTER_COMPONENT(Player);

namespace {

constexpr int StepsUntilHiddenKillerKills = 2;
// Slightly below 0, so that in the air a vertical wall (0) and one overhanging by up to about 11
// degrees count as too steep.
constexpr float SheerFaceOverhang = -0.2f;  // the y of its normal
constexpr float CountdownSeconds = 3;
constexpr float DeathEffectSeconds = 3;

using SplatSet = std::vector<Handle<BloodSplat>>;
// Kept outside the class because the character is recycled at death while its stains stay.
PerRun<std::vector<SplatSet>> splatSets;  // one for each death, oldest first

void KeepNewestSplatSets(int count) {
    // A negative count is treated as 0; otherwise the loop would go on with an empty list.
    while (std::ssize(*splatSets) > std::max(count, 0)) {
        for (const auto& splat : splatSets->front())
            if (splat && splat->InUse()) splat->Recycle();
        splatSets->erase(splatSets->begin());
    }
}

void ShowCountdown(bool shown) {
    if (PNL_HUD::Inst) PNL_HUD::Inst->countdownText->SetEnabled(shown);
}

}  // namespace

void Player::Describe(Schema<Player>& schema) {
    schema.Field("artContainer", &Player::artContainer)
        .Field("rb", &Player::rb)
        .Field("collider", &Player::collider)
        .Field("speed", &Player::speed)
        .Field("maxIncline", &Player::maxIncline)
        .Field("tooSteepCooldown", &Player::tooSteepCooldown)
        .Field("deathImpactSpeed", &Player::deathImpactSpeed)
        .Field("deathImpactImpulse", &Player::deathImpactImpulse)
        .Field("deathDelay", &Player::deathDelay)
        .Field("minMovementSpeed", &Player::minMovementSpeed)
        .Field("maxBlockageTime", &Player::maxBlockageTime)
        .Field("deathPfx", &Player::deathPfx)
        .Field("killCastLayers", &Player::killCastLayers)
        .Field("splatDecals", &Player::splatDecals)
        .Field("splatCastDistance", &Player::splatCastDistance)
        .Field("splatDecalDistance", &Player::splatDecalDistance)
        .Field("numSplatCasts", &Player::numSplatCasts)
        .Field("splatCastLayers", &Player::splatCastLayers);
}

int Player::TotalDeaths() { return Game::Data().totalDeaths; }

void Player::SetTotalDeaths(int deaths) { Game::Data().totalDeaths = deaths; }

bool Player::IsMainCollider(const Collider& collider) {
    return Game::PlayerInstance && Game::PlayerInstance->collider == &collider;
}

void Player::OnLoaded() {
    // Taken before SetDirection first mirrors the scale, so it is the authored width.
    initScaleX = Owner().LocalScale().x;
    contacts.reserve(MaxContacts);
}

void Player::Restart(const LevelSegment& level) {
    // Ends a standstill watch or countdown that is left from the last attempt.
    StopAllRoutines();
    rb->SetSimulated(false);
    SetCharacterArt(level.CharacterArt());
    Owner().SetActive(true);
    currentArt->Anim()->Play("Idle");

    // The last attempt may have left it pinned at the goal, or held and turned by a claw.
    rb->SetType(BodyType::Dynamic);
    rb->freezeX = false;
    rb->SetVelocity({});
    Owner().SetRotation({});
    SetDirection(true);
    killFrames = StepsUntilHiddenKillerKills;
    // Trimming waits until here, so between a death and the restart there can be one set more than
    // the limit.
    ClearExcessBlood();
}

void Player::SetCharacterArt(const Template<CharacterArt>& skin) {
    // The same skin is kept on a restart; Restart sets its animation back to "Idle" itself.
    if (currentArt && currentArt->Name() == skin.Name()) return;
    if (currentArt) currentArt->Recycle();
    currentArt = Pooling::Spawn(skin, artContainer, std::nullopt, artContainer->Rotation(), Vec3(1));
}

void Player::SetDirection(bool movingForward) {
    directionMultiplier = movingForward ? 1 : -1;
    const Vec2 velocity = rb->Velocity();
    // The speed is kept and only its sign chosen: -2 becomes 2 when turned forward.
    rb->SetVelocity({std::abs(velocity.x) * directionMultiplier, velocity.y});
    const Vec3 scale = Owner().LocalScale();
    // Built from the authored width, not the present one, so repeated calls for one direction do
    // not flip it back.
    Owner().SetLocalScale({initScaleX * directionMultiplier, scale.y, scale.z});
}

void Player::OnPhysicsStep() {
    if (!Game::LevelStarted() || Game::Paused() || Game::CurrentLevelSegment->staticLevel) return;
    // A body that is pinned or held is not dynamic and must not be pushed.
    if (rb->Type() != BodyType::Dynamic || !MayDrive()) return;
    // It gets from a standstill to full speed in one step.
    const Vec2 velocity = rb->Velocity();
    // The change is limited to `speed` per step. At speed 2, a character knocked back to -3 goes
    // to -1, then 1, then 2. The vertical part is left to gravity and contacts.
    rb->SetVelocity(
        {velocity.x + Clamp(speed * directionMultiplier - velocity.x, -speed, speed), velocity.y});
}

// Judges slopes by the y of the contact normal, where 1 is flat ground and 0 a vertical wall. With
// a maxIncline of 45 the least footing is about 0.71: a slope of 30 degrees (0.87) carries it, one
// of 60 (0.5) is too steep. Without contacts nothing is too steep, so it also drives in the air.
bool Player::MayDrive() {
    collider->GetContacts(contacts);
    const float leastFooting = std::cos(Radians(maxIncline));
    const bool standing = std::any_of(contacts.begin(), contacts.end(), [&](const ContactPoint& contact) {
        return contact.normal.y >= leastFooting;
    });
    // In the air, sheer faces count too: pressing against one, it would hang there by friction.
    const float steepAbove = standing ? 0 : SheerFaceOverhang;
    const bool tooSteep = std::any_of(contacts.begin(), contacts.end(), [&](const ContactPoint& contact) {
        return contact.normal.y > steepAbove && contact.normal.y < leastFooting;
    });
    if (!tooSteep) lastNonSteepStep = Time::Now();
    // Pushing goes on for tooSteepCooldown after the last step without a steep contact, so a short
    // bump does not stop it.
    return lastNonSteepStep + tooSteepCooldown >= Time::Now();
}

void Player::OnCollisionBegin(const Collision& collision) {
    Object& other = collision.collider.Owner();
    if (other.HasTag("Kill")) {
        const Vec2 position = rb->Position();
        // The ray goes from the character towards the contact. Only if the killer is the first
        // thing hit does it kill at once; with something in between, such as a line on those
        // layers, OnCollisionStay counts the steps instead.
        const auto seen = Physics::Raycast(position, collision.contacts.front().point - position,
                                           glm::distance(position, Vec2(other.Position())), {killCastLayers});
        if (seen && seen->collider == &collision.collider) return Kill(other);
        killFrames = StepsUntilHiddenKillerKills;
        return;
    }
    const Handle<LevelSegment> level = Game::CurrentLevelSegment;
    const bool heldFast = other.Get<DrawnLine>() && other.Get<Body>()->Type() != BodyType::Dynamic;
    // A drawn line can crush only while its body is dynamic and no hint has been used in the
    // level. "FallingKill" objects are not excused by either.
    const bool looseLine = other.HasTag("Drawn") && level && !level->HintUsed() && !heldFast;
    const auto crushes = [&](const ContactPoint& contact) {
        // One contact has to exceed both limits. With a speed limit of 5, a relative y of -6
        // passes and -4 does not.
        return -contact.relativeVelocity.y > deathImpactSpeed && contact.normalImpulse > deathImpactImpulse;
    };
    if ((other.HasTag("FallingKill") || looseLine) &&
        std::any_of(collision.contacts.begin(), collision.contacts.end(), crushes))
        Kill(other);
}

void Player::OnCollisionStay(const Collision& collision) {
    // The tag is tested first, so other contacts do not use up the count. From 2 it falls to 1 and
    // then 0, which kills on the second step; below 0 it does nothing until a new contact sets it
    // again.
    if (collision.collider.Owner().HasTag("Kill") && --killFrames == 0) Kill(collision.collider.Owner());
}

void Player::OnTriggerBegin(Collider& other) {
    if (other.Owner().HasTag("Kill")) Kill(other.Owner());
}

void Player::Kill(Handle<Object> killer) {
    // Several contacts can report a kill in one attempt; since the flag is cleared below, only the
    // first counts.
    if (!Game::LevelStarted()) return;
    DrawingManager::Inst->FinishDrawing(false, true, true);
    if (PNL_HUD::Inst) PNL_HUD::Inst->ClearEraserFtue();
    ShowCountdown(false);
    Game::SetLevelStarted(false);
    Game::SetLevelDeaths(Game::LevelDeaths() + 1);
    if (const Handle<LevelSegment> level = Game::CurrentLevelSegment) {
        if (!level->showTutorialHint && PNL_HUD::Inst) PNL_HUD::Inst->SetHintNotification(true);
        level->StopHints();
    }
    // Must come before the death itself: the rays start at the character and need the level's
    // colliders, and a cutscene hides the level while DieOnTheSpot recycles the character.
    SpawnBloodDecals(killer);
    const auto deathScene = killer ? killer->Get<DeathSceneObject>() : nullptr;
    deathScene ? deathScene->TriggerDeathScene() : DieOnTheSpot();
}

void Player::DieOnTheSpot() {
    if (deathPfx)
        Pooling::Spawn(deathPfx, nullptr, Owner().Position(), Owner().Rotation())
            ->Destroy(DeathEffectSeconds);
    Audio::Play("UI_Goal_Fail");
    Audio::Play("Player_Death");
    Recycle();
    Game::PlayerInstance = nullptr;
    Game::Inst->RestartAfterDeath(deathDelay);
}

bool Player::IsBlocked() const {
    // Standing still does not count as stuck while the level reports that it should hold the
    // countdown back.
    return glm::length(rb->Velocity()) < minMovementSpeed &&
           !Game::CurrentLevelSegment->BlockedCountdownOverrideRigidbodiesMoving();
}

void Player::StartBlockedCheck() {
    // IsBlocked has to hold for the whole of maxBlockageTime. The end of play cancels the watch.
    StartRoutine(VaskUtils::WaitForConditionForDurationCancellable(
        [this] { return IsBlocked(); }, maxBlockageTime, [] { return !Game::LevelStarted(); }, Game::Paused,
        [this] { StartBlockedCountdown(); }));
}

void Player::StartBlockedCountdown() {
    const auto freed = [this] { return !Game::LevelStarted() || !IsBlocked(); };
    const auto show = [this](float t) {
        if (!PNL_HUD::Inst) return;
        // t runs from 1 to 0. At 1 the sum is 4 and is cut to 3, at 0.5 it is 2, and at 0.1 it is
        // 1, so the text shows neither 4 nor 0.
        PNL_HUD::Inst->countdownText->SetText(
            std::to_string(std::min(int(t * CountdownSeconds) + 1, int(CountdownSeconds))));
        PNL_HUD::Inst->PlaceCountdown(Vec2(Owner().Position()));
    };
    // Runs when the countdown is broken off. If that was because play ended, the new watch is
    // cancelled by the same condition.
    const auto watchAgain = [this] {
        ShowCountdown(false);
        StartBlockedCheck();
    };
    ShowCountdown(true);
    // A countdown that runs out kills without a killer, so there is neither a cutscene nor a splat
    // at a predefined place.
    StartRoutine(VaskUtils::TimerLoopCancellable(
        CountdownSeconds, freed, show, [this] { Kill(nullptr); }, watchAgain, /*countDown=*/true));
}

void Player::SpawnBloodDecals(Handle<Object> killer) {
    // Added even if no splat follows, so that one set stands for one death.
    splatSets->emplace_back();
    const auto predefined = killer ? killer->Get<PredefinedSplat>() : nullptr;
    if (predefined && !predefined->splatPosns.empty()) {
        const Vec3 place = killer->ToWorld(VaskUtils::GetRandom(predefined->splatPosns));
        SpawnBlood(*killer, place.x, place.y);
    }
    const Vec2 position = Owner().Position();
    for (int i = 0; i < numSplatCasts; ++i) {
        // Each ray gets a random angle in its own equal sector, which spreads them around the
        // character. With 4 casts, i = 1 and a random 0.5 give 1.5 / 4 * 360 = 135 degrees.
        const Vec2 direction = Rotated({0, 1}, (float(i) + Random::Value()) / float(numSplatCasts) * 360);
        const auto hit = Physics::Raycast(position, direction, splatCastDistance, {splatCastLayers});
        if (!hit) continue;
        // The splat lies on the ray, between splatDecalDistance and the hit, not exactly at the
        // hit. With 0.5 and a hit at 2 it is 0.5 to 2 units from the character.
        const Vec2 place =
            position + Normalized(hit->point - position) * Random::Range(splatDecalDistance, hit->distance);
        SpawnBlood(hit->collider->Owner(), place.x, place.y);
    }
}

void Player::SpawnBlood(Object& target, float x, float y) {
    if (splatDecals.empty()) return;
    // Covers a call made before the first death or after ClearAllBlood, when there is no set to
    // add to.
    if (splatSets->empty()) splatSets->emplace_back();
    const Template<BloodSplat>& look = VaskUtils::GetRandom(splatDecals);
    const auto splat = Pooling::Spawn(look, target, Vec3(x, y, 0), RotationZ(Random::Range(0, 360)));
    splatSets->back().push_back(splat);
    splat->Init(target);
}

// numSplatCasts serves twice: as the number of rays for a death and as the number of deaths whose
// blood stays.
void Player::ClearExcessBlood() const { KeepNewestSplatSets(numSplatCasts); }

void Player::ClearAllBlood() { KeepNewestSplatSets(0); }
