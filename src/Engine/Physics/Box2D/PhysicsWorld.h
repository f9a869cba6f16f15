#pragma once

#include <box2d/b2_world.h>

#include <memory>
#include <vector>

#include "Engine/Physics/Box2D/ContactBook.h"
#include "Engine/Physics/Box2D/JointProxy.h"

/// The Box2D world of the run. The components hold all the state and may change it at any time; the proxies
/// here catch up before a step or a query, so that game code never touches Box2D while it is solving.
class PhysicsWorld : private b2ContactFilter {
public:
    PhysicsWorld();
    static PhysicsWorld& Current();

    void Add(Body& body);
    void Remove(const Body& body);
    void Add(Collider& collider);
    void Remove(const Collider& collider);
    void Add(Joint& joint);
    void Remove(const Joint& joint);
    void MarkStale() { stale = true; }
    /// Notes that the band `piece` was cut from `band`. Before the next step, whichever of the two has the
    /// longer outline sits on `band`'s Box2D body, and so keeps the fixtures and contacts of what it still
    /// has.
    void NoteCut(const PolygonCollider& piece, const PolygonCollider& band);
    /// Counts the fixtures made, for `Physics::ShapesMade`.
    void CountShape() { ++shapesMade; }
    std::uint64_t ShapesMade() const { return shapesMade; }

    void Step(float seconds);

    /// The world with every shape as its collider now has it.
    b2World& UpToDate();
    const ColliderProxy* ProxyOf(const Collider& collider) const;
    const ContactBook& Contacts() const { return contacts; }

    void IgnoreLayers(Layer layer, LayerMask others);
    /// Whether the two are on different bodies and ignore each other neither by layer nor as a pair.
    bool MayMeet(const ColliderProxy& a, const ColliderProxy& b) const;

    LayerMask hiddenFromCasts;

private:
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    std::shared_ptr<BodyProxy> ProxyOf(const Body* body) const;
    void RefreshProxies();
    void HandOverCutBodies();
    ColliderProxy* FindProxy(const Collider& collider) const;
    void RecordOverlaps(const ColliderProxy& trigger);
    template <class Visit>
    void ForEachBody(Visit visit);

    ContactBook contacts;
    b2World world;
    b2Body* ground;
    LayerMask ignoredLayers[Layer::capacity];

    std::vector<std::shared_ptr<BodyProxy>> bodies;
    std::vector<std::unique_ptr<ColliderProxy>> colliders;
    std::vector<std::unique_ptr<JointProxy>> joints;
    std::vector<std::pair<Handle<const PolygonCollider>, Handle<const PolygonCollider>>> cuts;  // piece, band
    std::uint64_t lastSerial = 0, shapesMade = 0;
    bool stale = false;
};

/// Calls `visit` with every fixture whose bounding box may overlap `box`.
template <class Visit>
void ForEachFixtureIn(const b2World& world, const b2AABB& box, Visit visit) {
    struct Callback : b2QueryCallback {
        explicit Callback(Visit& visit) : visit(visit) {}
        bool ReportFixture(b2Fixture* fixture) override {
            visit(*fixture);
            return true;
        }
        Visit& visit;
    } callback(visit);
    world.QueryAABB(&callback, box);
}
