#pragma once

#include <deque>

#include "Engine/Assets/Event.h"
#include "Engine/Assets/Template.h"
#include "Foundation/Localisation/LocIDs.h"
#include "Foundation/UI/Panels/PanelID.h"
#include "Foundation/UI/Popups/PopupWindowContainer.h"

class BasicPanel;

/// Shows popups one at a time, in the order asked for. It is `PanelManager::Instance->popupController`.
class PopupMessageBase : public Component {
public:
    /// One popup. A text that is `None` shows as its layout was authored. Name the fields that matter:
    ///     PopupOrQueue({.popupId = PopupIDs::YesNo, .confirmCallback = {reset}});
    struct PopupInfo {
        static void Describe(Schema<PopupInfo>& schema);

        LocIDs titleLabelsID = LocIDs::None;
        AnyTemplate imagePrefab;
        LocIDs messageLabelsID = LocIDs::None;
        std::vector<LocIDs> confirmLabelsID{LocIDs::None};  // by button index
        PopupIDs popupId = PopupIDs::Default;
        std::vector<std::string> messageSubstrings;
        std::vector<Action> confirmCallback;  // by button index
        std::vector<std::string> confirmSubstrings;
        Action cancelCallback;
        LocIDs cancelLabelsID = LocIDs::None;
        LocIDs messageOverrideAndroid = LocIDs::None;
        Event confirmEvent, cancelEvent;
    };

    static constexpr PanelID PopupPanelId = PanelID::Popups;

    static void Describe(Schema<PopupMessageBase>& schema);

    void PopupOrQueue(PopupInfo info);
    void PopupOrQueue(PopupIDs popupId) { PopupOrQueue(PopupInfo{.popupId = popupId}); }
    /// Runs that confirm button's action, then goes on to the next popup or hides.
    void PopupConfirmed(int index = 0);
    void PopupCancelled();
    /// False when no popup that has a layout is waiting.
    bool TryShowNext();
    /// The layout that was shown last; `None` while the layer is off.
    PopupIDs CurrentPopup() const { return IsShowing() ? shownId : PopupIDs::None; }

    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual bool IsShowing() const = 0;
    /// Makes that layout the only active one. Empty when there is none.
    virtual Handle<PopupWindowContainer> ShowContainer(PopupIDs popupId);

    /// The popup screen's own component.
    Handle<BasicPanel> popupPanel;

private:
    void OnStart() override;
    void FillTexts(const PopupWindowContainer& container, const PopupInfo& info);
    void FillPicture(const PopupWindowContainer& container, const PopupInfo& info);
    void Close(const Event& event);

    std::deque<PopupInfo> PopupQueue;
    std::vector<Action> ConfirmCallback;
    Action CancelCallback;
    Event ConfirmEvent, CancelEvent;
    Handle<Object> spawnedImage;
    PopupIDs shownId = PopupIDs::None;
    /// The labels that the last popup changed, with their authored rows.
    std::vector<std::pair<Handle<Quorvant::UILocLabelText>, LocIDs>> authoredRows;
};
