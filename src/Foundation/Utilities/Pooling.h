#pragma once

#include <optional>

#include "Engine/Core/NamedEnum.h"
#include "Foundation/Utilities/PooledObject.h"

/// Keeps the idle instances of each template below its own object, and hands out the latest returned first.
class Pooling : public Component {
public:
    /// What `Spawn` does when no instance is idle. An instance in use is never taken back, so
    /// `UseEarliestInstantiated` grows the pool too.
    NAMED_MEMBER_ENUM(OverflowAction, UseEarliestInstantiated, GrowPool, DenyInstantiation);
    enum class PoolNotFoundAction { CreatePool, DenyInstantiation };

    struct PoolableObjectSpec {
        static void Describe(Schema<PoolableObjectSpec>& schema);

        AnyTemplate source;
        int poolSize = 0;
    };

    static void Describe(Schema<Pooling>& schema);

    /// Activates an instance and places it: at `position`, else at the parent's, else at the origin; with
    /// the rotation that it last had and the template's scale unless those are given. Empty on failure.
    static Handle<PooledObject> Spawn(const AnyTemplate& source, Handle<Object> parent = {},
                                      std::optional<Vec3> position = {}, std::optional<Quat> rotation = {},
                                      std::optional<Vec3> localScale = {},
                                      OverflowAction overflowAction = OverflowAction::GrowPool);
    /// The same, giving the instance's `T`.
    template <class T>
    static Handle<T> Spawn(const Template<T>& source, Handle<Object> parent = {},
                           std::optional<Vec3> position = {}, std::optional<Quat> rotation = {},
                           std::optional<Vec3> localScale = {},
                           OverflowAction overflowAction = OverflowAction::GrowPool) {
        const AnyTemplate& any = source;
        const auto spawned = Spawn(any, parent, position, rotation, localScale, overflowAction);
        return spawned ? spawned->template Get<T>() : nullptr;
    }

    /// Stops the instance's routines, deactivates it and makes it idle. Logs an error when it is not in use.
    static void Recycle(PooledObject& instance);
    /// Unless `poolSize` instances are idle, replaces the template's pool with that many new ones.
    static void AddPool(const AnyTemplate& source, int poolSize);
    static void AddPool(const PoolableObjectSpec& spec) { AddPool(spec.source, spec.poolSize); }
    /// Spawns `incoming` with the other's parent and pose, then recycles the other.
    static Handle<PooledObject> Swap(PooledObject& outgoingPo, const AnyTemplate& incoming);
    /// A new idle instance that will return to `pool`. Empty when the template has no `PooledObject`.
    static Handle<PooledObject> InstantiatePooledObject(const AnyTemplate& source, PooledObject::Pool pool);

private:
    void OnWake() override;

    std::vector<PoolableObjectSpec> prePooledObjects;
};
