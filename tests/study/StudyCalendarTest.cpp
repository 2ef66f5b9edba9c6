// The learner's days: what counts as due today, the reviews of each day for the heat map and the
// cards falling due on each coming day, all by local days, which are not always 24 hours long.
#include "StudyRecord.h"
#include "StudyTestSupport.h"

#include <gtest/gtest.h>

namespace lumeport {
namespace {

using namespace lumeport::testing;

using StudyCalendarTest = StudyDir;

// A card graded Again falls due a minute later: a way to put a card's due time where a test
// wants it.
void makeDueAt(StudyRecord& record, int n, Instant due) {
    ASSERT_TRUE(record.gradeSentence(sentence(n), Rating::Again, due - std::chrono::minutes{1}))
        << record.lastError().toStdString();
}

TEST_F(StudyCalendarTest, TodayEndsAtTheLearnersMidnight) {
    const QTimeZone shanghai = zone("Asia/Shanghai");
    StudyRecord record(programDir());
    makeDueAt(record, 1, at(2025, 3, 14, 23, 59, shanghai));
    makeDueAt(record, 2, at(2025, 3, 15, 0, 1, shanghai));
    ASSERT_TRUE(
        record.meetWord({"train", "treɪn", "火车"}, sentence(3), at(2025, 3, 14, 9, 0, shanghai)));

    const Instant evening = at(2025, 3, 14, 20, 0, shanghai);
    EXPECT_EQ(record.dueToday(evening, shanghai), (DueCounts{1, 1}));
    // Noon in London that same moment: both sentences fall before London's midnight.
    EXPECT_EQ(record.dueToday(evening, QTimeZone::utc()), (DueCounts{2, 1}));
    EXPECT_EQ(record.dueToday(at(2025, 3, 15, 0, 0, shanghai), shanghai), (DueCounts{2, 1}));
}

TEST_F(StudyCalendarTest, ReviewsAreCountedOnTheLocalDayAcrossAClockChange) {
    const QTimeZone newYork = zone("America/New_York"); // clocks went forward on 9 March 2025
    StudyRecord record(programDir());
    const Instant reviews[] = {
        at(2024, 3, 10, 12, 0, newYork), // over a year ago
        at(2025, 3, 8, 23, 30, newYork), at(2025, 3, 9, 0, 30, newYork),
        at(2025, 3, 9, 23, 30, newYork), at(2025, 3, 10, 0, 10, newYork),
        at(2025, 3, 10, 11, 0, newYork),
    };
    int n = 0;
    for (const Instant when : reviews)
        ASSERT_TRUE(record.gradeSentence(sentence(++n), Rating::Good, when));

    const Instant now = at(2025, 3, 10, 12, 0, newYork);
    EXPECT_EQ(record.reviewsPerDay(now, newYork, 3),
              (std::vector<DayCount>{
                  {QDate(2025, 3, 8), 1}, {QDate(2025, 3, 9), 2}, {QDate(2025, 3, 10), 2}}));

    const std::vector<DayCount> year = record.reviewsPerDay(now, newYork);
    ASSERT_EQ(year.size(), 365u);
    EXPECT_EQ(year.front().day, QDate(2024, 3, 11));
    EXPECT_EQ(year.back(), (DayCount{QDate(2025, 3, 10), 2}));
    int total = 0;
    for (const DayCount& day : year)
        total += day.count;
    EXPECT_EQ(total, 5);
}

TEST_F(StudyCalendarTest, TheForecastPutsOverdueCardsOnTodayAndTheRestOnTheirDays) {
    const QTimeZone shanghai = zone("Asia/Shanghai");
    StudyRecord record(programDir());
    makeDueAt(record, 1, at(2025, 3, 13, 10, 0, shanghai)); // overdue
    makeDueAt(record, 2, at(2025, 3, 14, 10, 0, shanghai));
    makeDueAt(record, 3, at(2025, 3, 14, 23, 30, shanghai));
    makeDueAt(record, 4, at(2025, 3, 15, 0, 30, shanghai));
    makeDueAt(record, 5, at(2025, 3, 17, 10, 0, shanghai));
    makeDueAt(record, 6, at(2025, 4, 12, 23, 0, shanghai)); // the 30th day
    makeDueAt(record, 7, at(2025, 4, 13, 10, 0, shanghai)); // beyond

    const std::vector<DayCount> forecast =
        record.dueForecast(at(2025, 3, 14, 9, 0, shanghai), shanghai);
    ASSERT_EQ(forecast.size(), 30u);
    std::vector<int> counts;
    for (std::size_t i = 0; i < forecast.size(); ++i) {
        EXPECT_EQ(forecast[i].day, QDate(2025, 3, 14).addDays(qint64(i)));
        counts.push_back(forecast[i].count);
    }
    std::vector<int> expected(30, 0);
    expected[0] = 3;
    expected[1] = 1;
    expected[3] = 1;
    expected[29] = 1;
    EXPECT_EQ(counts, expected);
}

} // namespace
} // namespace lumeport
