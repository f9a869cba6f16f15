/*
 * Picks a promotion from the usable pool and switches between a still and a video view of it.
 * Enabling the component draws one through RefreshPromotion, which leaves the views to
 * SetDisplayVisible. `currentPromo` links the draw, the views and OpenActivePromotion. It points
 * into the `promoData` asset, so that list must not change while it is set, and disabling the
 * component clears it.
 */
#include "Services/CrossPromo/CrossPromoDisplay.h"

#include "Engine/Assets/Schema.h"
#include "Engine/UI/Image.h"
#include "Engine/Video/VideoPlayer.h"
#include "Foundation/Utilities/RandomPicks.h"
#include "Platform/Log.h"

namespace Quorvant::CrossPromo {

REGISTER_COMPONENT(CrossPromoDisplay);

void CrossPromoDisplay::Describe(Schema<CrossPromoDisplay>& schema) {
    schema.Field("promoData", &CrossPromoDisplay::promoData)
        .Field("supportedPromotions", &CrossPromoDisplay::supportedPromotions)
        .Field("selectPromoOnEnable", &CrossPromoDisplay::selectPromoOnEnable)
        .Field("promotionDisplayRoot", &CrossPromoDisplay::promotionDisplayRoot)
        .Field("stillPromotionRoot", &CrossPromoDisplay::stillPromotionRoot)
        .Field("videoPromotionRoot", &CrossPromoDisplay::videoPromotionRoot)
        .Field("stillPromotionalDisplay", &CrossPromoDisplay::stillPromotionalDisplay)
        .Field("videoPromotionalDisplay", &CrossPromoDisplay::videoPromotionalDisplay)
        .Operation("RefreshPromotion", &CrossPromoDisplay::RefreshPromotion, Caller::Code)
        .Operation("SetDisplayVisible", &CrossPromoDisplay::SetDisplayVisible, Caller::Code)
        .Operation("OpenActivePromotion", &CrossPromoDisplay::OpenActivePromotion);
}

bool CrossPromoDisplay::RefreshPromotion() {
    if (!promoData) {
        Log::Error("Can't display cross promotional data, no promo data assigned");
        return false;
    }
    // The pool already fits this platform and `supportedPromotions`, so the draw below need only
    // look at the weights.
    const auto pool = promoData->GetUsableDataPool(supportedPromotions);
    if (pool.empty()) {
        Log::Warning("Unable to find Cross Promotional items that can be displayed on the current display");
        return false;
    }
    if (!GetWeightedItem(pool, currentPromo)) {
        Log::Warning("Unable to draw a Cross Promotional item for display");
        return false;
    }
    SetDisplayVisible(true);
    return true;
}

// Hiding keeps `currentPromo`, so a later call with true shows the same promotion again. With no
// promotion set, both views stay off even when `state` is true.
void CrossPromoDisplay::SetDisplayVisible(bool state) {
    if (promotionDisplayRoot) promotionDisplayRoot->SetActive(state);
    const bool showing = state && currentPromo;
    // Video wins when both the promotion and this display allow it. For a promotion of
    // StillOrVideo (3), a display that supports 3 plays the video, while one that supports only
    // Still (1) gets 3 & 1 = 1, which has no video flag, and shows the still.
    const bool asVideo =
        showing && Overlap(currentPromo->promoUsage & supportedPromotions, PromoUsage::Video);
    if (stillPromotionRoot) stillPromotionRoot->SetActive(showing && !asVideo);
    if (videoPromotionRoot) videoPromotionRoot->SetActive(asVideo);
    // The roots above are optional, but the player or image for the chosen view is used untested
    // and must be assigned.
    if (asVideo) {
        videoPromotionalDisplay->Play(currentPromo->videoClip);
    } else if (showing) {
        stillPromotionalDisplay->SetSprite(currentPromo->stillImage);
    }
}

void CrossPromoDisplay::OpenActivePromotion() {
    if (!currentPromo) return Log::Error("Unable to open the active promotion, there is none assigned");
    CrossPromoDataCollection::OpenPromotion(*currentPromo);
}

bool CrossPromoDisplay::GetWeightedItem(const std::vector<const CrossPromoData*>& items,
                                        const CrossPromoData*& selected) {
    // An empty list is refused here, before the shared draw sees it, and `selected` is then left
    // as it was.
    return !items.empty() && TobrelUtils::GetWeightedItem(items, &CrossPromoData::selectionWeight, selected);
}

void CrossPromoDisplay::OnEnable() {
    // If no promotion can be drawn, the whole display is hidden. With `selectPromoOnEnable` off,
    // nothing is drawn until other code calls RefreshPromotion.
    if (selectPromoOnEnable && !RefreshPromotion()) SetDisplayVisible(false);
}

}  // namespace Quorvant::CrossPromo
