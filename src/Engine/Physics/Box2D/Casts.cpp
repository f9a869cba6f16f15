/*
 * Finds what lies ahead of a ray or of a moving collider. A ray goes through Box2D's own ray cast,
 * with a callback that narrows it to the nearest admitted collider. A collider is swept piece by
 * piece: a box around the whole path picks candidates, each is approached in steps, and the hits
 * are reduced to one per collider and sorted by distance. Both casts first have the physics world
 * bring itself up to date.
 */
#include "Engine/Physics/Box2D/Casts.h"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <algorithm>

#include "Engine/Physics/Box2D/Convert.h"
#include "Engine/Physics/Box2D/PhysicsWorld.h"

namespace {

// Layers given in the filter replace the world's hidden layers instead of adding to them, so a
// collider on a hidden layer can be hit by naming its layer.
bool Admits(const CastFilter& filter, const ColliderProxy& collider) {
    if (collider.IsTrigger() && !filter.hitTriggers) return false;
    return filter.layers ? filter.layers->Contains(collider.OnLayer())
                         : !PhysicsWorld::Current().hiddenFromCasts.Contains(collider.OnLayer());
}

struct NearestAlongRay : b2RayCastCallback {
    NearestAlongRay(const CastFilter& filter, Vec2 origin) : filter(filter), origin(origin) {}

    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                        float fraction) override {
        const ColliderProxy& collider = ColliderProxy::Of(*fixture);
        // The whole collider is skipped, not just the piece around the origin; otherwise the ray
        // would strike the next piece of the same collider from within. Returning -1 tells Box2D
        // to carry on as if the fixture were not there.
        if (!Admits(filter, collider) || collider.Contains(origin)) return -1;
        hit = {&collider.Source(), FromBox2D(point), FromBox2D(normal),
               glm::distance(origin, FromBox2D(point))};
        // Cuts the ray off here, so a later report can only be nearer and may overwrite the hit:
        // after one at 0.6, one at 0.3 replaces it and one at 0.8 is not reported.
        return fraction;
    }

    const CastFilter& filter;
    Vec2 origin;
    std::optional<RayHit> hit;
};

/// Slides a shape towards a fixture by the gap between them, again and again, until it touches or must miss.
std::optional<RayHit> Sweep(const b2Shape& shape, b2Transform pose, b2Vec2 direction, float distance,
                            b2Fixture& obstacle) {
    // A touch counts only if the motion heads into the surface by more than about 6 degrees, so a
    // shape sliding along a floor is not stopped by it.
    constexpr float GlancingCosine = 0.1f;
    constexpr int MaxSlides = 20;
    b2DistanceInput input;
    input.proxyA.Set(&shape, 0);
    input.proxyB.Set(obstacle.GetShape(), 0);
    input.transformA = pose;
    input.transformB = obstacle.GetBody()->GetTransform();
    // Distances are measured between the bare cores; the radii are taken off by hand below.
    input.useRadii = false;
    b2SimplexCache cache{};
    float travelled = 0;
    for (int slide = 0; slide < MaxSlides && travelled <= distance; ++slide) {
        input.transformA.p = pose.p + travelled * direction;
        b2DistanceOutput nearest;
        b2Distance(&nearest, &cache, &input);
        b2Vec2 towards = nearest.pointB - nearest.pointA;
        // Overlapping cores have no direction between them, so the motion's own stands in and the
        // hit comes at once.
        if (towards.Normalize() < 1e-4f) towards = direction;
        const float approach = b2Dot(towards, direction);
        const float gap = nearest.distance - input.proxyA.m_radius - input.proxyB.m_radius;
        const bool touches = gap < 0.1f * b2_linearSlop;
        // Both shapes are convex, so once the motion no longer closes the gap they can never meet.
        if (approach <= (touches ? GlancingCosine : 0)) break;
        if (touches)
            return RayHit{&ColliderProxy::Of(obstacle).Source(), FromBox2D(nearest.pointB),
                          -FromBox2D(towards), travelled};
        // The gap closes at the rate of the cosine, so this is the furthest slide that cannot pass
        // through: a gap of 0.5 at a cosine of 0.5 allows 1 unit.
        travelled += gap / approach;
    }
    return std::nullopt;
}

void KeepNearestPerCollider(std::vector<RayHit>& hits, const RayHit& hit) {
    const auto same = std::find_if(hits.begin(), hits.end(),
                                   [&](const RayHit& old) { return old.collider == hit.collider; });
    if (same == hits.end()) {
        hits.push_back(hit);
    } else if (hit.distance < same->distance) {
        *same = hit;
    }
}

}  // namespace

std::optional<RayHit> Casts::Ray(Vec2 origin, Vec2 direction, float distance, const CastFilter& filter) {
    constexpr float LongestRay = 1e4f;
    if (!Workable(origin) || !Workable(direction)) return std::nullopt;
    const b2World& world = PhysicsWorld::Current().UpToDate();
    const b2Vec2 from = ToBox2D(origin);
    if (filter.startInside) {
        const ColliderProxy* under = nullptr;
        ForEachFixtureIn(world, {from, from}, [&](b2Fixture& fixture) {
            const ColliderProxy& collider = ColliderProxy::Of(fixture);
            // The lowest serial wins, so the answer does not depend on the order in which Box2D
            // lists the fixtures.
            if (Admits(filter, collider) && fixture.TestPoint(from) &&
                (!under || collider.Serial() < under->Serial()))
                under = &collider;
        });
        if (under) return RayHit{&under->Source(), origin, -direction, 0};
    }
    const b2Vec2 to = ToBox2D(origin + direction * std::min(distance, LongestRay));
    // Written as a negation so that a distance that is not a number is turned away too. Box2D
    // cannot cast a ray without length.
    if (!(distance > 0 && b2DistanceSquared(from, to) > 1e-10f)) return std::nullopt;
    NearestAlongRay nearest(filter, origin);
    world.RayCast(&nearest, from, to);
    return nearest.hit;
}

void Casts::Shape(const Collider& collider, Vec2 direction, float distance, std::vector<RayHit>& hits) {
    hits.clear();
    PhysicsWorld& physics = PhysicsWorld::Current();
    const b2World& world = physics.UpToDate();
    const ColliderProxy* own = physics.ProxyOf(collider);
    if (!own || !own->Host() || !Workable(direction * distance)) return;
    // Starts from where the object is now, not from the transform of its Box2D body.
    const BodyProxy::Pose now = BodyProxy::Pose::Of(own->Host()->Owner());
    if (!Workable(now.position) || !Workable(now.angle)) return;
    const b2Transform start(ToBox2D(now.position), b2Rot(now.angle));
    const b2Transform end(ToBox2D(now.position + direction * distance), start.q);
    for (const b2Fixture* fixture : own->Fixtures()) {
        b2AABB path, atEnd;
        fixture->GetShape()->ComputeAABB(&path, start, 0);
        fixture->GetShape()->ComputeAABB(&atEnd, end, 0);
        // The shape does not turn on its way, so the boxes at both ends together cover the whole
        // path.
        path.Combine(atEnd);
        ForEachFixtureIn(world, path, [&](b2Fixture& obstacle) {
            if (obstacle.IsSensor() || !physics.MayMeet(*own, ColliderProxy::Of(obstacle))) return;
            if (const auto hit = Sweep(*fixture->GetShape(), start, ToBox2D(direction), distance, obstacle))
                KeepNearestPerCollider(hits, *hit);
        });
    }
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RayHit& a, const RayHit& b) { return a.distance < b.distance; });
}
