#include "LevelPlay/Ambient/WindArea.h"

#include "Engine/Assets/Schema.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Core/PerRun.h"
#include "Engine/Core/Time.h"
#include "Engine/Physics/Body.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Game/Game.h"

REGISTER_COMPONENT(WindArea);

namespace {

constexpr std::string_view WindCue = "Space_Whoosh_Lp";
PerRun<int> areasBlowing;  // they share the one cue

}  // namespace

void WindArea::Describe(Schema<WindArea>& schema) {
    schema.Field("affectedLayers", &WindArea::affectedLayers)
        .Field("windForce", &WindArea::windForce)
        .Field("boxCollider", &WindArea::boxCollider);
}

void WindArea::OnStart() {
    if (!boxCollider) boxCollider = Get<BoxCollider>();
    CalculateBounds();
}

void WindArea::OnEnable() {
    ++*areasBlowing;
    Audio::Play(WindCue);
}

void WindArea::OnDisable() {
    numAffectedRigidbodies = 0;
    if (--*areasBlowing == 0) Audio::Stop(WindCue);
}

void WindArea::CalculateBounds() {
    const auto corner = [&](float x, float y) {
        return Vec2(Owner().ToWorld(Vec3(boxCollider->Offset() + Vec2(x, y) * boxCollider->Size(), 0)));
    };
    const Vec2 bottomLeft = corner(-0.5f, -0.5f), topLeft = corner(-0.5f, 0.5f);
    for (int i = 0; i < NumRaycasts; ++i)
        rcOrigins[i] = Lerp(bottomLeft, topLeft, float(i) / (NumRaycasts - 1));
    rcDir = corner(0.5f, -0.5f) - bottomLeft;
    rcLen = glm::length(rcDir);
}

void WindArea::OnPhysicsStep() {
    if (numAffectedRigidbodies == 0 || Tandrel::Game::Paused()) return;
    CastRays();
    ApplyForces();
}

void WindArea::CastRays() {
    for (int i = 0; i < NumRaycasts; ++i) {
        const auto hit = Physics::Raycast(rcOrigins[i], Normalized(rcDir), rcLen, {affectedLayers});
        rcHits[i] = hit ? hit->collider : nullptr;
    }
}

void WindArea::ApplyForces() {
    const Vec2 share = Rotated({windForce * Time::step / NumRaycasts, 0}, Owner().Angle());
    for (const auto& hit : rcHits)
        if (const Handle<Body> body = hit ? hit->AttachedBody() : nullptr) body->AddForce(share);
}
