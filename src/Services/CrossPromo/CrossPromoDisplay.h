#pragma once

#include "Engine/Scene/Component.h"
#include "Services/CrossPromo/CrossPromoData.h"

class Image;
class VideoPlayer;

namespace Quorvant::CrossPromo {

/// Shows one promotion, drawn by weight, as a video where it can and otherwise as a still.
class CrossPromoDisplay : public Component {
public:
    static void Describe(Schema<CrossPromoDisplay>& schema);

    /// Draws a promotion and shows it; false, with a log line, when there is none to show.
    bool RefreshPromotion();
    void SetDisplayVisible(bool state);
    void OpenActivePromotion();
    /// Null when none is shown.
    const CrossPromoData* CurrentPromo() const { return currentPromo; }

    /// Draws one of the items by its `selectionWeight`; false when the draw selects none.
    static bool GetWeightedItem(const std::vector<const CrossPromoData*>& items,
                                const CrossPromoData*& selected);

private:
    void OnEnable() override;
    void OnDisable() override { currentPromo = nullptr; }

    AssetRef<CrossPromoDataCollection> promoData;
    PromoUsage supportedPromotions = PromoUsage::StillOrVideo;
    bool selectPromoOnEnable = true;
    Handle<Object> promotionDisplayRoot, stillPromotionRoot, videoPromotionRoot;
    Handle<Image> stillPromotionalDisplay;
    Handle<VideoPlayer> videoPromotionalDisplay;
    const CrossPromoData* currentPromo = nullptr;  // one of `promoData`'s
};

}  // namespace Quorvant::CrossPromo
