/*
 * Turns one row of the calendar's table into checked values. A row that breaks a rule raises a
 * `Failure`, so a finished `AdventData` has a day from 1 to 31, a game number of 0 or more, and an
 * amount for each coin or hint reward.
 */
#include "SideGames/Calendar/AdventData.h"

#include <algorithm>
#include <charconv>

#include "Engine/Core/Failure.h"
#include "Engine/Core/Strings.h"

namespace {

constexpr int longestMonth = 31;

// The whole text must be digits: "12a", "-3", " 7" and a number too large for an int all give
// nothing. Callers therefore trim first where spaces are allowed.
std::optional<int> WholeNumber(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || number < 0) return std::nullopt;
    return number;
}

std::vector<std::string> ListIn(std::string_view field) {
    std::vector<std::string> items;
    for (std::string_view item : Split(field, ','))
        if (!Trimmed(item).empty()) items.emplace_back(Trimmed(item));
    return items;
}

}  // namespace

AdventData::Reward::Reward(std::string_view text) {
    const size_t stop = text.find('.');
    type = text.substr(0, stop);
    // Only the type is lowered, so "Coins.250" gives "coins" and "250". The value keeps its case
    // because pen names are compared exactly.
    std::ranges::transform(type, type.begin(), [](unsigned char letter) { return std::tolower(letter); });
    if (stop != text.npos) value = text.substr(stop + 1);
}

std::optional<int> AdventData::Reward::Amount() const { return WholeNumber(value); }

AdventData::AdventData(const std::vector<std::string>& fields) {
    if (fields.size() <= Rewards) Fail("it has {} columns instead of {}", fields.size(), Rewards + 1);
    // An unreadable day becomes 0, which the range test then refuses along with the rest.
    day = WholeNumber(Trimmed(fields[Day])).value_or(0);
    if (day < 1 || day > longestMonth) Fail("'{}' is not a day of the month", fields[Day]);
    const std::optional<int> number = WholeNumber(Trimmed(fields[Game]));
    if (!number) Fail("'{}' is not the number of a game", fields[Game]);
    game = *number;
    iconMain = fields[IconMain];
    iconsRewards = ListIn(fields[IconRewards]);
    rewards = ListIn(fields[Rewards]);
    for (const std::string& text : rewards)
        if (const Reward reward(text); (reward.type == "coins" || reward.type == "hints") && !reward.Amount())
            Fail("the reward '{}' has no amount", text);
}
