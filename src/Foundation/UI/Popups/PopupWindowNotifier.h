#pragma once

#include "Foundation/UI/Popups/PopupMessageBase.h"

/// Lets a button ask for a popup layout with its authored texts.
class PopupWindowNotifier : public Component {
public:
    static void Describe(Schema<PopupWindowNotifier>& schema);

    void ShowPopup();

private:
    PopupIDs popupID = PopupIDs::Default;
};

/// Lets a button ask for a whole authored popup.
class PopupWindowNotifierWithPopulate : public Component {
public:
    static void Describe(Schema<PopupWindowNotifierWithPopulate>& schema);

    void ShowPopup();

private:
    PopupMessageBase::PopupInfo popupInfo;
};
