#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Engine/Physics/Box2D/BodyProxy.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/ColliderShape.h"

class b2Fixture;

/// Keeps the Box2D fixtures of one enabled collider in step with it.
class ColliderProxy {
public:
    ColliderProxy(Collider& collider, std::uint64_t serial) : collider(&collider), serial(serial) {}
    ~ColliderProxy() { Clear(); }
    ColliderProxy(const ColliderProxy&) = delete;
    ColliderProxy& operator=(const ColliderProxy&) = delete;

    static ColliderProxy& Of(b2Fixture& fixture);

    /// Remakes the fixtures on `newHost` (none: out of the world) if anything about the collider has changed.
    void Refresh(std::shared_ptr<BodyProxy> newHost);
    /// Has every pair with this collider put to the filter again.
    void Refilter();
    /// Takes over the fixtures of `other`, whose body `newHost` now holds. The next refresh keeps those that
    /// this collider's shape still has; `other` makes all of its own again.
    void TakeFixtures(ColliderProxy& other, std::shared_ptr<BodyProxy> newHost);

    Collider& Source() const { return *collider; }
    /// Counts up as colliders are enabled, which gives contacts the same order in every run.
    std::uint64_t Serial() const { return serial; }
    const std::shared_ptr<BodyProxy>& Host() const { return host; }
    const std::vector<b2Fixture*>& Fixtures() const { return fixtures; }
    bool IsTrigger() const { return built.trigger; }
    Layer OnLayer() const { return built.layer; }
    bool Contains(Vec2 point) const;

private:
    struct Recipe {
        unsigned revision = 0;
        bool trigger = false;
        Layer layer{};
        float friction = 0, bounciness = 0;

        bool operator==(const Recipe&) const = default;
    };

    /// Makes the fixtures match the shape, keeping those that already do.
    void Build();
    void Add(const b2Shape& shape);
    void Clear();

    Handle<Collider> collider;
    std::uint64_t serial;
    std::shared_ptr<BodyProxy> host;
    std::vector<b2Fixture*> fixtures;
    Recipe built;
    Placement placement;
};
