/*
 * Breaks an object on a hard hit by a tagged body. The collision callback tests tag and impulse
 * and calls `Break`, which shows the effect and switches the object off until `Init` switches it
 * on again.
 */
#include "LevelPlay/Devices/Breakable.h"

#include <algorithm>

#include "Engine/Assets/Schema.h"
#include "Engine/Physics/Collider.h"
#include "LevelPlay/Level/TimedEffect.h"

REGISTER_COMPONENT(Breakable);

namespace {

constexpr float EffectSeconds = 3;

}  // namespace

void Breakable::Describe(Schema<Breakable>& schema) {
    schema.Field("effectedTags", &Breakable::effectedTags)
        .Field("impactToBreak", &Breakable::impactToBreak)
        .Field("destructionPfx", &Breakable::destructionPfx)
        .Operation("Break", &Breakable::Break);
}

void Breakable::OnCollisionBegin(const Collision& collision) {
    if (!effectedTags.Contains(collision.collider.Owner().Tag())) return;
    const auto hardEnough = [&](const ContactPoint& contact) {
        return contact.normalImpulse > impactToBreak;
    };
    // One contact above the limit is enough, but impulses are not added up: two of 0.06 do not
    // pass 0.1.
    if (std::ranges::any_of(collision.contacts, hardEnough)) Break();
}

void Breakable::Break() {
    if (!Owner().IsActive()) return;
    ShowTimedEffect(destructionPfx, Owner().Position(), EffectSeconds);
    Owner().SetActive(false);
}
