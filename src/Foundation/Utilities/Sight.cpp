/*
 * Answers line-of-sight questions with physics casts, averages contact points and normals, and
 * switches an object's colliders on or off. Sight runs between object positions or first contact
 * points, and what counts is whether the first hit is the target itself.
 */
#include "Foundation/Utilities/Sight.h"

#include "Engine/Physics/Body.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Foundation/Utilities/Collections.h"

namespace VaskUtils {
namespace {

Vec2 PlaceOf(const Component& component) { return Vec2(component.Owner().Position()); }

// Any collider attached to the body counts as seeing it. A line that hits nothing counts as not
// seeing it.
bool CanSeeFrom(Vec2 point, const Body& body) {
    const auto hit = Physics::Linecast(point, PlaceOf(body));
    return hit && hit->collider->AttachedBody() == &body;
}

}  // namespace

bool CanSee(const Collider& a, const Collider& b) {
    const auto hit = Physics::Linecast(PlaceOf(a), PlaceOf(b));
    return hit && hit->collider == &b;
}

bool CanSee(const Collider& a, const Body& b) { return CanSeeFrom(PlaceOf(a), b); }

bool CanSee(const Collision& a, const Body& b) { return CanSeeFrom(At(a.contacts, 0).point, b); }

bool CanSee(const Body& a, const Collision& b, LayerMask layers) {
    const Vec2 eye = PlaceOf(a);
    // Direction and length come from different points: with the eye at the origin, a contact at
    // (1, 0) and the other object at (3, 4), the ray runs 5 units along x.
    const auto hit = Physics::Raycast(eye, Normalized(At(b.contacts, 0).point - eye),
                                      glm::distance(eye, PlaceOf(b.collider)), {.layers = layers});
    return hit && hit->collider == &b.collider;
}

Vec3 AveragedPoint(std::span<const ContactPoint> contacts) {
    Vec3 sum;
    for (const ContactPoint& contact : contacts) sum += Vec3(contact.point, 0);
    return sum / static_cast<float>(contacts.size());
}

Vec3 AveragedNormal(std::span<const ContactPoint> contacts) {
    Vec3 sum;
    for (const ContactPoint& contact : contacts) sum += Vec3(contact.normal, 0);
    // Normalising removes the length, so dividing by the count first would change nothing.
    return Normalized(sum);
}

}  // namespace VaskUtils

void TobrelUtils::SetPhysics2DState(const Component& beside, bool enabled, bool _searchChildren,
                                    bool _searchDisabled) {
    const Object& object = beside.Owner();
    // Matters only when children are searched; the search of the object alone does not take it.
    const Include include = _searchDisabled ? Include::All : Include::Active;
    for (const auto& collider :
         _searchChildren ? object.GetAllBelow<Collider>(include) : object.GetAll<Collider>())
        collider->SetEnabled(enabled);
}
