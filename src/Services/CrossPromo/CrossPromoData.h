#pragma once

#include <string>
#include <vector>

#include "Engine/Assets/Asset.h"
#include "Engine/Core/NamedEnum.h"

class Sprite;
class VideoClip;
namespace Platform {
enum class Kind;
}

namespace Quorvant::CrossPromo {

/// Flags: the ways in which a promotion can be shown.
NAMED_ENUM(PromoUsage, Still = 1, Video = 2, StillOrVideo = 3);

constexpr PromoUsage operator&(PromoUsage a, PromoUsage b) {
    return static_cast<PromoUsage>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr bool Overlap(PromoUsage a, PromoUsage b) { return (a & b) != PromoUsage{}; }

/// Where the promoted app is found on some platforms.
struct PlatformPromoData {
    static void Describe(Schema<PlatformPromoData>& schema);

    std::vector<Platform::Kind> supportedPlatforms;
    std::string promoURL;
    std::string bundleID;
};

/// The promotion of one other app.
struct CrossPromoData {
    static void Describe(Schema<CrossPromoData>& schema);

    /// The first entry that lists the running platform, or null.
    const PlatformPromoData* ActivePlatformData() const;

    bool disabled = false;
    float selectionWeight = 1;
    std::vector<PlatformPromoData> platformPromoData;
    PromoUsage promoUsage = PromoUsage::Still;
    AssetRef<Sprite> stillImage;
    AssetRef<VideoClip> videoClip;
};

class CrossPromoDataCollection : public Asset {
public:
    static void Describe(Schema<CrossPromoDataCollection>& schema);

    /// The promotions of other apps that can be shown in one of those ways and opened on this platform.
    std::vector<const CrossPromoData*> GetUsableDataPool(PromoUsage supported) const;
    /// Opens its address; false, with an error line, when it has none for this platform.
    static bool OpenPromotion(const CrossPromoData& promo);

    std::vector<CrossPromoData> promoData;
};

}  // namespace Quorvant::CrossPromo
