#pragma once

#include "Engine/Scene/Component.h"

/// Puts the hub's decorations away while its object is active.
class GameSelectAnimToggler : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
};
