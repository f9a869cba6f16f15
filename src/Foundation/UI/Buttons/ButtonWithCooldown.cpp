/*
 * Shares one next press time among the buttons of this type. `AcceptsClick` only asks about it,
 * while `CanPress` also moves it on.
 */
#include "Foundation/UI/Buttons/ButtonWithCooldown.h"

#include "Engine/Assets/Schema.h"
#include "Engine/Core/PerRun.h"
#include "Engine/Core/Time.h"

REGISTER_COMPONENT(ButtonWithCooldown);

namespace {

PerRun<double> nextPressTime;

bool CooledDown() { return Time::RealNow() > *nextPressTime; }

}  // namespace

bool ButtonWithCooldown::CanPress() {
    if (!CooledDown()) return false;
    *nextPressTime = Time::RealNow() + cooldownTime;
    return true;
}

void ButtonWithCooldown::ForceReset() { *nextPressTime = 0; }

bool ButtonWithCooldown::AcceptsClick() const { return Button::AcceptsClick() && CooledDown(); }

void ButtonWithCooldown::Click() {
    // `CanPress` comes second so that a button refusing for its own reasons does not start the
    // shared cooldown.
    if (Button::AcceptsClick() && CanPress()) onClick.Invoke();
}
