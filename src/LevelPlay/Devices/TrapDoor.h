#pragma once

#include "Engine/Scene/Component.h"

/// A static body on the layer "TrapDoor", which the level leaves alone, until an event lets it fall.
class TrapDoor : public Component {
public:
    static void Describe(Schema<TrapDoor>& schema);

    void Open();
};
