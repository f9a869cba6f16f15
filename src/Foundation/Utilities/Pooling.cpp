/*
 * Creates, hands out and takes back instances, with one shared stack of idle ones per template.
 * `Spawn` pops an instance or builds one, and `Recycle` pushes it onto the pool that it was given
 * at creation. `OnWake` sets up the static state that these functions share, so it has to run
 * before the first spawn.
 */
#include "Foundation/Utilities/Pooling.h"

#include "Engine/Assets/Schema.h"
#include "Engine/Core/PerRun.h"
#include "Platform/Log.h"

REGISTER_COMPONENT(Pooling);

namespace {

using Pool = PooledObject::Pool;

PerRun<std::map<AnyTemplate, Pool>> pools;
Handle<Object> poolParent;

Pool NewPool() { return std::make_shared<Pool::element_type>(); }

/// The template's pool. The instance on top, if any, has not been destroyed.
Pool PoolOf(const AnyTemplate& source) {
    // A reference, so that a pool made on the next line is stored in the map. Only destroyed
    // instances on top are dropped here; deeper ones wait until they surface.
    Pool& pool = (*pools)[source];
    if (!pool) pool = NewPool();
    while (!pool->empty() && !pool->back()) pool->pop_back();
    return pool;
}

}  // namespace

void Pooling::PoolableObjectSpec::Describe(Schema<PoolableObjectSpec>& schema) {
    schema.Field("template", &PoolableObjectSpec::source).Field("poolSize", &PoolableObjectSpec::poolSize);
}

void Pooling::Describe(Schema<Pooling>& schema) {
    schema.Field("prePooledObjects", &Pooling::prePooledObjects);
}

void Pooling::OnWake() {
    // Set before the pools are filled, because new instances are put below it.
    poolParent = Owner();
    pools->clear();
    for (const auto& spec : prePooledObjects) AddPool(spec);
}

void Pooling::AddPool(const AnyTemplate& source, int poolSize) {
    // Destroyed instances go first, so that the size counts living ones. With 3 idle, a `poolSize`
    // of 3 then changes nothing, while 4 builds a new pool of 4.
    std::erase(*PoolOf(source), nullptr);
    if (std::ssize(*PoolOf(source)) >= poolSize) return;
    const Pool pool = NewPool();
    for (int i = 0; i < poolSize; ++i)
        if (const auto instance = InstantiatePooledObject(source, pool)) pool->push_back(instance);
    (*pools)[source] = pool;
}

Handle<PooledObject> Pooling::InstantiatePooledObject(const AnyTemplate& source, Pool pool) {
    const Handle<Object> object = source.Instantiate();
    object->SetActive(false);
    const auto instance = object->Get<PooledObject>();
    if (!instance) {
        Log::Error("[{}] is missing a PooledObject script!", source.Name());
        return {};
    }
    instance->Init(std::move(pool));
    object->SetParent(poolParent);
    // Set after the parent, since a local scale counts from it.
    object->SetLocalScale(source.Prototype().LocalScale());
    return instance;
}

Handle<PooledObject> Pooling::Spawn(const AnyTemplate& source, Handle<Object> parent,
                                    std::optional<Vec3> position, std::optional<Quat> rotation,
                                    std::optional<Vec3> localScale, OverflowAction overflowAction) {
    const Pool pool = PoolOf(source);
    Handle<PooledObject> instance;
    if (!pool->empty()) {
        instance = pool->back();
        pool->pop_back();
    } else if (overflowAction == OverflowAction::DenyInstantiation) {
        Log::Warning("Cannot instantiate \"{}\" - no available instance!", source.Name());
    } else {
        // The new instance is not pushed here: it goes straight to the caller and joins the pool
        // when recycled.
        instance = InstantiatePooledObject(source, pool);
    }
    if (!instance) return {};

    Object& object = instance->Owner();
    object.SetActive(true);
    object.SetPosition(position.value_or(parent ? parent->Position() : Vec3()));
    if (rotation) object.SetRotation(*rotation);
    object.SetParent(parent);
    object.SetLocalScale(localScale.value_or(source.Prototype().LocalScale()));
    // Runs last, so that the hook finds the object active, placed and under its parent.
    instance->OnSpawn(source);
    return instance;
}

void Pooling::Recycle(PooledObject& instance) {
    // Without this check a second call would push the instance twice, and two later spawns would
    // share it.
    if (!instance.InUse()) {
        Log::Error(
            "<b>Trying to recycle an already unused object! [{}] This may cause issues!</b>\n"
            "If another user has spawned it again, it would disappear on them. "
            "Deactivate such objects until the pool recycles them.",
            instance.Name());
        return;
    }
    instance.StopAllRoutines();
    instance.OnRecycle();
    // The hook may have destroyed the object, which must then stay out of the pool.
    if (instance.BeingDestroyed()) return;
    instance.Owner().SetActive(false);
    instance.Owner().SetParent(poolParent);
    if (instance.AssignedPool()) instance.AssignedPool()->emplace_back(instance);
}

Handle<PooledObject> Pooling::Swap(PooledObject& outgoingPo, const AnyTemplate& incoming) {
    const Object& place = outgoingPo.Owner();
    // Spawning comes before recycling, which moves the outgoing object below the pool's. It also
    // keeps that object from being handed out as its own replacement when both use one template.
    const auto spawned = Spawn(incoming, place.Parent(), place.Position(), place.Rotation());
    Recycle(outgoingPo);
    return spawned;
}
