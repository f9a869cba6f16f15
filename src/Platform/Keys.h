#pragma once

/// The keys that an `InputEvent` reports besides the letters, under codes that no letter has.
namespace Platform::Keys {

inline constexpr char leftShift = 1, rightShift = 2;

}  // namespace Platform::Keys
