/*
 * Translates between the device's language codes and the game's languages through one table, read
 * in either direction. A code that the table lacks yields no language, which leaves the default to
 * the caller.
 */
#include "Foundation/Localisation/LocLanguages.h"

namespace {

using enum LocLanguages;
// The first match wins in both directions, and a language left out here would get the locale "en".
constexpr std::pair<std::string_view, LocLanguages> known[] = {{"ar", Arabic},
                                                               {"pt", Brazilian_Portuguese},
                                                               {"zh-Hans", Chinese_Simplified},
                                                               {"zh-Hant", Chinese_Traditional},
                                                               {"en", English},
                                                               {"fr", French},
                                                               {"de", German},
                                                               {"it", Italian},
                                                               {"ja", Japanese},
                                                               {"ko", Korean},
                                                               {"ru", Russian},
                                                               {"es", Spanish},
                                                               {"th", Thai}};

}  // namespace

std::optional<LocLanguages> Quorvant::LocLanguagesInfo::SystemLangToLocLang(std::string_view deviceLanguage) {
    for (const auto& [code, language] : known) {
        // The whole code has to match, case included: "pt" is found but "pt-BR" is not.
        if (code == deviceLanguage) return language;
    }
    return std::nullopt;
}

std::string Quorvant::LocLanguagesInfo::LocaleOf(LocLanguages language) {
    // After the colon the name means the table; inside the loop it means the pair's language.
    for (const auto& [code, known] : known) {
        if (known == language) return std::string(code);
    }
    return "en";
}
