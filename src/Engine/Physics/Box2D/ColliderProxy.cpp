/*
 * Turns the traced shape of a collider into Box2D fixtures on a host body and keeps them matched
 * to it. A refresh compares the collider's settings and its placement on the body with those last
 * built, then does nothing, swaps only the pieces that differ, or starts afresh. Each fixture
 * carries a pointer back to its proxy, and the host is told of changes so that it can work out its
 * mass again.
 */
#include "Engine/Physics/Box2D/ColliderProxy.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <map>

#include "Engine/Physics/Box2D/Convert.h"
#include "Engine/Physics/Box2D/PhysicsWorld.h"
#include "Engine/Scene/Object.h"

namespace {

/// The object's own space as seen from a body, which has a pose and no scale.
Placement PlacementOn(const Object& bodyObject, const Object& object) {
    const BodyProxy::Pose pose = BodyProxy::Pose::Of(bodyObject);
    const b2Rot turn(pose.angle);
    const auto unturned = [&](Vec2 vector) { return FromBox2D(b2MulT(turn, ToBox2D(vector))); };
    const Mat4 toWorld = object.WorldMatrix();
    // Undoes the body's position and turn but leaves the object's scale in the axes. With the body
    // at (1, 0) turned by 90 degrees, an object at (3, 0) has its origin at (0, -2).
    return {unturned(Vec2(toWorld[3]) - pose.position), unturned(Vec2(toWorld[0])),
            unturned(Vec2(toWorld[1]))};
}

// Placements are worked out anew from world poses at each refresh; the tolerance keeps rounding
// from forcing a rebuild.
bool Alike(const Placement& a, const Placement& b) {
    return glm::distance(a.origin, b.origin) + glm::distance(a.xAxis, b.xAxis) +
               glm::distance(a.yAxis, b.yAxis) <
           1e-3f;
}

/// Fills the fields directly: `b2PolygonShape::Set` welds corners by its own rule and aborts if too few
/// remain.
b2PolygonShape ToBox2D(const ConvexPiece& piece) {
    const std::span<const Vec2> corners = piece.Corners();
    b2PolygonShape polygon;
    polygon.m_count = int(corners.size());
    Vec2 sum(0);
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 along = glm::normalize(corners[(i + 1) % corners.size()] - corners[i]);
        polygon.m_vertices[i] = ::ToBox2D(corners[i]);
        // Points outwards only if the corners run anticlockwise: a bottom edge going (1, 0) gets
        // the normal (0, -1). Neighbouring corners must differ, or the edge has no direction.
        polygon.m_normals[i] = {along.y, -along.x};
        sum += corners[i];
    }
    polygon.m_centroid = ::ToBox2D(sum / float(corners.size()));
    return polygon;
}

const b2PolygonShape* PolygonOf(const b2Fixture& fixture) {
    return fixture.GetType() == b2Shape::e_polygon ? static_cast<const b2PolygonShape*>(fixture.GetShape())
                                                   : nullptr;
}

// An exact match, including which corner comes first. The fixture must be a polygon.
bool HasCorners(const b2Fixture& fixture, const ConvexPiece& piece) {
    const b2PolygonShape& polygon = *PolygonOf(fixture);
    return std::ranges::equal(std::span(polygon.m_vertices, polygon.m_count), piece.Corners(), {}, FromBox2D);
}

}  // namespace

ColliderProxy& ColliderProxy::Of(b2Fixture& fixture) {
    return *reinterpret_cast<ColliderProxy*>(fixture.GetUserData().pointer);
}

void ColliderProxy::Refresh(std::shared_ptr<BodyProxy> newHost) {
    if (!newHost) return Clear();
    const Recipe wanted{collider->revision, collider->isTrigger, collider->Owner().Layer(),
                        collider->material.friction, collider->material.bounciness};
    const Placement wantedPlacement = PlacementOn(newHost->Owner(), collider->Owner());
    const bool inPlace = newHost == host && Alike(wantedPlacement, placement);
    if (inPlace && wanted == built) return;
    // With the revision levelled, any difference left is in the trigger flag, layer or material.
    // Those, like a new host or placement, need all fixtures remade; a new revision alone goes
    // straight to Build, which can reuse them.
    built.revision = wanted.revision;
    if (!inPlace || wanted != built) {
        Clear();
        host = std::move(newHost);
        built = wanted;
        placement = wantedPlacement;
    }
    Build();
}

