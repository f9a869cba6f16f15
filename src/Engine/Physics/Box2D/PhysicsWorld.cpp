/*
 * Runs the Box2D world behind the components. Adding, removing and reshaping mostly just edit the
 * lists of proxies and mark them stale; the proxies catch up at the next step or query. A step
 * refreshes colliders, readies bodies, refreshes joints, lets Box2D solve, and copies results back
 * to the objects. After that the contact book gets the solved collisions, then the trigger
 * overlaps found here, and last makes its callbacks.
 */
#include "Engine/Physics/Box2D/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "Engine/Core/PerRun.h"
#include "Engine/Physics/Box2D/Convert.h"
#include "Engine/Scene/Object.h"

namespace {

constexpr float Gravity = 9.81f;
constexpr int VelocityIterations = 8;
constexpr int PositionIterations = 3;

bool Static(const ColliderProxy& collider) { return collider.Host()->Solid().GetType() == b2_staticBody; }

}  // namespace

PhysicsWorld::PhysicsWorld() : world({0, -Gravity}) {
    const b2BodyDef definition;
    // A default definition makes a static body. Joints without a connected body are fastened to
    // it.
    ground = world.CreateBody(&definition);
    world.SetContactFilter(this);
    world.SetContactListener(&contacts);
}

PhysicsWorld& PhysicsWorld::Current() {
    static PerRun<PhysicsWorld> current;
    return *current;
}

void PhysicsWorld::Add(Body& body) {
    if (!ProxyOf(&body)) bodies.push_back(std::make_shared<BodyProxy>(world, body.Owner(), &body));
    stale = true;
}

void PhysicsWorld::Remove(const Body& body) {
    // Colliders and joints may still share the proxy, so its Box2D body can live on until they are
    // refreshed.
    std::erase(bodies, ProxyOf(&body));
    stale = true;
}

void PhysicsWorld::Add(Collider& collider) {
    // Serials only go up, so a collider that is disabled and enabled again counts as a new one.
    colliders.push_back(std::make_unique<ColliderProxy>(collider, ++lastSerial));
    stale = true;
}

void PhysicsWorld::Remove(const Collider& collider) {
    std::erase_if(colliders, [&](const auto& proxy) { return &proxy->Source() == &collider; });
    contacts.Forget(collider);
}

void PhysicsWorld::Add(Joint& joint) { joints.push_back(std::make_unique<JointProxy>(joint)); }

void PhysicsWorld::Remove(const Joint& joint) {
    std::erase_if(joints, [&](const auto& proxy) { return &proxy->Source() == &joint; });
}

std::shared_ptr<BodyProxy> PhysicsWorld::ProxyOf(const Body* body) const {
    const auto found = std::find_if(bodies.begin(), bodies.end(),
                                    [&](const auto& proxy) { return proxy->Source().Get() == body; });
    return found == bodies.end() ? nullptr : *found;
}

const ColliderProxy* PhysicsWorld::ProxyOf(const Collider& collider) const { return FindProxy(collider); }

ColliderProxy* PhysicsWorld::FindProxy(const Collider& collider) const {
    const auto found = std::find_if(colliders.begin(), colliders.end(),
                                    [&](const auto& proxy) { return &proxy->Source() == &collider; });
    return found == colliders.end() ? nullptr : found->get();
}

void PhysicsWorld::NoteCut(const PolygonCollider& piece, const PolygonCollider& band) {
    cuts.emplace_back(&piece, &band);
    stale = true;
}

void PhysicsWorld::HandOverCutBodies() {
    // Each new fixture has to find its contacts again, and in a pile that is what a step spends its time on.
    // So the longest part of a cut band takes over its body, whichever line it now belongs to; a part's
    // components never see which Box2D body stands behind them.
    for (auto cut = cuts.begin(); cut != cuts.end(); ++cut) {
        const auto& [piece, band] = *cut;
        // When the band is still at least as long as the piece, it simply stays on its own body.
        if (!piece || !band || piece->Points().size() <= band->Points().size()) continue;
        const auto longer = [&](const auto& other) {
            return other.second == band && other.first &&
                   other.first->Points().size() > piece->Points().size();
        };
        // Of several pieces cut from one band, only the longest may take the body: with 10 points
        // left in the band and pieces of 14 and 20, the piece of 14 is passed over. Both sides of
        // `cut` are searched, as the pieces come in no order of length.
        if (std::any_of(cut + 1, cuts.end(), longer) || std::any_of(cuts.begin(), cut, longer)) continue;
        ColliderProxy *from = FindProxy(*band), *to = FindProxy(*piece);
        const std::shared_ptr<BodyProxy> pieceBody = ProxyOf(piece->AttachedBody().Get());
        // A piece that already has a host was refreshed before and has fixtures of its own, so
        // there is nothing left to save.
        if (!from || !to || to->Host() || !pieceBody || !from->Host() || from->Host()->Bodiless() ||
            from->Host() == pieceBody)
            continue;
        // Only a body of one collider and no joint can change hands whole.
        const BodyProxy *bandBody = from->Host().get(), *other = pieceBody.get();
        const auto shares = [&](const auto& proxy) {
            return proxy.get() != from && (proxy->Host().get() == bandBody || proxy->Host().get() == other);
        };
        const auto joins = [&](const auto& joint) { return joint->Joins(bandBody) || joint->Joins(other); };
        if (std::any_of(colliders.begin(), colliders.end(), shares) ||
            std::any_of(joints.begin(), joints.end(), joins))
            continue;
        from->Host()->TradeSolids(*pieceBody);
        to->TakeFixtures(*from, pieceBody);
    }
    cuts.clear();
}

