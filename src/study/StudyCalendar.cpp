// What is due and when, and the reviews of each day.
#include "LocalDays.h"
#include "SqlDatabase.h"
#include "StudyRecord.h"
#include "StudyRows.h"

#include <algorithm>

namespace lumeport {

namespace {

// The first column of every row, as moments; none when the record is unavailable.
std::vector<Instant> momentsOf(SqlDatabase* db, const char* sql,
                               const std::vector<SqlValue>& values) {
    std::vector<Instant> moments;
    if (!db) return moments;
    SqlQuery row(*db, sql, values);
    while (row.next())
        moments.push_back(instantOf(row.integer(0)));
    return moments;
}

// How many of `moments` (ascending) fall in each day of `starts`; with `overdueToFirst`, the
// moments before the first day count for it.
std::vector<DayCount> countByDay(const std::vector<Instant>& moments, QDate first,
                                 const std::vector<Instant>& starts, bool overdueToFirst) {
    std::vector<DayCount> days;
    // starts holds one more entry than there are days: starts[i] and starts[i+1] bound day i, so 3
    // starts give 2 days.
    for (std::size_t i = 0; i + 1 < starts.size(); ++i)
        days.push_back({first.addDays(qint64(i)), 0});
    std::size_t day = 0;
    for (const Instant moment : moments) {
        // Moments are ascending, so the day index only moves forward and the whole count is one
        // pass.
        while (day + 1 < starts.size() && moment >= starts[day + 1])
            ++day;
        // With starts {0,10,20}, a moment of 25 leaves day at 2, equal to days.size(), and is not
        // counted; a moment of -5 stays on day 0 and counts only with overdueToFirst.
        if (day < days.size() && (moment >= starts[day] || (overdueToFirst && day == 0)))
            ++days[day].count;
    }
    return days;
}

} // namespace

std::vector<StudyCard> StudyRecord::dueCards(Instant now, std::optional<int> limit) const {
    if (!db_) return {};
    // A negative LIMIT is none.
    return selectCards(*db_,
                       "WHERE c.active = 1 AND c.due_at <= ?1 ORDER BY c.due_at, c.id LIMIT ?2",
                       {millisecondsOf(now), qint64(limit.value_or(-1))});
}

DueCounts StudyRecord::dueToday(Instant now, const QTimeZone& zone) const {
    DueCounts counts;
    if (!db_) return counts;
    // Cards due any time before tomorrow's local midnight count, so ones overdue from earlier days
    // are included.
    const Instant tomorrow = startOfLocalDay(localDay(now, zone).addDays(1), zone);
    SqlQuery row(*db_,
                 "SELECT word_id IS NOT NULL, count(*) FROM cards"
                 " WHERE active = 1 AND due_at < ?1 GROUP BY 1",
                 {millisecondsOf(tomorrow)});
    while (row.next())
        (row.integer(0) ? counts.words : counts.sentences) = int(row.integer(1));
    return counts;
}

std::vector<DayCount> StudyRecord::reviewsPerDay(Instant now, const QTimeZone& zone,
                                                 int days) const {
    days = std::max(days, 0);
    // With days = 7 the range runs from six days ago through today, today being the last day.
    const QDate first = localDay(now, zone).addDays(1 - days);
    const std::vector<Instant> starts = localDayStarts(first, days, zone);
    const std::vector<Instant> reviews =
        momentsOf(db_.get(),
                  "SELECT reviewed_at FROM reviews WHERE reviewed_at >= ?1 AND reviewed_at < ?2"
                  " ORDER BY reviewed_at",
                  {millisecondsOf(starts.front()), millisecondsOf(starts.back())});
    // The query already excludes reviews before the first day, so there is nothing to fold into
    // it.
    return countByDay(reviews, first, starts, false);
}

std::vector<DayCount> StudyRecord::dueForecast(Instant now, const QTimeZone& zone, int days) const {
    days = std::max(days, 0);
    const QDate today = localDay(now, zone);
    const std::vector<Instant> starts = localDayStarts(today, days, zone);
    const std::vector<Instant> due = momentsOf(
        db_.get(), "SELECT due_at FROM cards WHERE active = 1 AND due_at < ?1 ORDER BY due_at",
        {millisecondsOf(starts.back())});
    // Overdue cards, due before today began, are counted on today, the first day.
    return countByDay(due, today, starts, true);
}

} // namespace lumeport
