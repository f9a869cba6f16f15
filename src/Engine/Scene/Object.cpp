/*
 * Keeps the tree of objects, with the active state and the world pose that each object derives
 * from its parent. A changed switch is pushed down the tree first, and the callbacks of the
 * affected components run afterwards. A changed pose only marks the branch stale, and the matrices
 * are computed when they are next read. `SetParent` needs both, with the pose settled before the
 * active state. The root has no parent, which ends the walks upwards.
 */
#include "Engine/Scene/Object.h"

#include <algorithm>

#include "Engine/Core/Strings.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Scene.h"

namespace {

/// `value / divisor` on each axis, and `fallback` on an axis that is scaled to nothing.
Vec3 Divided(Vec3 value, Vec3 divisor, Vec3 fallback) {
    for (int axis = 0; axis < 3; ++axis)
        value[axis] = divisor[axis] == 0 ? fallback[axis] : value[axis] / divisor[axis];
    return value;
}

/// The rotation as it appears under a parent whose scale may mirror it.
Quat Mirrored(Quat rotation, Vec3 scale) {
    // With a scale of -1 on x alone, the turn about x stays and those about y and z reverse, so 30
    // degrees about z become -30.
    const Vec3 sign(scale.x < 0 ? -1 : 1, scale.y < 0 ? -1 : 1, scale.z < 0 ? -1 : 1);
    return {rotation.w, rotation.x * sign.y * sign.z, rotation.y * sign.x * sign.z,
            rotation.z * sign.x * sign.y};
}

const Object* FindShallowest(const Object& top, std::string_view name) {
    std::vector<const Object*> queue{&top};
    // The queue grows while it is read, which visits the tree level by level. `top` itself is not
    // compared.
    for (size_t next = 0; next < queue.size(); ++next) {
        for (const auto& child : queue[next]->Children()) {
            if (child->Name() == name) return child.Get();
            queue.push_back(child.Get());
        }
    }
    return nullptr;
}

void CollectTree(Object& object, Include include, std::vector<Object*>& tree) {
    // The top is listed without a look at its own switch, so a search can also start from an
    // object that is switched off.
    tree.push_back(&object);
    for (const auto& child : object.Children())
        if (include == Include::All || child->ActiveSelf()) CollectTree(*child, include, tree);
}

}  // namespace

Object::Object(std::string name) : name(std::move(name)) {}

Object::~Object() = default;

Handle<Object> Object::Create(std::string name, Handle<Object> parent) {
    Object& object = Scene::Adopt(std::unique_ptr<Object>(new Object(std::move(name))));
    object.AttachTo(parent ? *parent : Scene::Root());
    // `active` starts as false, so this switches the new object on if its parent is active.
    object.RefreshActive();
    return object;
}

void Object::Destroy() { Scene::DestroyAtEndOfFrame(this); }

// `Parent()` is empty for a top object, so the root's name stays out of the path.
std::string Object::Path() const { return Parent() ? parent->Path() + "/" + name : name; }

void Object::SetLayerOfTree(::Layer value) {
    for (Object* object : Tree(Include::All)) object->layer = value;
}

void Object::SetActive(bool value) {
    activeSelf = value;
    RefreshActive();
}

void Object::RefreshActive() {
    std::vector<Component*> changed;
    PropagateActive(changed);
    // All wake before any is enabled, so that an enable callback finds its neighbours set up.
    for (Component* component : changed)
        if (component->Owner().active) component->Wake();
    // `Reconcile` reads the state afresh, so if an earlier callback switched an object again, its
    // components follow the latest state.
    for (Component* component : changed) component->Reconcile();
}

void Object::PropagateActive(std::vector<Component*>& changed) {
    // The walk ends where the state stays the same, because everything below is then right
    // already. A child whose own switch is off, for example, stops it when the parent is switched
    // on.
    if (active == (activeSelf && parent->active)) return;
    active = !active;
    for (const auto& component : components) {
        // This raises the epoch, so the old routines do not go on when the object becomes active
        // again.
        if (!active) component->StopAllRoutines();
        changed.push_back(component.get());
    }
    for (const auto& child : children) child->PropagateActive(changed);
}

Handle<Object> Object::Parent() const { return parent && parent->parent ? parent : nullptr; }

