/*
 * Animates a value over time and reports it as progress within the current meter, pausing for a
 * callback at each whole number passed.
 */
#include "Screens/EndOfRound/MeterFill.h"

#include "Engine/Assets/Schema.h"
#include "Engine/Core/Time.h"
#include "Screens/EndOfRound/PNL_EOR.h"

void MeterFill::Describe(Schema<MeterFill>& schema) {
    schema.Field("initialDisplayDelay", &MeterFill::initialDisplayDelay)
        .Field("progressLerpTime", &MeterFill::progressLerpTime)
        .Field("progressLerpCurve", &MeterFill::progressLerpCurve);
}

float MeterFill::Payable(float payment) {
    // Bounds the number of times Run can fill the meter: 25 becomes 10, and zero or a negative
    // payment becomes 0.
    constexpr float mostFills = 10;
    return payment > 0 ? std::min(payment, mostFills) : 0;
}

Routine MeterFill::Run(float from, float to, const Signal<float>* onProgress,
                       std::function<Routine()> onFull) const {
    int crossed = 0;
    // Starts below zero to count off the delay; movement begins once the timer is positive.
    for (float timer = -initialDisplayDelay;;) {
        co_await OneFrame();
        timer += Time::Delta();
        const bool over = hurryDisplay || timer >= progressLerpTime;
        if (!over && timer <= 0) continue;

        const float value =
            over ? to : Lerp(from, to, Clamp01(progressLerpCurve.Evaluate(timer / progressLerpTime)));
        // From 0.4 to 2.3 this stops at 1 and at 2, and the meter ends at 0.3.
        for (; crossed < static_cast<int>(value); ++crossed) {
            onProgress->Raise(1);
            co_await Until([] { return !PNL_EOR::Covered(); });
            co_await onFull();
        }
        onProgress->Raise(std::fmod(value, 1.f));
        if (over) co_return;
    }
}
