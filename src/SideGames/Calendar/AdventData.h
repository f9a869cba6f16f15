#pragma once

#include <optional>
#include <string>
#include <vector>

/// One day of the calendar: a row of its table.
struct AdventData {
    enum CSVCols { Day, Game, IconMain, IconRewards, Rewards };

    /// A reward's two parts, such as "coins" and "250".
    struct Reward {
        /// Splits the text at its first full stop.
        explicit Reward(std::string_view text);
        /// None unless the value is a whole number, 0 or above.
        std::optional<int> Amount() const;

        std::string type;  // in lower case
        std::string value;
    };

    /// Fails, saying why, on a malformed row.
    explicit AdventData(const std::vector<std::string>& fields);

    int day = 0;   // of the month
    int game = 0;  // in the calendar's games, from 1
    std::string iconMain;
    std::vector<std::string> iconsRewards, rewards;
};
