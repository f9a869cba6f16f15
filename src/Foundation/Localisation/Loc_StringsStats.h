#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/PerRun.h"

/// The text table as typed records, with its cells exactly as written.
class Loc_StringsStats {
public:
    struct Loc_StringsStat {
        std::string iD, english, arabic, brazilian_Portuguese, chinese_Simplified, chinese_Traditional,
            french, german, italian, japanese, korean, russian, spanish, thai;
    };

    /// Replaces the records by the rows below the header. A short row or a repeated ID fails and changes
    /// nothing.
    static void ReadFromString(std::string_view text);

    /// In the file's order.
    static inline PerRun<std::vector<Loc_StringsStat>> stats;
    static inline PerRun<std::map<std::string, Loc_StringsStat>> statsById;
};
