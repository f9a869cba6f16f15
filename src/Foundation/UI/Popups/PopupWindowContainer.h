/*
 * Declares the parts of a popup layout that the queue fills in, and the IDs by which a layout is
 * requested.
 */
#pragma once

#include "Engine/Core/NamedEnum.h"
#include "Engine/Scene/Component.h"

namespace Quorvant {
class UILocLabelText;
}

/// One layout of the popup layer. Any of its labels and its picture slot may be missing.
class PopupWindowContainer : public Component {
public:
    // Names without a number count on from the one before: `Credits` is 8 and `FTUEColourIt` is
    // 22. Inserting a name shifts those after it up to the next numbered one.
    NAMED_MEMBER_ENUM(PopupIDs, None = -1, Default, YesNo, Rate, Okay, HintStore, FreeHints, CoinBoost = 7,
                      Credits, NoCoins, Quit, SeasonUpdate = 12, Notifications = 14, WhatsNew = 17,
                      FTUEDrawIn, SketchbookLocked = 20, MorvikPopup, FTUEColourIt, LimitedSeason = 24);

    static void Describe(Schema<PopupWindowContainer>& schema);

    PopupIDs popupId = PopupIDs::Default;
    Handle<Object> cancelButton;
    bool sendAnalyticsOnVisit = false;
    Handle<Quorvant::UILocLabelText> titleText, messageText;
    Handle<Object> imageContainer;
    std::vector<Handle<Quorvant::UILocLabelText>> confirmButtonText;
    Handle<Quorvant::UILocLabelText> cancelButtonText;
};

using PopupIDs = PopupWindowContainer::PopupIDs;
