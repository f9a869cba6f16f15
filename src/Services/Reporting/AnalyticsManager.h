#pragma once

#include "Engine/Scene/Component.h"

class Pencil;
namespace Tandrel {
struct PenData;
}

/// Turns what happens in the game into analytics events. Its actions do nothing until it has woken.
class AnalyticsManager : public Component {
public:
    static inline Handle<AnalyticsManager> Instance;

    /// `progress` is "Start", "Success" or "Fail".
    std::function<void(const std::string& progress)> OnLevel = [](auto&&...) {};
    std::function<void(const std::string& unlockType, const Tandrel::PenData&, const Pencil&)> OnPenUnlock =
        [](auto&&...) {};
    std::function<void(const std::string& adType, const std::string& reason)> OnAdPlayed = [](auto&&...) {};

private:
    void OnWake() override;
};
