#include "Foundation/Localisation/LocLanguages.h"

std::optional<LocLanguages> Quorvant::LocLanguagesInfo::SystemLangToLocLang(std::string_view deviceLanguage) {
    using enum LocLanguages;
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
    for (const auto& [code, language] : known) {
        if (code == deviceLanguage) return language;
    }
    return std::nullopt;
}
