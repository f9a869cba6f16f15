/*
 * Ties an object to another in two ways. The constraint blends position and angles between two
 * poses every frame and writes the result to the moved object, while the other component changes
 * the object's parent once, on waking.
 */
#include "Foundation/Visuals/Parenting.h"

#include <cmath>

#include "Engine/Assets/Schema.h"

REGISTER_COMPONENT(QV_ParentConstraint);
REGISTER_COMPONENT(ChildToTransform);

namespace {

/// The angles, each in [0, 360), from which `RotationEuler` makes this rotation.
Vec3 EulerAngles(const Quat& rotation) {
    // glm indexes the column first, so `m[2][1]` is row 1 of column 2, which holds minus the sine
    // of x.
    const glm::mat3 m = glm::mat3_cast(rotation);
    // Rounding can push the sine slightly past 1, where `asin` would give NaN.
    const float sinX = Clamp(-m[2][1], -1.0f, 1.0f);
    constexpr float locked = 0.99999f;  // looking straight up or down, y and z turn about one axis
    const Vec3 radians = std::abs(sinX) < locked ? Vec3(std::asin(sinX), std::atan2(m[2][0], m[2][2]),
                                                        std::atan2(m[0][1], m[1][1]))
                                                 : Vec3(std::asin(sinX), std::atan2(-m[0][2], m[0][0]), 0);
    // Rounding must not turn an angle of 0 into one of nearly 360.
    const auto wrapped = [](float degrees) { return degrees < -1e-3f ? degrees + 360 : std::abs(degrees); };
    // An angle of -90 becomes 270, while -0.0005 becomes 0.0005.
    return {wrapped(Degrees(radians.x)), wrapped(Degrees(radians.y)), wrapped(Degrees(radians.z))};
}

}  // namespace

void QV_ParentConstraint::Describe(Schema<QV_ParentConstraint>& schema) {
    schema.Field("isEnabled", &QV_ParentConstraint::isEnabled)
        .Field("weight", &QV_ParentConstraint::weight)
        .Field("targetParent", &QV_ParentConstraint::targetParent)
        .Field("parent", &QV_ParentConstraint::parent)
        .Field("t", &QV_ParentConstraint::t);
}

void QV_ParentConstraint::OnFrame() {
    if (isEnabled) UpdateConstraint();
}

void QV_ParentConstraint::UpdateConstraint() {
    // Handles filled in here are kept, so a later change of the object's own parent is not
    // followed.
    if (!t) t = Owner();
    if (!parent) parent = Owner().Parent();
    if (!parent || !targetParent) return;
    // Each angle is blended as a plain number, not along the shortest turn: halfway between 350
    // and 10 lies 180.
    t->SetPosition(Lerp(parent->Position(), targetParent->Position(), weight));
    t->SetRotation(
        RotationEuler(Lerp(EulerAngles(parent->Rotation()), EulerAngles(targetParent->Rotation()), weight)));
}

void ChildToTransform::Describe(Schema<ChildToTransform>& schema) {
    schema.Field("maintainOffset", &ChildToTransform::maintainOffset)
        .Field("targetParent", &ChildToTransform::targetParent);
}

void ChildToTransform::OnWake() {
    Owner().SetParent(targetParent, /*keepWorldPose=*/maintainOffset);
    // Only the position is reset here; this step leaves local rotation and scale alone.
    if (!maintainOffset) Owner().SetLocalPosition(Vec3(0));
}
