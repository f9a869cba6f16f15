/*
 * Runs a level from loading to scoring. `OnLoaded` gathers the level's objects into lists, and the
 * later calls work through those lists. `Init` brings everything to a frozen start,
 * `SetPhysicsEnabled` thaws or freezes it, and `StartTimers` sets the delayed events going. `Init`
 * stops the bodies but does not move them; putting them back is left to `ResetRigidbodies`.
 */
#include "LevelPlay/Level/LevelSegment.h"

#include <algorithm>
#include <cmath>

#include "Engine/Assets/Schema.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Physics/Body.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/ParticleEmitter.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Foundation/Utilities/Routines.h"
#include "Game/Game.h"
#include "LevelPlay/Cannons/Cannon.h"
#include "LevelPlay/Cannons/ExplosiveTrigger.h"
#include "LevelPlay/Devices/MovingObject.h"
#include "LevelPlay/Devices/PhysicsButton.h"
#include "LevelPlay/Drawing/DrawingManager.h"
#include "LevelPlay/Hanging/Rope.h"
#include "LevelPlay/Level/LevelAudio.h"
#include "LevelPlay/Level/PropEvents.h"
#include "LevelPlay/Level/StencilReferenceOverride.h"
#include "LevelPlay/Level/Undrawable.h"
#include "LevelPlay/Player/CharacterArt.h"
#include "LevelPlay/Player/Player.h"
#include "Platform/Log.h"
#include "SideGames/Scratchie/ScratchiePickup.h"

using Tandrel::Game;

REGISTER_COMPONENT(LevelSegment);
REGISTER_COMPONENT(StencilReferenceOverride);

void LevelSegment::EventSpec::Describe(Schema<EventSpec>& schema) {
    schema.Field("delay", &EventSpec::delay).Field("event", &EventSpec::event);
}

// Covers only what is set in the level's data. The lists of objects are missing here because
// `OnLoaded` fills them.
void LevelSegment::Describe(Schema<LevelSegment>& schema) {
    schema.Field("environment", &LevelSegment::environment)
        .Field("playerSpawnPos", &LevelSegment::playerSpawnPos)
        .Field("staticLevel", &LevelSegment::staticLevel)
        .Field("noDeathCountdown", &LevelSegment::noDeathCountdown)
        .Field("leadFor3Stars", &LevelSegment::leadFor3Stars)
        .Field("hintLevel", &LevelSegment::hintLevel)
        .Field("hintPauseTime", &LevelSegment::hintPauseTime)
        .Field("showTutorialHint", &LevelSegment::showTutorialHint)
        .Field("numDeathsForHint", &LevelSegment::numDeathsForHint)
        .Field("numDeathsForAdditionalHintPrompt", &LevelSegment::numDeathsForAdditionalHintPrompt)
        .Field("additionalHintPrompt", &LevelSegment::additionalHintPrompt)
        .Field("events", &LevelSegment::events)
        .Field("completionTime", &LevelSegment::completionTime)
        .Field("blockedCountdownOverrideRigidbodies", &LevelSegment::blockedCountdownOverrideRigidbodies)
        .Field("onReset", &LevelSegment::onReset)
        .Field("audioAmbience", &LevelSegment::audioAmbience)
        .Field("audioMusic", &LevelSegment::audioMusic)
        .Field("audioObstacleLoop", &LevelSegment::audioObstacleLoop)
        .Field("audioObstacleLoop2", &LevelSegment::audioObstacleLoop2)
        .Field("overrideWinAnimation", &LevelSegment::overrideWinAnimation);
}

// Meant to run once per level, since several lists are appended to without being cleared.
void LevelSegment::OnLoaded() {
    const Object& root = Owner();
    undrawables = root.GetAllBelow<Undrawable>();
    resettableObjects = root.GetAllBelow<ResettableObject>(Include::All);
    movingObjects = root.GetAllBelow<MovingObject>(Include::All);
    buttons = root.GetAllBelow<PhysicsButton>();
    cannons = root.GetAllBelow<Cannon>();
    explosiveTriggers = root.GetAllBelow<ExplosiveTrigger>();
    ropes = root.GetAllBelow<Rope>();
    props = root.GetAllBelow<PropEvents>();
    if (const auto tickets = root.GetAllBelow<ScratchiePickup>(); !tickets.empty())
        scratchiePickup = &tickets[0]->Owner();
    // The start positions are taken here, before play can move anything, and are relative to each
    // body's parent, as `ResetRigidbodies` expects.
    for (const auto& body : root.GetAllBelow<Body>())
        rigidbodies.push_back({body, body->Owner().LocalPosition(), body->Owner().LocalAngle()});
    for (const auto& emitter : root.GetAllBelow<ParticleEmitter>(Include::All)) pfxs.push_back({emitter});
    // Reads `rigidbodies`, so it must come after the loop that fills them.
    CollectSurfaces();
    CollectHints();
}

