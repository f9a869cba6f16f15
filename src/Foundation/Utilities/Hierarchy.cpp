/*
 * Builds matrices from object poses, and searches, walks and rearranges the object tree. The
 * matrix functions share `Compose`, and `ParentAndResetTransform` relies on `Reset`.
 */
#include "Foundation/Utilities/Hierarchy.h"

#include <glm/ext/matrix_transform.hpp>

#include "Foundation/Utilities/Geometry.h"

namespace VaskUtils {
namespace {

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    // A point is scaled first, then turned, then moved: (1, 0, 0) with scale 2, a quarter turn
    // about z and an offset of (5, 0, 0) ends at (5, 2, 0).
    return glm::scale(glm::translate(Mat4(1), position) * glm::mat4_cast(rotation), scale);
}

}  // namespace

Mat4 WorldToMatrix(const Object& object) {
    return Compose(object.Position(), object.Rotation(), object.WorldScale());
}

Mat4 LocalToMatrix(const Object& object) {
    return Compose(object.LocalPosition(), object.LocalRotation(), object.LocalScale());
}

Vec3 AveragePositions(const std::vector<Handle<Object>>& objects) {
    std::vector<Vec3> positions;
    for (const auto& object : objects) positions.push_back(object->Position());
    return Average(positions);
}

Handle<Object> GetClosestCommonAncestor(const Object& a, const Object& b) {
    // Climbs from the parent of `a` until the parent of `b` lies within the ancestor. Running out
    // of parents gives an empty handle.
    Handle<Object> ancestor = a.Parent();
    while (ancestor && !(b.Parent() && b.Parent()->IsWithin(*ancestor))) ancestor = ancestor->Parent();
    return ancestor;
}

void RecursiveDo(const Object& parent, const std::function<bool(Object&)>& condition,
                 const std::function<void(Object&)>& action, bool onlyFirst) {
    // A copy, so that `action` may move children elsewhere without upsetting the loop.
    const std::vector children = parent.Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        // The result is kept because `action` may change what `condition` would say.
        const bool matches = action && condition(**child);
        if (matches) action(**child);
        if (!matches || !onlyFirst) RecursiveDo(**child, condition, action);
    }
}

}  // namespace VaskUtils

void TobrelUtils::Reset(Object& object) {
    object.SetLocalPosition(Vec3());
    object.SetLocalRotation({});
    object.SetLocalScale(Vec3(1));
}

namespace QVUtils {

void Transforms::ParentAndResetTransform(Object& child, Handle<Object> parent) {
    child.SetParent(parent);
    // Comes second because the local values count from the new parent.
    TobrelUtils::Reset(child);
}

void Transforms::RemoveAllChildren(const Object& parent) {
    for (const auto& child : parent.Children()) child->Destroy();
}

const Wait Consts::oneSecond = Seconds(1);

}  // namespace QVUtils
