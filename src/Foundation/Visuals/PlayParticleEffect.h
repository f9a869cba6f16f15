#pragma once

#include <string>
#include <vector>

#include "Engine/Scene/Component.h"

class ParticleEmitter;

/// Lets an animation's events start and stop emitters, by the names of their objects.
class PlayParticleEffect : public Component {
public:
    static void Describe(Schema<PlayParticleEffect>& schema);

    void PlayEffect(const std::string& name);
    void StopEffect(const std::string& name);
    void PlayAll();
    void StopAll();

private:
    /// Acts on the targets of that name, or on all of them without one.
    void Each(const std::string* name, void (ParticleEmitter::*action)());

    std::vector<Handle<ParticleEmitter>> targets;
};
