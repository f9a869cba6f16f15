#pragma once

/// The version and date of the store bundle.
namespace CurrentBundleVersion {

inline constexpr const char* version = "0.3.10";
inline constexpr const char* buildDate = "2023-02-14";

}  // namespace CurrentBundleVersion
