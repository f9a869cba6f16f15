#pragma once

#include <optional>

#include "Platform/Services/AdMediation.h"

namespace Platform {

class LaterQueue;

/// The local supply of adverts: always the game's own card, which a presenter puts on the screen.
class HouseAdverts : public AdMediation {
public:
    explicit HouseAdverts(LaterQueue& later) : later(later) {}

    void Initialise(const std::string& sdkKey, bool verboseLog, std::function<void()> onReady) override;
    bool IsRewardedAdReady(const std::string& unitId) const override;
    void LoadRewardedAd(const std::string& unitId) override;
    void ShowRewardedAd(const std::string& unitId) override;

    /// The presenter calls this when the card has been closed.
    void Close(bool rewardEarned);

    /// Puts the card on the screen and says whether it could. Without one, adverts fail to display.
    std::function<bool()> presenter;

private:
    void Report(AdEvent event);

    LaterQueue& later;
    std::optional<std::string> loadedUnit;
    std::optional<std::string> shownUnit;
};

}  // namespace Platform
