#pragma once

#include "Engine/Scene/Component.h"
#include "Foundation/Utilities/DateTime.h"

enum class LocIDs : int;

/// Shares the player's coloured picture, and pays coins for a share once in a while.
class ShareScreenButton : public Component {
public:
    static void Describe(Schema<ShareScreenButton>& schema);

    /// Writes the picture and opens the share sheet. A failed write shows a popup, which names the file when
    /// it is the file that cannot be written, and pays nothing: the reward waits for a share that works.
    void ShareScreenshot();
    /// Takes the answer to a storage-permission request; "true" tries the last share again.
    void PermissionCallback(const std::string& permissionWasGranted);

    /// When a share was last paid for. Setting it saves the profile.
    static DateTime LastShare();
    static void SetLastShare(DateTime time);
    bool ShareRewardReady() const;

    /// Gives the bytes of the PNG file to share. The colouring screen sets this.
    std::function<std::string()> pictureSource;

private:
    void OnEnable() override;
    void WriteAndShare();
    Routine Share(std::string path, std::string body);
    Routine CaptureWhenFocused();

    LocIDs screenshotText{};
    Handle<Object> shareRewardObject;
    float shareHourInterval = 2;
    std::string screenShotPath, text;
};
