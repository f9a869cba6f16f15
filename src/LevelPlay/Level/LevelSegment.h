#pragma once

#include <span>
#include <string>
#include <vector>

#include "Engine/Assets/Event.h"
#include "Engine/Assets/Template.h"
#include "Game/Definitions/Environment.h"
#include "LevelPlay/Level/HintLevelRequirement.h"
#include "LevelPlay/Level/ResettableObject.h"

class Body;
class Cannon;
class CharacterArt;
class ExplosiveTrigger;
class LineRenderer;
class MovingObject;
class ParticleEmitter;
class Pencil;
class PhysicsButton;
class PooledObject;
class PropEvents;
class Rope;
class SpriteRenderer;
class Undrawable;

/// The root of a level. It resets the level's objects, holds them frozen until the first line is drawn, runs
/// the level's timers and shows its hints.
class LevelSegment : public Component {
public:
    /// Something that happens `delay` unpaused seconds after play begins.
    struct EventSpec {
        static void Describe(Schema<EventSpec>& schema);

        float delay = 0;
        Event event;
    };

    static void Describe(Schema<LevelSegment>& schema);

    /// Resets the level for a start or a restart, frozen, and returns the lead budget.
    float Init();
    /// Puts every body back where the level's file has it.
    void ResetRigidbodies();
    /// Schedules the events, the cannons and the completion timer. Stopping this component's routines cancels
    /// them.
    void StartTimers();
    /// Whether play has begun since the last `Init`. It stays so after a win or a death.
    bool PlayBegun() const { return playBegun; }

    /// Thaws or freezes the level.
    void SetPhysicsEnabled(bool enable);
    bool PhysicsEnabled() const { return physicsEnabled; }
    /// Thaws one body, giving back the stored velocities, or freezes it and stores them. The pen is stopped
    /// by frozen bodies only. A body on the layer "TrapDoor" keeps its type.
    static void SetRigidbodyPhysicsEnabled(Body& body, bool enable, Vec2& storedVelocity,
                                           float& storedAngularVelocity);

    /// Resuming plays only the effects that were playing.
    void SetAllPfxPaused(bool paused);
    /// Shows or hides the lucky ticket, if the level has one.
    void EnableScratchie(bool enable);
    /// Makes the no-draw zones blink.
    void FlashUndrawable();

    /// The character's skin in this level's environment.
    Template<::CharacterArt> CharacterArt() const;
    Template<PooledObject> LevelWinAnim() const;
    Color BgColor() const;
    float FullLeadDistance() const;
    /// One to three, by the lead used so far.
    int CurrentStarsAwarded() const;
    bool BlockedCountdownOverrideRigidbodiesMoving() const;

    HintLevelRequirement HintLevel() const { return hintLevel; }
    /// Whether the player has asked for this level's hint.
    bool HintUsed() const { return hintUsed; }
    void SetHintUsed(bool used) { hintUsed = used; }
    /// Shows the current hint line, pulsing and traced by a pencil, or hides it.
    void SetHintsEnabled(bool enable);
    bool HintEnabled() const { return hintParent && hintParent->ActiveSelf(); }
    /// Cancels the pop-ups that hint triggers have pending.
    void StopHints();
    int CurrentHintIndex() const { return currentHintIndex; }
    void SetCurrentHintIndex(int index) { currentHintIndex = index; }
    bool HintsComplete() const { return currentHintIndex == std::ssize(hintLineRenderers); }
    /// Empty when the index is past the level's hint lines.
    Handle<LineRenderer> CurrentHintLineRenderer() const;
    /// The points of the current hint line, in the world; none when there is no such line.
    std::vector<Vec2> CurrentHintPoints() const;
    /// Whether a stroke follows the current hint line. Fills `ClosestHintVerts`.
    bool CheckHint(std::span<const Vec2> points);
    /// The hint line's nearest point to each point of the stroke last checked.
    const std::vector<Vec2>& ClosestHintVerts() const { return closestHintVerts; }
    void UpdateHintLength();
    float HintLength() const { return hintLength; }
    /// The point at fraction `t` of the current hint line.
    Vec3 GetHintPosition(float t) const;
    /// Has a pencil trace the shown hint, again and again.
    void StartHintCoroutine();

    Tandrel::Environment environment{};
    Vec3 playerSpawnPos;            // from the level's position
    bool staticLevel = false;       // the character does not walk
    bool noDeathCountdown = false;  // the character may stand still for ever
    float leadFor3Stars = 0;
    HintLevelRequirement hintLevel = HintLevelRequirement::Mid;
    float hintPauseTime = 0;        // seconds along their paths at which movers wait during the first hint
    bool showTutorialHint = false;  // the hint shows by itself after `numDeathsForHint` deaths
    int numDeathsForHint = 0;
    int numDeathsForAdditionalHintPrompt = 3;
    Handle<Object> additionalHintPrompt;
    std::vector<EventSpec> events;
    float completionTime = Infinity;  // unpaused seconds of play after which the level is won
    std::vector<Handle<Body>> blockedCountdownOverrideRigidbodies;  // while one moves, nobody is stuck
    Event onReset;                                                  // at the first physics step after `Init`
    std::string audioAmbience, audioMusic, audioObstacleLoop, audioObstacleLoop2;
    Template<PooledObject> overrideWinAnimation;

    // Collected when the level is loaded.
    Handle<Object> scratchiePickup;  // the object of the lucky ticket, if any
    std::vector<Handle<Undrawable>> undrawables;
    std::vector<Handle<ResettableObject>> resettableObjects;
    std::vector<Handle<MovingObject>> movingObjects;
    std::vector<Handle<PhysicsButton>> buttons;
    std::vector<Handle<Cannon>> cannons;
    std::vector<Handle<ExplosiveTrigger>> explosiveTriggers;
    std::vector<Handle<Rope>> ropes;
    std::vector<Handle<PropEvents>> props;
    std::vector<Handle<SpriteRenderer>> referenceOverrideRenderers;  // the surfaces that clip splats
    Handle<Object> hintParent;
    std::vector<Handle<LineRenderer>> hintLineRenderers;

private:
    struct LevelBody {
        Handle<Body> body;
        Vec3 initPosition;
        float initRotation = 0;
        Vec2 velocity;  // while frozen
        float angularVelocity = 0;
    };
    struct LevelEffect {
        Handle<ParticleEmitter> emitter;
        bool wasPlaying = false;
    };

    void OnLoaded() override;
    void OnFrame() override;
    void OnDisable() override;

    void CollectSurfaces();
    void CollectHints();
    /// Runs the action after that many unpaused seconds.
    void Schedule(float delay, Action action);
    void ScheduleFireAnim(Handle<Cannon> cannon, float shotDelay);
    Routine TraceHint();
    void StopTracingHint();

    std::vector<LevelBody> rigidbodies;
    std::vector<LevelEffect> pfxs;
    bool physicsEnabled = false;
    bool playBegun = false;

    bool hintUsed = false;
    int currentHintIndex = 0;
    float hintLength = 0;
    Color pulseColor = Color::Black();
    Handle<Pencil> hintPencilInstance;
    RoutineHandle hintIe;
    std::vector<Vec2> closestHintVerts;
};