// The order decides the stencil value that `Init` gives each sprite: the first gets 2, the third
// 4. Bodies come before marked objects, and a sprite found both ways is listed twice and keeps its
// later, higher value.
void LevelSegment::CollectSurfaces() {
    const auto collect = [&](const Component& owner) {
        if (const auto sprite = owner.Get<SpriteRenderer>()) referenceOverrideRenderers.push_back(sprite);
    };
    for (const LevelBody& entry : rigidbodies) collect(*entry.body);
    for (const auto& marker : Owner().GetAllBelow<StencilReferenceOverride>()) collect(*marker);
}

float LevelSegment::Init() {
    playBegun = false;
    for (const LevelBody& entry : rigidbodies) {
        if (!entry.body) continue;
        // Velocities are cleared before the freeze below stores them, so the first thaw starts the
        // bodies from rest instead of with the speed of the last attempt.
        entry.body->SetVelocity({});
        entry.body->SetAngularVelocity(0);
    }
    SetPhysicsEnabled(false);
    // With -1, hiding the hints skips the movers, which react only to index 0. The index becomes 0
    // at the end, once the objects have been reset.
    currentHintIndex = -1;
    SetHintsEnabled(false);
    // A cue that is already playing is left to run on, so a restart does not break the music.
    for (const std::string& cue : {audioAmbience, audioMusic, audioObstacleLoop, audioObstacleLoop2})
        if (!Audio::IsPlaying(cue)) Audio::Play(cue);
    for (const auto& object : resettableObjects)
        if (object) object->Init(*this);
    // Stencil values 0 and 1 mean no surface.
    for (int i = 0; i < std::ssize(referenceOverrideRenderers); ++i)
        if (const auto& sprite = referenceOverrideRenderers[i])
            sprite->MaterialInstance()->SetValue("_StencilVal", i + 2);
    StartRoutine(VaskUtils::NextPhysicsStep([this] { onReset.Invoke(); }));
    currentHintIndex = 0;
    return FullLeadDistance();
}

// Leaves velocities alone. Bodies that no longer exist are skipped.
void LevelSegment::ResetRigidbodies() {
    for (const LevelBody& entry : rigidbodies) {
        if (!entry.body) continue;
        entry.body->Owner().SetLocalPosition(entry.initPosition);
        entry.body->Owner().SetLocalAngle(entry.initRotation);
    }
}

// Every body keeps its own stored velocities in its `LevelBody` entry, and each freeze overwrites
// them.
void LevelSegment::SetPhysicsEnabled(bool enable) {
    for (LevelBody& entry : rigidbodies)
        if (entry.body)
            SetRigidbodyPhysicsEnabled(*entry.body, enable, entry.velocity, entry.angularVelocity);
    for (const auto& rope : ropes)
        if (rope) rope->SetSimulate(enable);
    for (const auto& cannon : cannons) cannon->FreezeProjectiles(enable);
    physicsEnabled = enable;
}

// Velocities are read before the body turns static and given back after it is dynamic again,
// because a static body does not move. A body falling at (0, -3) when frozen falls on at (0, -3)
// when thawed. Freezing one that is already frozen replaces the stored values with whatever it has
// then.
void LevelSegment::SetRigidbodyPhysicsEnabled(Body& body, bool enable, Vec2& storedVelocity,
                                              float& storedAngularVelocity) {
    if (!enable) {
        storedVelocity = body.Velocity();
        storedAngularVelocity = body.AngularVelocity();
    }
    if (body.Owner().Layer() != Layer("TrapDoor"))
        body.SetType(enable ? BodyType::Dynamic : BodyType::Static);
    if (enable) {
        body.SetVelocity(storedVelocity);
        body.SetAngularVelocity(storedAngularVelocity);
    }
    if (const Handle<Collider> pen = DrawingManager::MouseCollider())
        for (const auto& collider : body.AttachedColliders()) collider->IgnoreCollision(*pen, enable);
}

// `Game::Paused` holds the countdown, so time spent in a pause does not count. The routine belongs
// to this component and ends when its routines are stopped.
void LevelSegment::Schedule(float delay, Action action) {
    StartRoutine(VaskUtils::Delay(delay, std::move(action), Game::Paused));
}

