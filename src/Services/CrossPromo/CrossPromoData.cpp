/*
 * Loads the list of promoted apps and decides which of them suit the running device.
 * ActivePlatformData finds the entry for the current platform, and both GetUsableDataPool and
 * OpenPromotion rely on it. The pool holds pointers into `promoData`, so it is good only while the
 * collection lives and its list is unchanged.
 */
#include "Services/CrossPromo/CrossPromoData.h"

#include <algorithm>

#include "Engine/Assets/Schema.h"
#include "Engine/Core/Strings.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Video/VideoClip.h"
#include "Platform/Host.h"
#include "Platform/Log.h"
#include "Platform/Opener.h"

namespace Platform {

// Matches the node's text exactly against the name of each kind. It stands in the namespace of
// Kind, where argument-dependent lookup can find it.
static void Read(const Node& node, Kind& value, const ReadContext&) {
    for (const Kind kind : {Kind::Desktop, Kind::Android, Kind::IOS}) {
        value = kind;
        if (node.Text() == NameOf(kind)) return;
    }
    node.Fail("expected Desktop, Android or IOS, not '{}'", node.Text());
}

}  // namespace Platform

namespace Quorvant::CrossPromo {

using Platform::Host;

REGISTER_ASSET(CrossPromoDataCollection);

void PlatformPromoData::Describe(Schema<PlatformPromoData>& schema) {
    schema.Field("supportedPlatforms", &PlatformPromoData::supportedPlatforms)
        .Field("promoURL", &PlatformPromoData::promoURL)
        .Field("bundleID", &PlatformPromoData::bundleID);
}

void CrossPromoData::Describe(Schema<CrossPromoData>& schema) {
    schema.Field("disabled", &CrossPromoData::disabled)
        .Field("selectionWeight", &CrossPromoData::selectionWeight)
        .Field("platformPromoData", &CrossPromoData::platformPromoData)
        .Field("promoUsage", &CrossPromoData::promoUsage)
        .Field("stillImage", &CrossPromoData::stillImage)
        .Field("videoClip", &CrossPromoData::videoClip);
}

void CrossPromoDataCollection::Describe(Schema<CrossPromoDataCollection>& schema) {
    schema.Field("promoData", &CrossPromoDataCollection::promoData);
}

const PlatformPromoData* CrossPromoData::ActivePlatformData() const {
    for (const PlatformPromoData& data : platformPromoData) {
        // Entries are tried in their listed order, so if two of them name the running platform the
        // earlier one wins.
        if (std::ranges::count(data.supportedPlatforms, Host::Current().device.kind) > 0) return &data;
    }
    return nullptr;
}

std::vector<const CrossPromoData*> CrossPromoDataCollection::GetUsableDataPool(PromoUsage supported) const {
    std::vector<const CrossPromoData*> pool;
    for (const CrossPromoData& promo : promoData) {
        const PlatformPromoData* data = promo.ActivePlatformData();
        // The flags need only overlap: a promotion marked StillOrVideo (3) passes where only Still
        // (1) is supported, as 3 & 1 is 1, while one marked Video (2) fails, as 2 & 1 is 0. The
        // test for null here must come before `data` is read below.
        if (promo.disabled || !Overlap(promo.promoUsage, supported) || !data) continue;
        // Leaves out the running app itself, so that it does not advertise itself, and any
        // promotion whose address is blank.
        if (data->bundleID != Host::Current().device.appId && !Trimmed(data->promoURL).empty())
            pool.push_back(&promo);
    }
    return pool;
}

bool CrossPromoDataCollection::OpenPromotion(const CrossPromoData& promo) {
    const PlatformPromoData* data = promo.ActivePlatformData();
    if (!data) {
        Log::Error(
            "Unable to open the specified promotional data, no platform specific data could be found for "
            "'{}'",
            Platform::NameOf(Host::Current().device.kind));
        return false;
    }
    // True means only that the address was handed to the opener. Neither `disabled` nor a blank
    // address is checked here, as GetUsableDataPool has filtered on both.
    Host::Current().opener->OpenAddress(data->promoURL);
    return true;
}

}  // namespace Quorvant::CrossPromo