void PhysicsWorld::RefreshProxies() {
    // Has to come first: the refresh below would give a new piece its host, and the handover skips
    // pieces that have one.
    HandOverCutBodies();
    for (const auto& proxy : colliders) {
        Collider& collider = proxy->Source();
        // A collider under a body takes that body's proxy, which is null while the body is out of
        // the world. One without a body keeps the bodiless host it has, and gets a new one only
        // when it has none or has just lost its body.
        if (const Body* body = collider.AttachedBody().Get()) {
            proxy->Refresh(ProxyOf(body));
        } else if (proxy->Host() && proxy->Host()->Bodiless()) {
            proxy->Refresh(proxy->Host());
        } else {
            proxy->Refresh(std::make_shared<BodyProxy>(world, collider.Owner(), nullptr));
        }
    }
    stale = false;
}

b2World& PhysicsWorld::UpToDate() {
    if (stale) RefreshProxies();
    return world;
}

template <class Visit>
void PhysicsWorld::ForEachBody(Visit visit) {
    for (const auto& body : bodies) visit(*body);
    // Bodiless hosts are not in `bodies`. Each was made for a single collider, so none is visited
    // twice.
    for (const auto& collider : colliders)
        if (collider->Host() && collider->Host()->Bodiless()) visit(*collider->Host());
}

void PhysicsWorld::Step(float seconds) {
    // Done whether stale or not, because public fields such as `isTrigger` and `material` can
    // change without marking anything.
    RefreshProxies();
    ForEachBody([&](BodyProxy& body) { body.BeforeStep(seconds); });
    // Joints have no stale mark of their own, so each is brought up to date before every step.
    for (const auto& proxy : joints) {
        Joint& joint = proxy->Source();
        proxy->Refresh(ProxyOf(joint.AttachedBody().Get()), ProxyOf(joint.connectedBody.Get()), *ground);
    }
    world.Step(seconds, VelocityIterations, PositionIterations);

    // Moving an object moves what hangs below it, so those below must be put right afterwards.
    std::stable_sort(bodies.begin(), bodies.end(),
                     [](const auto& a, const auto& b) { return a->Owner().Depth() < b->Owner().Depth(); });
    for (const auto& body : bodies) body->AfterStep();

    // The order matters: this opens the new page, the overlaps are added to it, and only a full
    // page can be compared with the step before.
    contacts.RecordCollisions(world);
    for (const auto& collider : colliders)
        if (collider->IsTrigger()) RecordOverlaps(*collider);
    contacts.Announce();
}

void PhysicsWorld::RecordOverlaps(const ColliderProxy& trigger) {
    for (const b2Fixture* own : trigger.Fixtures()) {
        // The query goes by bounding boxes and so finds too much, including the trigger's own
        // fixtures. MayMeet turns away those on the same host, and the exact test settles the
        // rest. Polygons and circles have a single child, 0.
        ForEachFixtureIn(world, own->GetAABB(0), [&](b2Fixture& fixture) {
            const ColliderProxy& other = ColliderProxy::Of(fixture);
            if ((Static(trigger) && Static(other)) || !MayMeet(trigger, other)) return;
            if (b2TestOverlap(own->GetShape(), 0, fixture.GetShape(), 0, own->GetBody()->GetTransform(),
                              fixture.GetBody()->GetTransform()))
                contacts.RecordOverlap(trigger, other);
        });
    }
}

void PhysicsWorld::IgnoreLayers(Layer layer, LayerMask others) {
    // Layers are only ever added here. One row is enough, since MayMeet looks in the rows of both
    // layers.
    ignoredLayers[layer.Index()].bits |= others.bits;
    for (const auto& collider : colliders) collider->Refilter();
}

bool PhysicsWorld::MayMeet(const ColliderProxy& a, const ColliderProxy& b) const {
    return a.Host() != b.Host() && !ignoredLayers[a.OnLayer().Index()].Contains(b.OnLayer()) &&
           !ignoredLayers[b.OnLayer().Index()].Contains(a.OnLayer()) && !a.Source().Ignores(b.Source());
}

bool PhysicsWorld::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    // Overlaps are looked for after the step instead: Box2D's would be a step old, and need a dynamic body.
    return !a->IsSensor() && !b->IsSensor() && MayMeet(ColliderProxy::Of(*a), ColliderProxy::Of(*b));
}
