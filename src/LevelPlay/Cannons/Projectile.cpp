/*
 * Carries a pooled shot from launch to blast. `Init` makes the body dynamic and starts the launch
 * routine and the optional fuse; the physics callbacks then turn the shot into its flight, bounce
 * it or set it off. The fuse, a touch on a detonating layer and the `Detonate` operation all end
 * in the same method, which recycles the shot. `Init` must come after `OnSpawn`, which clears the
 * held flag that `Launch` waits on.
 */
#include "LevelPlay/Cannons/Projectile.h"

#include "Engine/Assets/Schema.h"
#include "Engine/Physics/Body.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Render/TrailRenderer.h"
#include "Foundation/Utilities/Geometry.h"
#include "Foundation/Utilities/RandomPicks.h"
#include "Foundation/Utilities/Routines.h"
#include "Foundation/Utilities/Sight.h"
#include "Game/Game.h"
#include "LevelPlay/Cannons/Cannon.h"
#include "LevelPlay/Cannons/ExplosiveTrigger.h"
#include "LevelPlay/Level/LevelSegment.h"
#include "LevelPlay/Level/TimedEffect.h"
#include "LevelPlay/Player/Player.h"

using Tandrel::Game;

REGISTER_COMPONENT(Projectile);

namespace {

constexpr float BlastSeconds = 2;
constexpr float FirstFrameSpeedShare = 0.1f;
constexpr int StepsBeforeTurning = 3;

}  // namespace

void Projectile::Describe(Schema<Projectile>& schema) {
    schema.Field("rb", &Projectile::rb)
        .Field("collider", &Projectile::collider)
        .Field("trail", &Projectile::trail)
        .Field("detonatePfx", &Projectile::detonatePfx)
        .Field("explosionRadius", &Projectile::explosionRadius)
        .Field("explosionForce", &Projectile::explosionForce)
        .Field("detonationCasts", &Projectile::detonationCasts)
        .Field("detonationForceLayers", &Projectile::detonationForceLayers)
        .Field("autoDetonationLayers", &Projectile::autoDetonationLayers)
        .Field("triggerRadius", &Projectile::triggerRadius)
        .Field("rotationSpeedMin", &Projectile::rotationSpeedMin)
        .Field("rotationSpeedMax", &Projectile::rotationSpeedMax)
        .Field("bounceMode", &Projectile::bounceMode)
        .Field("bounceMultiplier", &Projectile::bounceMultiplier)
        .Operation("Detonate", &Projectile::Detonate, Caller::Code);
}

void Projectile::OnSpawn(const AnyTemplate& source) {
    PooledObject::OnSpawn(source);
    // The members outlive a recycled shot, and a leftover true here would keep the next `Launch`
    // waiting.
    restoreVelocities = false;
    framesSinceCollision = 0;
    if (trail) trail->SetEnabled(true);
}

void Projectile::OnRecycle() {
    PooledObject::OnRecycle();
    // A static body stays put while the shot is out of use; `Init` makes it dynamic again.
    rb->SetType(BodyType::Static);
    if (cannon) cannon->Forget(*this);
    if (trail) trail->SetEnabled(false);
}

void Projectile::Init(Cannon& firedBy, Vec3 velocity, float detonationDelay) {
    cannon = firedBy;
    rb->SetType(BodyType::Dynamic);
    StartRoutine(Launch(Vec2(velocity)));
    const Action detonate = [this] { Detonate(); };
    if (detonationDelay > 0) StartRoutine(VaskUtils::Delay(detonationDelay, detonate, Game::Paused));
}

Routine Projectile::Launch(Vec2 velocity) {
    // With a launch speed of 5 the body moves at 0.5 until the routine resumes, at least one frame
    // later.
    rb->SetVelocity(velocity * FirstFrameSpeedShare);
    do {
        co_await OneFrame();
    } while (restoreVelocities);  // a frozen body would lose the speed
    rb->SetVelocity(velocity);
    rb->SetAngularVelocity(0);
}

void Projectile::SetPhysicsEnabled(bool enable) {
    // The flag is true while the shot is held, so a second freeze, or a thaw without a freeze,
    // stops here. Otherwise a second freeze would store the velocities of a body that is already
    // held.
    if (enable != restoreVelocities) return;
    restoreVelocities = !enable;
    LevelSegment::SetRigidbodyPhysicsEnabled(*rb, enable, storedVelocity, storedAngularVelocity);
}

