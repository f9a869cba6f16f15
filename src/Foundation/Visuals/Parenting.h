#pragma once

#include "Engine/Scene/Component.h"

/// Holds an object between the poses of its parent and of another object.
class QV_ParentConstraint : public Component {
public:
    static void Describe(Schema<QV_ParentConstraint>& schema);

    /// Places the object now. Does nothing without both parents.
    void UpdateConstraint();

    bool isEnabled = true;
    float weight = 0;  // 0 at the parent, 1 at the target parent

private:
    void OnFrame() override;

    Handle<Object> targetParent;
    Handle<Object> parent;  // its own parent when empty
    Handle<Object> t;       // what is moved: its own object when empty
};

/// Moves its object below another when it wakes.
class ChildToTransform : public Component {
public:
    static void Describe(Schema<ChildToTransform>& schema);

private:
    void OnWake() override;

    bool maintainOffset = false;  // otherwise it lands on the new parent's origin
    Handle<Object> targetParent;
};
