#pragma once

#include <string>

#include "Engine/Scene/Component.h"

class Body;

/// Plays a sound when its body hits something hard or fast, or loops one while it grinds along something.
class AudioCollisionTrigger : public Component {
public:
    static void Describe(Schema<AudioCollisionTrigger>& schema);

    /// Whether its collider touches one that counts.
    bool AnyValidContacts() const;
    /// A collider counts by its tag or by its layer.
    bool IsValidContact(const Collider& other) const;

    TagSet collisionTags;
    LayerMask collisionLayers;
    float minVelocity = 0, minImpulse = 0;  // an impact must exceed either
    std::string audioToPlay;
    bool grindingLoop = false;

private:
    void OnWake() override;
    void OnFrame() override;
    void OnDisable() override { StopGrinding(); }
    void OnCollisionBegin(const Collision& collision) override;

    void StopGrinding();

    Handle<Body> rb;
    Handle<Collider> collider;
    bool grinding = false;  // so that a body at rest does not silence another's loop
};

/// A keg's eruption, heard each time its object is switched on.
class BeerAudio : public Component {
    void OnEnable() override;
};
