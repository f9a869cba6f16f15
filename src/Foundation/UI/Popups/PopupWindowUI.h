#pragma once

#include "Foundation/UI/Popups/PopupMessageBase.h"

/// The popup queue on the screen `PanelID::Popups`, with the layouts below its object.
class PopupWindowUI : public PopupMessageBase {
public:
    void Show() override;
    void Hide() override;
    bool IsShowing() const override;
    Handle<PopupWindowContainer> ShowContainer(PopupIDs popupId) override;

private:
    std::vector<Handle<PopupWindowContainer>> popups;
};
