/*
 * Registers the component for one popup layout and describes its members; it adds no behaviour,
 * since the popup queue reads the members directly.
 */
#include "Foundation/UI/Popups/PopupWindowContainer.h"

#include "Engine/Assets/Schema.h"
#include "Foundation/Localisation/UILocLabelText.h"

REGISTER_COMPONENT(PopupWindowContainer);

void PopupWindowContainer::Describe(Schema<PopupWindowContainer>& schema) {
    // Every data member is listed, so a layout can be set up entirely as authored data.
    schema.Field("popupId", &PopupWindowContainer::popupId)
        .Field("cancelButton", &PopupWindowContainer::cancelButton)
        .Field("sendAnalyticsOnVisit", &PopupWindowContainer::sendAnalyticsOnVisit)
        .Field("titleText", &PopupWindowContainer::titleText)
        .Field("messageText", &PopupWindowContainer::messageText)
        .Field("imageContainer", &PopupWindowContainer::imageContainer)
        .Field("confirmButtonText", &PopupWindowContainer::confirmButtonText)
        .Field("cancelButtonText", &PopupWindowContainer::cancelButtonText);
}
