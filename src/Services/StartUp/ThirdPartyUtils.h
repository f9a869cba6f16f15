#pragma once

#include <string>
#include <string_view>

/// What the services' start-up asks of the system.
namespace ThirdPartyUtils {

/// The device's advertising id, or the empty text when it cannot be had.
std::string GetAndroidAdvertiserId();
/// Major and minor version of an Apple phone's system (16.4); 0 on any other device.
float GetIosSystemVersion();
/// Packs "16.4.1" as 16'004'001. Raises a `Failure` for more than three parts or one that is no number.
int FormatIosVersion(std::string_view version);

}  // namespace ThirdPartyUtils
