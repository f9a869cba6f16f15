/*
 * Pins the text forms that dates, durations, strings and CSV tables take. Dates are checked in
 * both directions, so a change to the stored format has to alter writing and reading together. The
 * cases need no fixture and share no state.
 */
#include <gtest/gtest.h>

#include "Foundation/Utilities/CSV.h"
#include "Foundation/Utilities/TextUtils.h"
#include "Foundation/Utilities/TimeUtils.h"

TEST(TimeUtils, StoredTextKeepsWholeSeconds) {
    const DateTime lastSecond = DateTime::FromUnixSeconds(1'735'689'599);
    // Ticks are 100 ns units counted from 01/01/0001: 62,135,596,800 seconds up to 1970 plus
    // 1,735,689,599 make 63,871,286,399 seconds.
    EXPECT_EQ(lastSecond.ticks, 638'712'863'990'000'000);
    EXPECT_EQ(TimeUtils::SerialiseDateTime(lastSecond + TimeSpan::FromSeconds(0.999)), "31/12/2024 23:59:59");
    EXPECT_EQ(TimeUtils::ParseDateTime("31/12/2024 23:59:59"), lastSecond);
    EXPECT_EQ(TimeUtils::SerialiseDateTime(TimeUtils::DEFAULT), "01/01/0001 00:00:00");
}

TEST(TimeUtils, AnyOtherTextReadsAsNever) {
    for (const char* text : {"", "5/3/2024 14:07:09", "05/03/2024 14:07", "05/03/2024 14:07:09 ",
                             "05-03-2024 14:07:09", "29/02/2023 00:00:00", "05/13/2024 14:07:09",
                             "05/03/2024 24:00:00", "05/03/0000 14:07:09", "05/03/2024 -4:07:09"}) {
        EXPECT_EQ(TimeUtils::ParseDateTime(text), TimeUtils::DEFAULT) << text;
    }
}

TEST(TimeUtils, FormatsAndRoundsDurations) {
    EXPECT_EQ(VaskUtils::FormatSecondsToTime(3725), "01:02:05");
    EXPECT_EQ(VaskUtils::FormatSecondsToTime(-3725), "-01:02:05");
    EXPECT_EQ(VaskUtils::FormatSecondsToTime(59.9999f), "00:00:59");
    EXPECT_EQ(VaskUtils::FormatHoursToTime(25), "1.01:00:00");
    // Trimming goes towards zero; rounding down would give -30.
    EXPECT_EQ(VaskUtils::Trim(TimeSpan{-27}, 10).ticks, -20);
    EXPECT_THROW(VaskUtils::Trim(DateTime{27}, 0), std::invalid_argument);
}

TEST(TextUtils, CountsCharactersNotBytes) {
    // "Café" to "cafe" is two substitutions; counted in UTF-8 bytes it would be 3, because é takes
    // two.
    const std::tuple<const char*, const char*, int> cases[] = {
        {"flaw", "lawn", 2}, {"", "abc", 3}, {"", "", 0}, {"sitting", "kitten", 3}, {"Café", "cafe", 2}};
    for (auto [source, target, distance] : cases) {
        EXPECT_EQ(VaskUtils::Levenshtein(source, target), distance) << source;
    }
    EXPECT_EQ(VaskUtils::SetLastChar("café", 'e'), "cafe");
    EXPECT_THROW(VaskUtils::SetChar("abc", 3, 'x'), std::out_of_range);
    EXPECT_EQ(VaskUtils::StripNonNumeric("-1,20é5"), "1205");
}

TEST(CSV, SkipsTheHeaderAndEmptyLines) {
    using Rows = std::vector<QVUtils::CSV::Row>;
    EXPECT_EQ(QVUtils::CSV::PopulateFromCSV("t", "head\nA,B\n\nC", false), (Rows{{"A", "B"}, {"C"}}));
    // The default splits at tabs, so the comma stays in its cell, and a line holding just a
    // carriage return still gives a row with one empty cell.
    EXPECT_EQ(QVUtils::CSV::PopulateFromCSV("t", "head\r\nA,B\t\r\n\r\n"), (Rows{{"A,B", ""}, {""}}));
    EXPECT_EQ(QVUtils::CSV::PopulateFromCSV("t", "head\n"), std::nullopt);
}
