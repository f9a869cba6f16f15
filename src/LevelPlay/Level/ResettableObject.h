#pragma once

#include "Engine/Scene/Component.h"

class LevelSegment;

/// A level object that is put back to its start whenever its level starts or restarts.
class ResettableObject : public Component {
public:
    /// Called in hierarchy order, also on inactive objects, with the level's bodies just frozen, its hints
    /// hidden and the character in place.
    virtual void Init(LevelSegment& segment) = 0;
};
