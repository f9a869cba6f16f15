#pragma once

#include <array>

#include "Engine/Scene/Component.h"

class BoxCollider;

/// A trigger box through which a wind blows along its x axis. The wind is a row of rays, so a broad body
/// catches more of it, and whatever stands in front gives shelter.
class WindArea : public Component {
public:
    static constexpr int NumRaycasts = 10;

    static void Describe(Schema<WindArea>& schema);

    /// Lays the rays across the box, where it stands now.
    void CalculateBounds();
    void CastRays();
    /// Pushes what the last `CastRays` met.
    void ApplyForces();

    LayerMask affectedLayers;
    float windForce = 0;              // times the step's length, on a body that catches every ray
    Handle<BoxCollider> boxCollider;  // by default the one on its own object

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPhysicsStep() override;
    void OnTriggerBegin(Collider&) override { ++numAffectedRigidbodies; }
    void OnTriggerEnd(Collider&) override { numAffectedRigidbodies -= numAffectedRigidbodies > 0; }

    std::array<Vec2, NumRaycasts> rcOrigins;
    Vec2 rcDir;
    float rcLen = 0;
    std::array<Handle<Collider>, NumRaycasts> rcHits;
    int numAffectedRigidbodies = 0;
};
