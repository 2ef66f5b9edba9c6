// What an export reads: the graded sentences with their schedules, and each card's reviews.
#include "SqlDatabase.h"
#include "StudyRecord.h"
#include "StudyRows.h"

namespace lumeport {

// Takes the card query's SELECT and joins and adds this filter. An empty `course` makes `?1 = ''`
// true, so every course is kept. Word cards have a NULL sentence_id, so only active sentence cards
// come back.
std::vector<StudyCard> StudyRecord::gradedSentences(const QString& course) const {
    if (!db_) return {};
    return selectCards(*db_,
                       "WHERE c.active = 1 AND c.sentence_id IS NOT NULL"
                       " AND (?1 = '' OR s.course = ?1) ORDER BY s.course, s.lesson, s.sentence",
                       {course});
}

std::vector<LoggedReview> StudyRecord::reviewsOf(CardId card) const {
    std::vector<LoggedReview> reviews;
    if (!db_) return reviews;
    SqlQuery row(*db_,
                 "SELECT rating, reviewed_at, elapsed_days, state_before, stability_before,"
                 " difficulty_before, scheduled_days_before, due_before, state_after,"
                 " stability_after, difficulty_after, scheduled_days_after, due_after"
                 " FROM reviews WHERE card_id = ?1 ORDER BY reviewed_at, id",
                 {card});
    // Reads five consecutive columns starting at `first`: state, stability, difficulty, scheduled
    // days and due. Start 3 reads the `_before` columns and start 8 the `_after` ones, matching
    // the SELECT order above.
    const auto snapshotAt = [&row](int first) {
        return ScheduleSnapshot{CardState(row.integer(first)), row.real(first + 1),
                                row.real(first + 2), int(row.integer(first + 3)),
                                instantOf(row.integer(first + 4))};
    };
    while (row.next())
        reviews.push_back({card, Rating(row.integer(0)), instantOf(row.integer(1)),
                           int(row.integer(2)), snapshotAt(3), snapshotAt(8)});
    return reviews;
}

} // namespace lumeport
