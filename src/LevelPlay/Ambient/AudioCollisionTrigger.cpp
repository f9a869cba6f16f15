#include "LevelPlay/Ambient/AudioCollisionTrigger.h"

#include <algorithm>

#include "Engine/Assets/Schema.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Core/PerRun.h"
#include "Engine/Physics/Body.h"
#include "Engine/Physics/Collider.h"

REGISTER_COMPONENT(AudioCollisionTrigger);
REGISTER_COMPONENT(BeerAudio);

void AudioCollisionTrigger::Describe(Schema<AudioCollisionTrigger>& schema) {
    schema.Field("collisionTags", &AudioCollisionTrigger::collisionTags)
        .Field("collisionLayers", &AudioCollisionTrigger::collisionLayers)
        .Field("minVelocity", &AudioCollisionTrigger::minVelocity)
        .Field("minImpulse", &AudioCollisionTrigger::minImpulse)
        .Field("audioToPlay", &AudioCollisionTrigger::audioToPlay)
        .Field("grindingLoop", &AudioCollisionTrigger::grindingLoop);
}

void AudioCollisionTrigger::OnWake() {
    rb = Get<Body>();
    collider = Get<Collider>();
}

void AudioCollisionTrigger::OnCollisionBegin(const Collision& collision) {
    if (grindingLoop || !IsValidContact(collision.collider)) return;
    const auto audible = [&](const ContactPoint& contact) {
        return glm::length(contact.relativeVelocity) > minVelocity || contact.normalImpulse > minImpulse;
    };
    if (std::ranges::any_of(collision.contacts, audible)) Audio::Play(audioToPlay);
}

void AudioCollisionTrigger::OnFrame() {
    if (!grindingLoop || !rb || !collider) return;
    if (glm::length(rb->Velocity()) <= minVelocity || !AnyValidContacts()) return StopGrinding();
    grinding = true;
    if (!Audio::IsPlaying(audioToPlay)) Audio::Play(audioToPlay);
}

void AudioCollisionTrigger::StopGrinding() {
    if (std::exchange(grinding, false)) Audio::Stop(audioToPlay);
}

bool AudioCollisionTrigger::AnyValidContacts() const {
    static PerRun<std::vector<Handle<Collider>>> contacts;
    collider->GetContacts(*contacts);
    return std::ranges::any_of(*contacts, [&](const Handle<Collider>& other) {
        return other && !other->isTrigger && IsValidContact(*other);
    });
}

bool AudioCollisionTrigger::IsValidContact(const Collider& other) const {
    return collisionTags.Contains(other.Owner().Tag()) || collisionLayers.Contains(other.Owner().Layer());
}

void BeerAudio::OnEnable() { Audio::Play("SFX_Obstacle_Keg_Erupt"); }
