/*
 * Answers a tagged collision with a sound and an optional animation, then works out one thrown
 * velocity for both the body and the character's facing.
 */
#include "LevelPlay/Devices/Bumper.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Assets/Schema.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Physics/Body.h"
#include "Engine/Physics/Collider.h"
#include "Game/Game.h"
#include "LevelPlay/Player/Player.h"

REGISTER_COMPONENT(Bumper);

void Bumper::Describe(Schema<Bumper>& schema) {
    schema.Field("effectedTags", &Bumper::effectedTags)
        .Field("multiplier", &Bumper::multiplier)
        .Field("bounce", &Bumper::bounce)
        .Field("turnPlayer", &Bumper::turnPlayer)
        .Field("anim", &Bumper::anim);
}

void Bumper::OnCollisionBegin(const Collision& collision) {
    const Object& other = collision.collider.Owner();
    if (!effectedTags.Contains(other.Tag())) return;
    Audio::Play("Train_SpringButton");
    if (anim) anim->Play("Bump");

    const Vec2 up = Rotated({0, 1}, Owner().Angle());
    // Flips the part along `up`: a body arriving at (3, -4) on an upright bumper gets (3, 4),
    // which a multiplier of 1.5 makes (4.5, 6).
    const Vec2 thrown = glm::reflect(collision.contacts.front().relativeVelocity, up) * multiplier;
    if (const auto body = collision.collider.AttachedBody(); body && bounce) body->SetVelocity(thrown);
    const Handle<Player> player = Tandrel::Game::PlayerInstance;
    // The facing follows `thrown` even when `bounce` is off.
    if (turnPlayer && player && other.HasTag("Player")) player->SetDirection(thrown.x >= 0);
}
