#pragma once

#include <box2d/b2_collision.h>
#include <box2d/b2_world_callbacks.h>

#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Engine/Physics/Box2D/ColliderProxy.h"

/// Knows which pairs of colliders touch, and tells their components when that begins, stays and ends. Box2D's
/// own notices will not do: they come per fixture, in mid-step, and not at all when a shape is remade or
/// changes between trigger and solid.
class ContactBook : public b2ContactListener {
public:
    /// Opens the page of a new step with the collisions that Box2D has just solved.
    void RecordCollisions(b2World& world);
    void RecordOverlap(const ColliderProxy& a, const ColliderProxy& b);
    /// Makes the callbacks for the differences from the step before.
    void Announce();
    /// Ends every contact of a collider that leaves the world.
    void Forget(const Collider& collider);

    void PointsOf(const Collider& collider, std::vector<ContactPoint>& found) const;
    void NeighboursOf(const Collider& collider, std::vector<Handle<Collider>>& found) const;

private:
    enum class Phase { Begin, Stay, End };

    struct Pair {
        Handle<Collider> first, second;
        bool overlap;
        std::vector<ContactPoint> points;  // as the first feels them
    };
    using Key = std::pair<std::uint64_t, std::uint64_t>;

    struct Solved {
        b2WorldManifold manifold;
        int count = 0;
        float impulses[b2_maxManifoldPoints] = {};
    };

    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
    void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override;
    Pair& Entry(const ColliderProxy& a, const ColliderProxy& b, bool overlap);
    static void Tell(Pair pair, Phase phase);

    std::unordered_map<const b2Contact*, Solved> solved;
    std::map<Key, Pair> current;    // as of the last step
    std::map<Key, Pair> announced;  // those whose beginning has been told, and their end not yet
};