void Projectile::OnPhysicsStep() {
    // After a bounce the first two steps leave the rotation alone; the third brings the count to 3
    // and goes on.
    if (++framesSinceCollision < StepsBeforeTurning) return;
    const float speed = glm::length(rb->Velocity());
    // With a minimum of 0 this also drops a resting shot, whose velocity gives no direction to
    // turn to.
    if (speed <= rotationSpeedMin) return;
    // The nose is the up axis, so a shot flying straight up, at 90 degrees, needs a rotation of 0.
    const float alongFlight = VaskUtils::MatchRevolution(AngleOf(rb->Velocity()) - 90, rb->Rotation());
    rb->SetRotation(
        VaskUtils::LerpAs(rb->Rotation(), alongFlight, speed, rotationSpeedMin, rotationSpeedMax));
}

void Projectile::OnCollisionBegin(const Collision& collision) {
    // The blast recycles the shot, so no bounce may be worked out after it.
    if (autoDetonationLayers.Contains(collision.collider.Owner().Layer())) return Detonate();
    framesSinceCollision = 0;
    rb->SetVelocity(VelocityAfterBounce(collision.contacts.front()));
}

Vec2 Projectile::VelocityAfterBounce(const ContactPoint& contact) const {
    // With `back` (-3, 4) and a floor's normal (0, 1), Forward gives 2 * 4 * (0, 1) - (-3, 4) =
    // (3, 4), Backward gives (-3, 4), and UpNormal, which multiplies component by component, gives
    // (0, 4). `bounceMultiplier` then scales each of them, but not the velocity kept for None.
    const Vec2 back = contact.relativeVelocity, normal = contact.normal;
    switch (bounceMode) {
        case BounceMode::Forward: return bounceMultiplier * (2 * glm::dot(back, normal) * normal - back);
        case BounceMode::Backward: return bounceMultiplier * back;
        case BounceMode::UpNormal: return bounceMultiplier * back * normal;
        case BounceMode::None: break;
    }
    return rb->Velocity();
}

void Projectile::Detonate() {
    // Several callers can reach this for the same shot, and only the first may set off a blast.
    if (!InUse()) return;
    // Read before the kill, which may recycle the shot, and used for the triggers afterwards.
    const Vec3 position = Owner().Position();
    PushBodiesAway();
    if (ReachesPlayer()) {
        Game::PlayerInstance->Kill(Owner());
    } else if (!detonatePfx.empty()) {
        ShowTimedEffect(VaskUtils::GetRandom(detonatePfx), position, BlastSeconds);
    }
    FireTriggers(Vec2(position));
    // A death cutscene, or a trigger that removes the cannon, has already taken the shot back.
    if (InUse()) Recycle();
}

void Projectile::PushBodiesAway() const {
    const Vec2 position = rb->Position();
    // Splits the circle into equal sectors and sends one ray at a random angle into each: with 4
    // casts and a random value of 0.5, the ray for `i` = 1 is turned by 1.5 / 4 * 360 = 135
    // degrees from up. A body hit by several rays gets an impulse from each, so one that fills
    // more of the circle is pushed harder.
    for (int i = 0; i < detonationCasts; ++i) {
        const Vec2 direction = Rotated({0, 1}, (float(i) + Random::Value()) / float(detonationCasts) * 360);
        const auto hit = Physics::Raycast(position, direction, explosionRadius, {detonationForceLayers});
        if (!hit) continue;
        if (const auto body = hit->collider->AttachedBody())
            body->AddImpulse(direction * explosionForce, position);
    }
}

bool Projectile::ReachesPlayer() const {
    const Handle<Player> player = Game::PlayerInstance;
    return player && glm::distance(player->rb->Position(), rb->Position()) <= explosionRadius &&
           VaskUtils::CanSee(*collider, *player->rb);
}

void Projectile::FireTriggers(Vec2 position) const {
    const Handle<LevelSegment> level = Game::CurrentLevelSegment;
    if (!level) return;
    // The distance must be strictly below the radius, so the default of 0 sets off nothing.
    for (const auto& trigger : level->explosiveTriggers)
        if (trigger && glm::distance(Vec2(trigger->Owner().Position()), position) < triggerRadius)
            trigger->Trigger();
}
