/*
 * Asks the device for its advertising id and system version, and packs a dotted version text into
 * a single integer. The two device queries answer a failure with an empty or zero value, so their
 * callers need no handler, whereas the packing raises a `Failure`.
 */
#include "Services/StartUp/ThirdPartyUtils.h"

#include <charconv>
#include <cstdint>
#include <utility>

#include "Engine/Core/Failure.h"
#include "Engine/Core/Strings.h"
#include "Platform/Host.h"
#include "Platform/Services/Identity.h"

namespace ThirdPartyUtils {

std::string GetAndroidAdvertiserId() {
    try {
        return Platform::Host::Current().advertisingIds->Query();
    } catch (const std::exception&) {
        return "";
    }
}

float GetIosSystemVersion() {
    const Platform::Device& device = Platform::Host::Current().device;
    const std::string& system = device.operatingSystem;
    const size_t digits = system.find_first_of("0123456789");
    float version = 0;
    if (device.kind == Platform::Kind::IOS && digits != system.npos) {
        // Parsing stops at the second full stop, so "iOS 16.4.1" gives 16.4. If nothing can be
        // parsed, `version` keeps its 0.
        std::from_chars(system.data() + digits, system.data() + system.size(), version);
    }
    return version;
}

int FormatIosVersion(std::string_view version) {
    const auto parts = Split(Trimmed(version), '.');
    if (parts.size() > 3)
        Fail("Version string cannot be longer then 3 levels deep, given string: {}", version);
    // In 64 bits a product too large for an int survives until the range test: "3000" becomes
    // 3'000'000'000 and is refused.
    std::int64_t packed = 0, weight = 1'000'000;
    for (const std::string_view part : parts) {
        int number = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), number);
        packed += number * weight;
        weight /= 1000;
        if (error != std::errc() || end != part.data() + part.size() || !std::in_range<int>(packed)) {
            Fail("'{}' is not a version number", version);
        }
    }
    return static_cast<int>(packed);
}

}  // namespace ThirdPartyUtils
