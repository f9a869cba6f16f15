#include "LevelPlay/Cannons/Cannon.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Assets/Schema.h"
#include "Engine/Audio/Audio.h"
#include "Foundation/Utilities/Pooling.h"
#include "Foundation/Utilities/Routines.h"
#include "Game/Game.h"
#include "LevelPlay/Cannons/Projectile.h"
#include "LevelPlay/Level/TimedEffect.h"

using Tandrel::Game;

REGISTER_COMPONENT(Cannon);

namespace {

constexpr float MuzzleSeconds = 2;
constexpr int UsualShotsInFlight = 10;

}  // namespace

void Cannon::Describe(Schema<Cannon>& schema) {
    schema.Field("projectilePrefab", &Cannon::projectilePrefab)
        .Field("projectileForce", &Cannon::projectileForce)
        .Field("projectileSpawnLocator", &Cannon::projectileSpawnLocator)
        .Field("anim", &Cannon::anim)
        .Field("fireUsingEventsInstead", &Cannon::fireUsingEventsInstead)
        .Field("initialFireDelay", &Cannon::initialFireDelay)
        .Field("detonationDelay", &Cannon::detonationDelay)
        .Field("loopInterval", &Cannon::loopInterval)
        .Operation("StartFireAnim", &Cannon::StartFireAnim, Caller::Code)
        .Operation("Fire", &Cannon::Fire);
}

void Cannon::OnWake() { projectileInstances.reserve(UsualShotsInFlight); }

// Shots are not below the level, so they would fly on through a death cutscene or into the next level.
void Cannon::OnDisable() { RecycleProjectiles(); }

void Cannon::Init(LevelSegment&) {
    if (!anim) anim = Owner().GetBelow<Animator>();
    StopAllRoutines();
    RecycleProjectiles();
}

void Cannon::StartFireAnim() {
    if (anim && Game::LevelStarted()) anim->Play("Fire");
}

void Cannon::Fire() {
    if (!Game::LevelStarted() || !Owner().IsActive()) return;
    const Vec3 muzzle = projectileSpawnLocator->Position();
    const Quat aim = projectileSpawnLocator->Rotation();
    Audio::Play("Obstacle_Firework_Shoot");
    ShowTimedEffect(Game::Inst->cannonPfx, muzzle, MuzzleSeconds);

    const Handle<Projectile> shot = Pooling::Spawn(projectilePrefab, nullptr, muzzle, aim);
    projectileInstances.push_back(shot);
    shot->Init(*this, aim * Vec3(0, projectileForce, 0), detonationDelay);

    if (loopInterval <= 0) return;
    const Action windUp = [this] { StartFireAnim(); }, fire = [this] { Fire(); };
    StartRoutine(VaskUtils::Delay(loopInterval - AnimationPreempt, windUp, Game::Paused));
    StartRoutine(VaskUtils::Delay(loopInterval, fire, Game::Paused));
}

void Cannon::FreezeProjectiles(bool enable) {
    for (const auto& shot : projectileInstances)
        if (shot) shot->SetPhysicsEnabled(enable);
}

void Cannon::Forget(const Projectile& shot) { std::erase(projectileInstances, &shot); }

void Cannon::RecycleProjectiles() {
    while (!projectileInstances.empty()) {
        const Handle<Projectile> shot = projectileInstances.back();
        projectileInstances.pop_back();
        if (shot) shot->Recycle();
    }
}
