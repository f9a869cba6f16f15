#pragma once

#include "Engine/Scene/Component.h"

namespace VaskUtils {

inline bool IsInLayerMask(Layer layer, LayerMask mask) { return mask.Contains(layer); }
inline void SetLayerRecursive(Object& object, Layer layer) { object.SetLayerOfTree(layer); }
/// Translation, rotation and scale, without the shear that parents can add.
Mat4 WorldToMatrix(const Object& object);
Mat4 LocalToMatrix(const Object& object);
Vec3 AveragePositions(const std::vector<Handle<Object>>& objects);

/// The nearest object above both. Neither counts as its own ancestor.
Handle<Object> GetClosestCommonAncestor(const Object& a, const Object& b);
/// Calls `action` on the matching descendants, last child first, and does not look below a match. With
/// `onlyFirst` off it does look below the parent's own matching children.
void RecursiveDo(const Object& parent, const std::function<bool(Object&)>& condition,
                 const std::function<void(Object&)>& action, bool onlyFirst = true);

}  // namespace VaskUtils

namespace TobrelUtils {

/// Puts the object on its parent's origin, unturned and unscaled.
void Reset(Object& object);

template <class T>
Handle<T> GetOrAddComponent(Object& object) {
    const Handle<T> existing = object.Get<T>();
    return existing ? existing : object.Add<T>();
}

template <class T>
Handle<T> GetOrAddComponent(const Component& beside) {
    return GetOrAddComponent<T>(beside.Owner());
}

}  // namespace TobrelUtils

namespace QVUtils::Transforms {

void ParentAndResetTransform(Object& child, Handle<Object> parent);
/// They go at the end of this frame.
void RemoveAllChildren(const Object& parent);
inline std::string GetFullName(const Object& object) { return object.Path(); }
inline std::string GetFullName(const Component& component) { return component.Owner().Path(); }
inline void SetLayerRecursively(Object& parent, Layer layer) { parent.SetLayerOfTree(layer); }

}  // namespace QVUtils::Transforms

namespace QVUtils::Consts {

inline constexpr Vec3 Vec3Zero{0, 0, 0}, Vec3One{1, 1, 1}, Vec3Up{0, 1, 0};
inline constexpr Vec2 Vec2Zero{0, 0};
inline constexpr Quat identity{1, 0, 0, 0};
extern const Wait oneSecond;

}  // namespace QVUtils::Consts
