#pragma once

#include "Engine/UI/Button.h"

/// A button that refuses clicks for a moment after any such button took one.
class ButtonWithCooldown : public Button {
public:
    static constexpr float cooldownTime = 0.3f;  // real seconds

    /// True when the cooldown is over, which starts the next one.
    static bool CanPress();
    /// Ends the cooldown.
    static void ForceReset();

    bool AcceptsClick() const override;
    void Click() override;
};
