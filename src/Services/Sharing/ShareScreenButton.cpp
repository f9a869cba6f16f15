/*
 * Writes the coloured picture to a file, pays the share reward when it is due, and hands file and
 * text to the platform's share sheet. ShareScreenshot prepares the path and text, WriteAndShare
 * writes the file, and the Share routine does the rest. The path and text stay in the component,
 * so a granted permission can repeat the attempt without a new press. The time of the last paid
 * share lives in the save data and decides when the next reward is due.
 */
#include "Services/Sharing/ShareScreenButton.h"

#include <cerrno>
#include <system_error>

#include "Engine/Assets/Schema.h"
#include "Engine/Core/Application.h"
#include "Foundation/Localisation/LocManager.h"
#include "Foundation/UI/Panels/PanelManager.h"
#include "Foundation/UI/Popups/PopupMessageBase.h"
#include "Foundation/Utilities/TimeUtils.h"
#include "Game/Game.h"
#include "Game/SaveData/SaveProfile.h"
#include "Platform/Files.h"
#include "Platform/Host.h"
#include "Platform/Http.h"
#include "Platform/Log.h"
#include "Platform/Opener.h"

REGISTER_COMPONENT(ShareScreenButton);

namespace {

using Platform::Host;
using Tandrel::Game;

constexpr const char* screenshotName = "colourit.png";
constexpr const char* IMG_SHARE_PREF = "LastColourImgShare";
constexpr int rewardCoins = 250;
constexpr float filePollSeconds = 0.05f;

// Errors that carry no system code are never counted as a full disk.
bool IsDiskFull(const std::exception& failure) {
    const auto* error = dynamic_cast<const std::system_error*>(&failure);
    // A quota or a limit on the size of files leaves the player as short of room as a full disk does.
    return error && (error->code() == std::errc::no_space_on_device || error->code().value() == EDQUOT ||
                     error->code() == std::errc::file_too_large);
}

// The popup goes through PopupOrQueue, so a failure can be reported while another popup is
// showing.
void ShowFailure(LocIDs message, std::vector<std::string> substrings = {}) {
    PanelManager::Instance->popupController->PopupOrQueue({.titleLabelsID = LocIDs::Failed,
                                                           .messageLabelsID = message,
                                                           .confirmLabelsID = {LocIDs::Confirm_Ok},
                                                           .popupId = PopupIDs::Default,
                                                           .messageSubstrings = std::move(substrings)});
}

}  // namespace

void ShareScreenButton::Describe(Schema<ShareScreenButton>& schema) {
    schema.Field("screenshotText", &ShareScreenButton::screenshotText)
        .Field("shareRewardObject", &ShareScreenButton::shareRewardObject)
        .Field("shareHourInterval", &ShareScreenButton::shareHourInterval)
        .Operation("ShareScreenshot", &ShareScreenButton::ShareScreenshot)
        .Operation("PermissionCallback", &ShareScreenButton::PermissionCallback);
}

// The path and text are set before the write, because a retry after PermissionCallback reuses both
// as they stand.
void ShareScreenButton::ShareScreenshot() {
    const Host& host = Host::Current();
    screenShotPath = Platform::Files::Join(host.device.dataFolder, screenshotName);
    text = fmt::format("{} {}{}", Quorvant::LocManager::Instance()->Get(screenshotText),
                       host.settings.webStoreAddress, Platform::EscapeForAddress(host.device.appId));
    WriteAndShare();
}

void ShareScreenButton::PermissionCallback(const std::string& permissionWasGranted) {
    Log::Info("Callback.permissionWasGranted = {}", permissionWasGranted);
    // Any answer other than the exact text "true" is logged and otherwise ignored.
    if (permissionWasGranted == "true") StartRoutine(CaptureWhenFocused());
}

DateTime ShareScreenButton::LastShare() {
    return TimeUtils::ParseDateTime(Game::Data().ReadKeyedString(IMG_SHARE_PREF, ""));
}

void ShareScreenButton::SetLastShare(DateTime time) {
    Game::Data().WriteKeyedString(IMG_SHARE_PREF, TimeUtils::SerialiseDateTime(time));
    Game::Data().Save();
}

// The comparison is strict: with the default interval of 2 hours, a share paid at 12:00 makes the
// next one due just after 14:00, not at 14:00 itself.
bool ShareScreenButton::ShareRewardReady() const {
    return LastShare() + TimeSpan::FromHours(shareHourInterval) < TimeUtils::Now();
}

void ShareScreenButton::OnEnable() {
    // The validity check comes first, since ShareRewardReady reads the save data. The object is
    // set only here and after a payment, so it does not appear by itself when the interval runs
    // out on an open screen.
    shareRewardObject->SetActive(Game::IsSaveDataValid() && ShareRewardReady());
}

void ShareScreenButton::WriteAndShare() {
    try {
        if (!pictureSource) Fail("There is no picture to share");
        // The path is empty until ShareScreenshot has run, which a permission answer may precede.
        if (screenShotPath.empty()) Fail("No share has been asked for");
        // The picture is asked for at each attempt, so a retry shares the picture as it is by
        // then.
        Platform::Files::Replace(screenShotPath, pictureSource());
    } catch (const std::exception& failure) {
        // A full disk ends here with its popup; the other failures are shown and then thrown on to
        // the caller.
        if (IsDiskFull(failure)) return ShowFailure(LocIDs::DiskFull);
        // Something in the file's place, or a folder that cannot be written, is for the player to mend: they
        // are told where, and the reward waits for the share that works.
        if (const auto* error = dynamic_cast<const std::system_error*>(&failure))
            ShowFailure(LocIDNamed("ShareFileFail"),
                        {fmt::format("{} ({})", screenShotPath, error->code().message())});
        else
            ShowFailure(LocIDs::GenericError);
        throw;
    }
    StartRoutine(Share(screenShotPath, text));
}

// The strings are taken by value because the routine outlives the call that starts it, and a later
// share may change the members meanwhile.
Routine ShareScreenButton::Share(std::string path, std::string body) {
    while (!Platform::Files::Exists(path)) co_await RealSeconds(filePollSeconds);
    // Checked again at the moment of payment, since the reward object may be out of date. Storing
    // the new time straight after the coins makes a second share within the interval go out
    // unpaid.
    if (ShareRewardReady()) {
        Game::AddCoins(rewardCoins);
        SetLastShare(TimeUtils::Now());
        shareRewardObject->SetActive(false);
    }
    Host::Current().opener->Share(
        {.body = body, .filePath = path, .mimeType = "image/png", .showChooser = true});
}

Routine ShareScreenButton::CaptureWhenFocused() {
    // The write and the share sheet wait until the game has the focus again.
    co_await Until(Application::HasFocus);
    WriteAndShare();
}
