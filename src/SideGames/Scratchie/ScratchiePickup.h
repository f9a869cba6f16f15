#pragma once

#include "Foundation/Utilities/PooledObject.h"

/// The lucky ticket in a level. The character collects it by touch, once each time that it is shown.
class ScratchiePickup : public PooledObject {
private:
    void OnEnable() override { collected = false; }
    void OnTriggerBegin(Collider& other) override;

    bool collected = false;
};
