/*
 * Queues popup requests and shows them one at a time through hooks that a subclass supplies. A
 * request made while the layer is off is taken from the queue at once: its layout is chosen and
 * filled, its callbacks and events are copied into the members, and the layer is shown. Confirming
 * or cancelling runs the matching action and event, then moves on to the next request or hides the
 * layer. The callback and event members therefore belong to the popup on show, while waiting ones
 * keep theirs in the queue.
 */
#include "Foundation/UI/Popups/PopupMessageBase.h"

#include "Engine/Assets/Schema.h"
#include "Foundation/Localisation/UILocLabelText.h"
#include "Foundation/UI/Panels/BasicPanel.h"
#include "Foundation/UI/Panels/PanelManager.h"
#include "Foundation/UI/Popups/RateMePrompt.h"
#include "Platform/Log.h"

REGISTER_COMPONENT(PopupMessageBase);

void PopupMessageBase::PopupInfo::Describe(Schema<PopupInfo>& schema) {
    // The two callbacks are not listed here, so an authored popup reacts through `confirmEvent`
    // and `cancelEvent`.
    schema.Field("popupId", &PopupInfo::popupId)
        .Field("titleLabelsID", &PopupInfo::titleLabelsID)
        .Field("imagePrefab", &PopupInfo::imagePrefab)
        .Field("messageLabelsID", &PopupInfo::messageLabelsID)
        .Field("messageSubstrings", &PopupInfo::messageSubstrings)
        .Field("confirmLabelsID", &PopupInfo::confirmLabelsID)
        .Field("confirmSubstrings", &PopupInfo::confirmSubstrings)
        .Field("cancelLabelsID", &PopupInfo::cancelLabelsID)
        .Field("messageOverrideAndroid", &PopupInfo::messageOverrideAndroid)
        .Field("confirmEvent", &PopupInfo::confirmEvent)
        .Field("cancelEvent", &PopupInfo::cancelEvent);
}

void PopupMessageBase::Describe(Schema<PopupMessageBase>& schema) {
    schema.Field("popupPanel", &PopupMessageBase::popupPanel)
        .Operation("PopupOrQueue", [](PopupMessageBase& queue, PopupIDs id) { queue.PopupOrQueue(id); })
        .Operation("PopupConfirmed",
                   [](PopupMessageBase& queue, std::optional<int> index) {
                       // An event without an argument counts as the first confirm button.
                       queue.PopupConfirmed(index.value_or(0));
                   })
        .Operation("PopupCancelled", &PopupMessageBase::PopupCancelled);
}

void PopupMessageBase::OnStart() {
    // The callback is held by the manager, so it captures a handle and tests it before use instead
    // of relying on a bare `this`.
    PanelManager::Instance->SetPanelDisableCallback(PopupPanelId, [self = Handle(this)] {
        // A request made since the layer went off has been shown already, and must not be replaced.
        if (self && !self->IsShowing()) self->TryShowNext();
    });
    if (const auto rateMe = PanelManager::Instance->rateMe) rateMe->InitRateMe();
}

Handle<PopupWindowContainer> PopupMessageBase::ShowContainer(PopupIDs) {
    Fail("ShowContainer is not implemented");
}

void PopupMessageBase::PopupOrQueue(PopupInfo info) {
    PopupQueue.push_back(std::move(info));
    if (!IsShowing()) TryShowNext();
}

bool PopupMessageBase::TryShowNext() {
    // A request without a layout is logged and dropped, and the loop tries the next. With A (no
    // layout) and B waiting, A is logged, B is shown and the result is true.
    while (!PopupQueue.empty()) {
        const PopupInfo info = std::move(PopupQueue.front());
        PopupQueue.pop_front();
        const Handle<PopupWindowContainer> container = ShowContainer(info.popupId);
        if (!container) {
            Log::Error("Unable to find a popup window container object with the ID '{}'",
                       NameOf(info.popupId));
            continue;
        }
        FillTexts(*container, info);
        FillPicture(*container, info);
        ConfirmCallback = info.confirmCallback;
        CancelCallback = info.cancelCallback;
        if (!CancelCallback) CancelCallback = [] { PanelManager::Instance->DisableScreen(PopupPanelId); };
        ConfirmEvent = info.confirmEvent;
        CancelEvent = info.cancelEvent;
        // Set before `Show`, so code that runs as the layer comes on already gets this popup from
        // `CurrentPopup`.
        shownId = info.popupId;
        Show();
        return true;
    }
    return false;
}

void PopupMessageBase::FillTexts(const PopupWindowContainer& container, const PopupInfo& info) {
    // Labels go back to their authored rows first. Otherwise a request whose title is `None` would
    // show the title of the popup before it.
    for (const auto& [label, row] : std::exchange(authoredRows, {}))
        if (label) label->SetCSVLineNo(row);
    const auto fill = [&](const Handle<Quorvant::UILocLabelText>& label, LocIDs row) {
        if (!label || row == LocIDs::None) return false;
        authoredRows.emplace_back(label, label->CSVLineNo());
        label->SetCSVLineNo(row);
        return true;
    };

    fill(container.titleText, info.titleLabelsID);
    if (fill(container.messageText, info.messageLabelsID))
        container.messageText->SetSubstituteStrings(info.messageSubstrings);
    // Buttons beyond the given IDs keep their authored row but still get the substrings: with
    // three buttons and two IDs, that is the third one.
    for (size_t i = 0; i < container.confirmButtonText.size(); ++i) {
        const auto& label = container.confirmButtonText[i];
        if (i < info.confirmLabelsID.size()) fill(label, info.confirmLabelsID[i]);
        if (label) label->SetSubstituteStrings(info.confirmSubstrings);
    }
    fill(container.cancelButtonText, info.cancelLabelsID);
}

void PopupMessageBase::FillPicture(const PopupWindowContainer& container, const PopupInfo& info) {
    if (!container.imageContainer) return;
    // Without a picture the slot goes inactive, which also hides an image left in it; the old
    // image is destroyed when the next picture comes.
    container.imageContainer->SetActive(static_cast<bool>(info.imagePrefab));
    if (!info.imagePrefab) return;
    if (spawnedImage) spawnedImage->Destroy();
    spawnedImage = info.imagePrefab.Instantiate(container.imageContainer);
}

void PopupMessageBase::PopupConfirmed(int index) {
    // An index without a callback runs no action, yet the popup still closes. The action is taken
    // out before it runs, so a repeated press cannot run it twice.
    if (index >= 0 && index < std::ssize(ConfirmCallback))
        if (const Action action = std::exchange(ConfirmCallback[index], {})) action();
    CancelCallback = {};
    Close(std::exchange(ConfirmEvent, {}));
}

void PopupMessageBase::PopupCancelled() {
    if (const Action action = std::exchange(CancelCallback, {})) action();
    ConfirmCallback.clear();
    Close(std::exchange(CancelEvent, {}));
}

void PopupMessageBase::Close(const Event& event) {
    event.Invoke();
    // Cleared before `TryShowNext`, which fills both for the next popup; clearing afterwards would
    // lose that popup's events.
    ConfirmEvent = CancelEvent = {};
    if (!TryShowNext()) Hide();
}