void ColliderProxy::Build() {
    ColliderShape shape{placement};
    collider->Trace(shape);
    // The eraser changes a few of a line's hundreds of pieces, and finding their contacts again is slow.
    std::multimap<float, b2Fixture*> earlier;  // polygons, by the x of their first corner
    // All old fixtures start out as spare; those still there after matching are destroyed. Circles
    // are never matched, so they are remade each time.
    std::vector<b2Fixture*> spare = std::exchange(fixtures, {});
    for (b2Fixture* fixture : spare)
        if (const b2PolygonShape* polygon = PolygonOf(*fixture))
            earlier.emplace(polygon->m_vertices[0].x, fixture);
    for (const ConvexPiece& piece : shape.pieces) {
        if (!Workable(piece.Corners().front()) || !Workable(piece.Area())) continue;
        const auto [first, last] = earlier.equal_range(piece.Corners().front().x);
        const auto same =
            std::find_if(first, last, [&](const auto& each) { return HasCorners(*each.second, piece); });
        if (same == last) {
            Add(ToBox2D(piece));
        } else {
            fixtures.push_back(same->second);
            *std::ranges::find(spare, same->second) = nullptr;
            // Taken out so that two equal pieces cannot both claim one fixture.
            earlier.erase(same);
        }
    }
    for (b2Fixture* fixture : spare)
        if (fixture) host->Solid().DestroyFixture(fixture);
    if (shape.circle && shape.circle->radius > 1e-3f && Workable(shape.circle->radius) &&
        Workable(shape.circle->center)) {
        b2CircleShape circle;
        circle.m_p = ToBox2D(shape.circle->center);
        circle.m_radius = shape.circle->radius;
        Add(circle);
    }
    host->Reshaped();
}

// Density stays at Box2D's default of 0, because BodyProxy sets the mass itself.
void ColliderProxy::Add(const b2Shape& shape) {
    b2FixtureDef definition;
    definition.shape = &shape;
    definition.isSensor = built.trigger;
    // Box2D takes the square root of the product of two frictions, which a negative one would
    // spoil.
    definition.friction = std::max(built.friction, 0.f);
    definition.restitution = built.bounciness;
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    fixtures.push_back(host->Solid().CreateFixture(&definition));
    PhysicsWorld::Current().CountShape();
}

void ColliderProxy::Clear() {
    if (!host) return;
    // Newest first, which is the order of the body's own list.
    for (; !fixtures.empty(); fixtures.pop_back()) host->Solid().DestroyFixture(fixtures.back());
    // Must come before the reset, which may release the last hold on the host.
    host->Reshaped();
    host.reset();
}

// The new host must already hold the Box2D body these fixtures sit on, as after TradeSolids. Their
// pointers are redirected, or Of would still lead to the other proxy.
void ColliderProxy::TakeFixtures(ColliderProxy& other, std::shared_ptr<BodyProxy> newHost) {
    Clear();
    fixtures = std::exchange(other.fixtures, {});
    for (b2Fixture* fixture : fixtures)
        fixture->GetUserData().pointer = reinterpret_cast<std::uintptr_t>(this);
    host = std::move(newHost);
    // Copying the settings lets the next refresh take the path that reuses fixtures, provided this
    // collider's own settings agree.
    built = other.built;
    built.revision = ~collider->revision;  // the next refresh fits them to this collider's shape
    placement = other.placement;
    // Without a host, the other proxy cannot count as in place, so its next refresh builds
    // everything.
    other.host.reset();
}

void ColliderProxy::Refilter() {
    for (b2Fixture* fixture : fixtures) fixture->Refilter();
}

bool ColliderProxy::Contains(Vec2 point) const {
    return std::any_of(fixtures.begin(), fixtures.end(),
                       [&](const b2Fixture* fixture) { return fixture->TestPoint(ToBox2D(point)); });
}
