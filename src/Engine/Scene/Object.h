#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Scene/Handle.h"
#include "Engine/Scene/Layer.h"

class Component;

/// Which part of a tree a search covers.
enum class Include { Active, All };

/// A place in the scene's tree, with a pose and components. The scene owns every object.
class Object final : public Tracked {
public:
    /// An empty, active object at its parent's origin.
    static Handle<Object> Create(std::string name, Handle<Object> parent = {});
    ~Object() override;

    /// It and everything below it go at the end of this frame.
    void Destroy();

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    /// The names from the top of the tree down, joined by "/".
    std::string Path() const;
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    bool HasTag(std::string_view value) const { return tag == value; }
    ::Layer Layer() const { return layer; }
    void SetLayer(::Layer value) { layer = value; }
    void SetLayerOfTree(::Layer value);

    /// Its own switch, whatever its parents'.
    bool ActiveSelf() const { return activeSelf; }
    /// Whether it and all its parents are switched on.
    bool IsActive() const { return active; }
    /// Wakes, enables and disables components before it returns. Deactivating ends their routines.
    void SetActive(bool value);

    /// Empty at the top of the tree.
    Handle<Object> Parent() const;
    /// Becomes the last child of `parent` (empty: a top object), keeping its world or else its local pose.
    void SetParent(Handle<Object> parent, bool keepWorldPose = true);
    /// Copy the list before a loop that adds, moves or recycles children.
    const std::vector<Handle<Object>>& Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    Handle<Object> Child(int index) const;
    int SiblingIndex() const;
    /// The index is clamped.
    void SetSiblingIndex(int index);
    /// How many objects are above it.
    int Depth() const { return Parent() ? parent->Depth() + 1 : 0; }
    /// Whether it is `ancestor` or below it.
    bool IsWithin(const Object& ancestor) const;
    /// The shallowest descendant of that name, active or not; "A/B" finds B below A.
    Handle<Object> Find(std::string_view path) const;

    const Vec3& LocalPosition() const { return localPosition; }
    void SetLocalPosition(Vec3 value);
    /// Keeps z.
    void SetLocalPosition(Vec2 value) { SetLocalPosition(Vec3(value, localPosition.z)); }
    const Quat& LocalRotation() const { return localRotation; }
    void SetLocalRotation(Quat value);
    float LocalAngle() const { return AngleOf(localRotation); }
    void SetLocalAngle(float degrees) { SetLocalRotation(RotationZ(degrees)); }
    const Vec3& LocalScale() const { return localScale; }
    void SetLocalScale(Vec3 value);

    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    void SetPosition(Vec3 value);
    /// Keeps z.
    void SetPosition(Vec2 value) { SetPosition(Vec3(value, Position().z)); }
    Quat Rotation() const { return World().rotation; }
    void SetRotation(Quat value);
    float Angle() const { return AngleOf(Rotation()); }
    void SetAngle(float degrees) { SetRotation(RotationZ(degrees)); }
    /// The product of the local scales from the top down.
    Vec3 WorldScale() const { return World().scale; }
    const Mat4& WorldMatrix() const { return World().matrix; }
    Vec3 ToWorld(Vec3 localPoint) const { return Vec3(WorldMatrix() * Vec4(localPoint, 1)); }
    Vec3 ToLocal(Vec3 worldPoint) const;

    /// On an active object the component wakes and is enabled at once.
    template <class T>
    Handle<T> Add() {
        return static_cast<T&>(Add(std::make_unique<T>()));
    }
    Component& Add(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    /// The first component that is a `T`, which may also be an interface.
    template <class T>
    Handle<T> Get() const {
        std::vector<Handle<T>> none;
        return Search<T>(none, /*all=*/false);
    }
    template <class T>
    std::vector<Handle<T>> GetAll() const {
        std::vector<Handle<T>> found;
        Search<T>(found, /*all=*/true);
        return found;
    }
    /// The nearest `T` on this object or above it.
    template <class T>
    Handle<T> GetAbove() const {
        for (const Object* object = this; object; object = object->parent)
            if (auto found = object->Get<T>()) return found;
        return {};
    }
    /// Every `T` on this object and below it, in hierarchy order. `Include::Active` leaves out the
    /// branches below it that are switched off, and so also works on a template.
    template <class T>
    std::vector<Handle<T>> GetAllBelow(Include include = Include::Active) const {
        std::vector<Handle<T>> found;
        for (const Object* object : Tree(include)) object->Search<T>(found, /*all=*/true);
        return found;
    }
    template <class T>
    Handle<T> GetBelow(Include include = Include::Active) const {
        for (const Object* object : Tree(include))
            if (auto found = object->Get<T>()) return found;
        return {};
    }
    /// This object and those below it, in hierarchy order.
    std::vector<Object*> Tree(Include include) const;

    /// Wakes its components now, even while it is inactive.
    void WakeComponents();

private:
    friend class Component;
    friend class Scene;

    struct WorldPose {
        Mat4 matrix;
        Quat rotation;
        Vec3 scale{1};
    };

    explicit Object(std::string name);

    const WorldPose& World() const {
        if (poseStale) UpdateWorldPose();
        return world;
    }
    void UpdateWorldPose() const;
    void MarkPoseStale();
    void AttachTo(Object& newParent);
    void Detach();
    void RefreshActive();
    void PropagateActive(std::vector<Component*>& changed);
    TrackedId ComponentId(size_t index) const;

    template <class T>
    Handle<T> Search(std::vector<Handle<T>>& found, bool all) const {
        for (size_t i = 0; i < components.size(); ++i) {
            T* match = dynamic_cast<T*>(components[i].get());
            if (match && !all) return {match, ComponentId(i)};
            if (match) found.emplace_back(match, ComponentId(i));
        }
        return {};
    }

    std::string name, tag = "Untagged";
    ::Layer layer;
    bool activeSelf = true, active = false;
    Object* parent = nullptr;
    std::vector<Handle<Object>> children;
    std::vector<std::unique_ptr<Component>> components;
    Vec3 localPosition, localScale{1};
    Quat localRotation;
    mutable WorldPose world;
    mutable bool poseStale = true;  // a stale object has only stale descendants
};
