#pragma once

#include "Engine/Assets/Template.h"
#include "Engine/Scene/Component.h"

/// Base of everything that is made repeatedly and comes from `Pooling`.
class PooledObject : public Component {
public:
    /// The idle instances of one template, the latest returned last.
    using Pool = std::shared_ptr<std::vector<Handle<PooledObject>>>;

    /// True from the spawn hook to the recycle hook.
    bool InUse() const { return inUse; }
    /// The game time of the last spawn.
    float LastInstantiatedTime() const { return lastInstantiatedTime; }
    const Pool& AssignedPool() const { return assignedPool; }
    void Init(Pool pool) { assignedPool = std::move(pool); }

    void Recycle();
    /// Recycles after `delay` seconds, unless it is recycled or disabled before.
    void Recycle(float delay);
    /// Spawns the template in its place and recycles this one.
    Handle<PooledObject> SwapFor(const AnyTemplate& incoming);

    // An override calls these, so that `InUse` stays right.
    virtual void OnSpawn(const AnyTemplate& source);
    virtual void OnRecycle();

    void OnDisable() override;

private:
    Pool assignedPool;
    RoutineHandle recycleDelayIe;
    float lastInstantiatedTime = 0;
    bool inUse = false;
};

/// A one-shot effect that recycles itself.
class TimedDestroy : public PooledObject {
public:
    void Destroy(float delay);
};
