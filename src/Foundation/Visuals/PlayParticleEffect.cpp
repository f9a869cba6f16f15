/*
 * Offers four operations that content can call by name, and sends them all through one loop over
 * the targets, which differs only in the name to match and the emitter method to call.
 */
#include "Foundation/Visuals/PlayParticleEffect.h"

#include "Engine/Assets/Schema.h"
#include "Engine/Render/ParticleEmitter.h"

REGISTER_COMPONENT(PlayParticleEffect);

void PlayParticleEffect::Describe(Schema<PlayParticleEffect>& schema) {
    schema.Field("targets", &PlayParticleEffect::targets)
        .Operation("PlayEffect", &PlayParticleEffect::PlayEffect)
        .Operation("StopEffect", &PlayParticleEffect::StopEffect)
        .Operation("PlayAll", &PlayParticleEffect::PlayAll)
        .Operation("StopAll", &PlayParticleEffect::StopAll);
}

void PlayParticleEffect::PlayEffect(const std::string& name) { Each(&name, &ParticleEmitter::Play); }
void PlayParticleEffect::StopEffect(const std::string& name) { Each(&name, &ParticleEmitter::Stop); }
void PlayParticleEffect::PlayAll() { Each(nullptr, &ParticleEmitter::Play); }
void PlayParticleEffect::StopAll() { Each(nullptr, &ParticleEmitter::Stop); }

// A null `name` selects every target. Empty handles are skipped, targets that share a name all
// respond, and a name that matches none does nothing.
void PlayParticleEffect::Each(const std::string* name, void (ParticleEmitter::*action)()) {
    for (const auto& target : targets)
        if (target && (!name || target->Name() == *name)) (*target.*action)();
}