void Object::SetParent(Handle<Object> newParent, bool keepWorldPose) {
    Object& target = newParent ? *newParent : Scene::Root();
    if (&target == parent) return;
    // A loop in the tree would keep the walks upwards from ending. An object counts as within
    // itself, so it cannot become its own parent either.
    if (target.IsWithin(*this))
        Fail("'{}' cannot become a child of its own descendant '{}'", Path(), target.name);
    // This is a copy, because `World()` returns a reference to the pose that is recomputed after
    // the move.
    const WorldPose before = World();
    Detach();
    AttachTo(target);
    if (keepWorldPose) {
        SetPosition(Vec3(before.matrix[3]));
        SetRotation(before.rotation);
        // A world scale of 2 under a parent of scale 4 gives 0.5. On an axis where the parent's
        // scale is 0, the local scale stays as it was.
        SetLocalScale(Divided(before.scale, target.WorldScale(), localScale));
    }
    // The loop goes by index, because a callback may add a component and so move the list's
    // storage.
    for (size_t i = 0; i < components.size(); ++i)
        Guarded(*components[i], [&] { components[i]->OnParentChanged(); });
    // A component that hangs its object from the parent has just moved it.
    if (keepWorldPose) SetPosition(Vec3(before.matrix[3]));
    RefreshActive();
}

void Object::AttachTo(Object& newParent) {
    parent = &newParent;
    parent->children.emplace_back(this);
    MarkPoseStale();
}

// `parent` keeps its value, and `SetSiblingIndex` relies on that to insert into the same list
// again.
void Object::Detach() { parent->children.erase(parent->children.begin() + SiblingIndex()); }

Handle<Object> Object::Child(int index) const {
    if (index < 0 || index >= ChildCount())
        Fail("'{}' has no child {}: it has {}", Path(), index, ChildCount());
    return children[index];
}

int Object::SiblingIndex() const {
    const auto& siblings = parent->children;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    Detach();
    // The object is already out of the list: of 3 children 2 remain, so an index of 5 becomes 2,
    // the last place.
    parent->children.emplace(parent->children.begin() + Clamp(index, 0, parent->ChildCount()), this);
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

Handle<Object> Object::Find(std::string_view path) const {
    const Object* found = this;
    for (std::string_view step : Split(path, '/')) {
        if (step == "..")
            found = found->Parent().Get();
        else if (step != ".")
            found = FindShallowest(*found, step);
        // A name that is not found, or ".." on a top object, ends the search with an empty result.
        if (!found) break;
    }
    return const_cast<Object*>(found);
}

std::vector<Object*> Object::Tree(Include include) const {
    std::vector<Object*> tree;
    CollectTree(const_cast<Object&>(*this), include, tree);
    return tree;
}

void Object::SetLocalPosition(Vec3 value) {
    if (std::exchange(localPosition, value) != value) MarkPoseStale();
}

void Object::SetLocalRotation(Quat value) {
    if (std::exchange(localRotation, value) != value) MarkPoseStale();
}

void Object::SetLocalScale(Vec3 value) {
    if (std::exchange(localScale, value) != value) MarkPoseStale();
}

void Object::SetPosition(Vec3 value) { SetLocalPosition(parent->ToLocal(value)); }

void Object::SetRotation(Quat value) {
    // Mirroring twice with the same scale gives the first rotation again, so this is the exact
    // reverse of the step in `UpdateWorldPose`.
    SetLocalRotation(Mirrored(glm::conjugate(parent->Rotation()) * value, parent->WorldScale()));
}

Vec3 Object::ToLocal(Vec3 worldPoint) const {
    if (!parent) return worldPoint;
    // Undoes the parent's pose first, then position, rotation and scale. Under the root, without
    // rotation, position 10 and scale 2 turn a world 14 into (14 - 10) / 2 = 2.
    return Divided(glm::conjugate(localRotation) * (parent->ToLocal(worldPoint) - localPosition), localScale,
                   {});
}

void Object::MarkPoseStale() {
    // Several changes in a row therefore walk the branch once, until a pose in it is read.
    if (std::exchange(poseStale, true)) return;
    for (const auto& child : children) child->MarkPoseStale();
}

void Object::UpdateWorldPose() const {
    poseStale = false;
    if (!parent) return;
    Mat4 local = glm::mat4_cast(localRotation);
    for (int axis = 0; axis < 3; ++axis) local[axis] *= localScale[axis];
    local[3] = Vec4(localPosition, 1);
    // This refreshes stale ancestors first, so that no fresh object is left below a stale one.
    const WorldPose& above = parent->World();
    world.matrix = above.matrix * local;
    world.rotation = above.rotation * Mirrored(localRotation, above.scale);
    world.scale = above.scale * localScale;
}

Component& Object::Add(std::unique_ptr<Component> component) {
    Component& added = *components.emplace_back(std::move(component));
    // `Reconcile` reads the owner, so it has to be set first.
    added.ownerObject = this;
    added.Reconcile();
    return added;
}

// Defined here because `Component` is incomplete in the header, where `Search` needs the id.
TrackedId Object::ComponentId(size_t index) const { return components[index]->Id(); }

void Object::WakeComponents() {
    // `OnWake` may add components, so the loop goes by index and checks the size anew each time.
    for (size_t i = 0; i < components.size(); ++i) components[i]->Wake();
}
