/*
 * Checks the text a grade button shows for an interval, in Chinese units of minutes, hours, days,
 * months and years. Values are rounded half up and never show less than one minute. When rounding
 * would reach the next unit, the next unit is used instead. Months and years can show one decimal,
 * as in 45 days giving "1.5个月".
 */
#include "IntervalText.h"

#include <gtest/gtest.h>

using namespace lumeport;

namespace {

TEST(IntervalText, EachLengthInTheUnitAGradeButtonShows) {
    constexpr long kMinute = 60;
    constexpr long kHour = 60 * kMinute;
    constexpr long kDay = 24 * kHour;
    const struct {
        long seconds;
        const char* text;
    } cases[] = {
        {0, "1分钟"},
        {20, "1分钟"},
        {kMinute, "1分钟"},
        {6 * kMinute, "6分钟"},
        {10 * kMinute + 29, "10分钟"},
        {10 * kMinute + 30, "11分钟"}, // halves go up
        {59 * kMinute + 40, "1小时"},  // would be "60分钟"
        {3 * kHour, "3小时"},
        {23 * kHour + 40 * kMinute, "1天"},
        {3 * kDay, "3天"},
        {29 * kDay, "29天"},
        {29 * kDay + 13 * kHour, "1个月"},
        {45 * kDay, "1.5个月"},
        {60 * kDay, "2个月"},
        {359 * kDay, "1年"},
        {547 * kDay + 12 * kHour, "1.5年"},
        {36500 * kDay, "100年"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(intervalText(std::chrono::seconds{c.seconds}), QString::fromUtf8(c.text))
            << c.seconds;
}

} // namespace
