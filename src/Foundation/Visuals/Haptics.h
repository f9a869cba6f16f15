#pragma once

enum class HapticPattern { LightImpact, MediumImpact, HeavyImpact };

/// Taps that the player feels.
class Haptics {
public:
    /// Does nothing unless the device is valid.
    static void Play(HapticPattern pattern);
    /// A plain buzz, on any device with a motor.
    static void Vibrate();
    /// Decides for this run whether patterns play. The first `Play` does so too.
    static void Init();
    /// Whether the system describes itself with an Android API level of at least 25.
    static bool IsDeviceValid();
    /// Pulses end by themselves, so there is nothing to release.
    static void ReleaseHaptics() {}
};
