#pragma once

#include <string>

#include "Engine/Core/NamedEnum.h"

/// The names are also the text table's column headers and the prefixes of the font overrides.
NAMED_ENUM(LocLanguages, Arabic, Brazilian_Portuguese, Chinese_Simplified, Chinese_Traditional, English,
           French, German, Italian, Japanese, Korean, Russian, Spanish, Thai);

inline constexpr int LocLanguageCount = static_cast<int>(LocLanguages::Thai) + 1;

namespace Quorvant::LocLanguagesInfo {

inline constexpr LocLanguages RightToLeftLanguages[] = {LocLanguages::Arabic};

/// The language for a `Platform::Device::language`, if the game speaks it.
std::optional<LocLanguages> SystemLangToLocLang(std::string_view deviceLanguage);
/// The locale whose rules the language's texts follow, as "pt" or "zh-Hans".
std::string LocaleOf(LocLanguages language);

}  // namespace Quorvant::LocLanguagesInfo