// The animation has to lead the shot: for a shot at 3 seconds and a lead of 0.5, it starts at 2.5.
void LevelSegment::ScheduleFireAnim(Handle<Cannon> cannon, float shotDelay) {
    Schedule(shotDelay - Cannon::AnimationPreempt, [cannon] { cannon->StartFireAnim(); });
}

// All delays count from this call, so it belongs at the moment play begins.
void LevelSegment::StartTimers() {
    playBegun = true;
    for (const EventSpec& spec : events) {
        // `front` below is undefined on an empty list, so an event without bindings is reported
        // and skipped.
        if (spec.event.Bindings().empty()) {
            Log::Error("Dodgy events in level {}! are they empty?", Name());
            continue;
        }
        // Only the first binding is looked at, so a cannon fired by a later one gets no animation
        // from here.
        const Binding& first = spec.event.Bindings().front();
        const auto cannon = first.Target().As<Cannon>();
        if (cannon && first.Operation().find("Fire") != std::string::npos)
            ScheduleFireAnim(cannon, spec.delay);
        // The action refers to the entry inside `events`, so that list must not change while
        // timers are pending.
        Schedule(spec.delay, [&spec] { spec.event.Invoke(); });
    }
    for (const auto& prop : props)
        if (prop->timed) Schedule(prop->delay, [prop] { prop->On(); });
    for (const auto& cannon : cannons) {
        // Such a cannon is fired by the events above, and a timer here would give it a second
        // shot.
        if (cannon->fireUsingEventsInstead) continue;
        ScheduleFireAnim(cannon, cannon->initialFireDelay);
        Schedule(cannon->initialFireDelay, [cannon] { cannon->Fire(); });
    }
    // Infinity, the default, means the level cannot be won by lasting long enough.
    if (std::isinf(completionTime)) return;
    Schedule(completionTime, [] {
        // The attempt may already be over when the time is up, and then there is nothing left to
        // win.
        if (!Game::LevelStarted()) return;
        LevelAudio::Hush();
        Game::Inst->SegmentTransition(true, false, false);
    });
}

// The flag remembers which effects to resume. An effect that is already paused counts as playing,
// so pausing twice does not lose it. Resuming clears the flag, so a second resume starts nothing.
void LevelSegment::SetAllPfxPaused(bool paused) {
    for (auto& [emitter, wasPlaying] : pfxs) {
        if (!emitter) continue;
        if (paused) wasPlaying = emitter->IsPlaying() || emitter->IsPaused();
        if (wasPlaying) paused ? emitter->Pause() : emitter->Play();
        wasPlaying &= paused;
    }
}

void LevelSegment::EnableScratchie(bool enable) {
    if (scratchiePickup) scratchiePickup->SetActive(enable);
}

void LevelSegment::FlashUndrawable() {
    for (const auto& zone : undrawables) zone->Flash();
}

Template<CharacterArt> LevelSegment::CharacterArt() const { return Game::Inst->CharacterArtFor(environment); }

// The level's own win animation goes before that of the character's skin.
Template<PooledObject> LevelSegment::LevelWinAnim() const {
    return overrideWinAnimation ? overrideWinAnimation : CharacterArt()->winAnim;
}

Color LevelSegment::BgColor() const { return Game::Inst->BackgroundColorFor(environment); }

// With `leadFor3Stars` at 10 and a multiplier of 2, the budget is 20.
float LevelSegment::FullLeadDistance() const { return leadFor3Stars * Game::Inst->leadMultiplierFor3Stars; }

// With `leadFor3Stars` at 10 and a two-star multiplier of 1.5, a use of 10.0005 still earns 3
// stars, 14 earns 2 and 16 earns 1. There is no result of zero.
int LevelSegment::CurrentStarsAwarded() const {
    // Lead is a sum of many small steps, whose rounding must not cost a star.
    const float used = Game::LeadUsed() - 0.001f;
    return used <= leadFor3Stars ? 3 : used <= leadFor3Stars * Game::Inst->leadMultiplierFor2Stars ? 2 : 1;
}

// One listed body faster than the character's own movement threshold is enough. Without a player
// there is no threshold, and the answer is false.
bool LevelSegment::BlockedCountdownOverrideRigidbodiesMoving() const {
    const Handle<Player> player = Game::PlayerInstance;
    return player && std::any_of(blockedCountdownOverrideRigidbodies.begin(),
                                 blockedCountdownOverrideRigidbodies.end(), [&](const Handle<Body>& body) {
                                     return body && glm::length(body->Velocity()) > player->minMovementSpeed;
                                 });
}
