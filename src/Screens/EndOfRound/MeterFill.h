#pragma once

#include "Engine/Core/Curve.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Signal.h"

/// How a payment runs into one of the end-of-round meters. It only shows: the payment is saved beforehand,
/// so that no way of leaving can lose a part of it.
struct MeterFill {
    static void Describe(Schema<MeterFill>& schema);

    /// A payment held to what a round can pay out, whatever the remote settings say.
    static float Payable(float payment);

    /// Raises `onProgress` with the fractional part of a value that moves from `from` to `to`, and waits for
    /// `onFull` at each whole number that it passes.
    Routine Run(float from, float to, const Signal<float>* onProgress, std::function<Routine()> onFull) const;

    float initialDisplayDelay = 1, progressLerpTime = 2;  // seconds
    Curve progressLerpCurve = Curve::Linear();
    /// What is left of the delay and of the movement takes no time.
    bool hurryDisplay = false;
};
