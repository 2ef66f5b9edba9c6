/*
 * Maps the study record's rows to and from the scheduler's types. One fixed column order governs
 * both reading a schedule into a SchedulerCard and binding one back as parameters. A single card
 * query joins each card to its sentence and word, and callers add only the filter and the
 * ordering. The write helpers expect the caller's transaction. A sentence grade stores the
 * sentence row, ensures its card, and then updates the card's schedule and logs the review with
 * before and after snapshots.
 */
#include "StudyRows.h"

#include "SentenceHash.h"

namespace lumeport {

namespace {

// The schedule's columns, read by scheduleAt() and written by scheduleValues() in this order.
constexpr const char* kScheduleColumns =
    "c.due_at, c.stability, c.difficulty, c.elapsed_days, c.scheduled_days, c.learning_step, "
    "c.reps, c.lapses, c.state, c.last_review_at";
// Must equal the number of names in kScheduleColumns. selectCards uses it to find where the
// sentence columns start.
constexpr int kScheduleColumnCount = 10;

SchedulerCard scheduleAt(const SqlQuery& row, int first) {
    SchedulerCard card;
    card.due = instantOf(row.integer(first));
    card.stability = row.real(first + 1);
    card.difficulty = row.real(first + 2);
    card.elapsedDays = int(row.integer(first + 3));
    card.scheduledDays = int(row.integer(first + 4));
    card.learningStep = int(row.integer(first + 5));
    card.reps = int(row.integer(first + 6));
    card.lapses = int(row.integer(first + 7));
    card.state = CardState(row.integer(first + 8));
    // A NULL last review, as on a card never graded, leaves lastReview at its default.
    if (!row.isNull(first + 9)) card.lastReview = instantOf(row.integer(first + 9));
    return card;
}

// Binds values in kScheduleColumns order. ensureCard binds them as ?3..?12 and storeReview as
// ?2..?11.
std::vector<SqlValue> scheduleValues(const SchedulerCard& card) {
    return {millisecondsOf(card.due),
            card.stability,
            card.difficulty,
            qint64(card.elapsedDays),
            qint64(card.scheduledDays),
            qint64(card.learningStep),
            qint64(card.reps),
            qint64(card.lapses),
            qint64(card.state),
            card.lastReview ? SqlValue(millisecondsOf(*card.lastReview)) : SqlValue(nullptr)};
}

// Five values, in the order of the reviews table's `_before`/`_after` columns and of reviewsOf's
// snapshotAt.
std::vector<SqlValue> snapshotValues(const SchedulerCard& card) {
    return {qint64(card.state), card.stability, card.difficulty, qint64(card.scheduledDays),
            millisecondsOf(card.due)};
}

// Appends `tail` to a copy of `head`. Nested calls build the longer parameter lists.
std::vector<SqlValue> joined(std::vector<SqlValue> head, const std::vector<SqlValue>& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// Reads seven columns: course, lesson, sentence number, English, Chinese, start and end in
// milliseconds.
StudySentence sentenceAt(const SqlQuery& row, int first) {
    return {row.text(first),
            int(row.integer(first + 1)),
            int(row.integer(first + 2)),
            row.text(first + 3),
            row.text(first + 4),
            std::chrono::milliseconds{row.integer(first + 5)},
            std::chrono::milliseconds{row.integer(first + 6)}};
}

// Column 1 is 1 for a word card. A word card's sentence is the one from its latest meeting, and a
// word with no meeting gets NULL sentence columns. The trailing space lets the caller's WHERE
// clause follow directly.
const QByteArray kCardQuery =
    QByteArray("SELECT c.id, c.word_id IS NOT NULL, ") + kScheduleColumns +
    ", s.course, s.lesson, s.sentence, s.english, s.chinese, s.start_ms, s.end_ms"
    ", w.headword, w.pronunciation, w.meaning"
    " FROM cards c LEFT JOIN words w ON w.id = c.word_id"
    " LEFT JOIN sentences s ON s.id = coalesce(c.sentence_id,"
    " (SELECT m.sentence_id FROM meetings m WHERE m.word_id = c.word_id"
    "  ORDER BY m.met_at DESC, m.id DESC LIMIT 1)) ";

} // namespace

std::vector<StudyCard> selectCards(SqlDatabase& db, const QByteArray& tail,
                                   const std::vector<SqlValue>& values) {
    // Column 0 is the id and column 1 the kind. Columns 2..11 are the schedule, so the sentence
    // starts at 12 and the word at 19.
    constexpr int kSentence = 2 + kScheduleColumnCount;
    constexpr int kWord = kSentence + 7;
    std::vector<StudyCard> cards;
    SqlQuery row(db, (kCardQuery + tail).constData(), values);
    while (row.next()) {
        StudyCard card;
        card.id = row.integer(0);
        card.kind = row.integer(1) ? CardKind::Word : CardKind::Sentence;
        card.schedule = scheduleAt(row, 2);
        card.sentence = sentenceAt(row, kSentence);
        card.word = {row.text(kWord), row.text(kWord + 1), row.text(kWord + 2)};
        cards.push_back(std::move(card));
    }
    return cards;
}

// Returns nothing for an unknown card id and for a card made inactive by a retirement or by
// removal from the notebook.
std::optional<SchedulerCard> activeSchedule(SqlDatabase& db, CardId card) {
    SqlQuery row(db,
                 (QByteArray("SELECT ") + kScheduleColumns +
                  " FROM cards c WHERE c.id = ?1 AND c.active = 1")
                     .constData(),
                 {card});
    if (!row.next()) return std::nullopt;
    return scheduleAt(row, 0);
}

// Upserts on place plus English hash. The same sentence keeps its id while its Chinese and times
// are refreshed, and different English at the same place gets a new row.
std::optional<qint64> storeSentence(SqlDatabase& db, const StudySentence& s) {
    SqlQuery row(db,
                 "INSERT INTO sentences (course, lesson, sentence, english_hash, english, chinese,"
                 " start_ms, end_ms) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)"
                 " ON CONFLICT (course, lesson, sentence, english_hash) DO UPDATE SET"
                 " english = excluded.english, chinese = excluded.chinese,"
                 " start_ms = excluded.start_ms, end_ms = excluded.end_ms RETURNING id",
                 {s.course, qint64(s.lesson), qint64(s.sentence), englishHash(s.english), s.english,
                  s.chinese, qint64(s.start.count()), qint64(s.end.count())});
    if (!row.next()) return std::nullopt;
    return row.integer(0);
}

// The owner decides the unique column the conflict is checked on. An existing card is only
// reactivated, with its schedule kept. A new card takes newCard(now): ?1 is the owner row, ?2
// created_at, and ?3..?12 the schedule.
std::optional<CardId> ensureCard(SqlDatabase& db, CardOwner owner, qint64 ownerRow, Instant now) {
    const QByteArray column = owner == CardOwner::Sentence ? "sentence_id" : "word_id";
    const QByteArray sql =
        "INSERT INTO cards (" + column +
        ", created_at, due_at, stability, difficulty, elapsed_days, scheduled_days,"
        " learning_step, reps, lapses, state, last_review_at)"
        " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12)"
        " ON CONFLICT (" +
        column + ") DO UPDATE SET active = 1 RETURNING id";
    SqlQuery row(db, sql.constData(),
                 joined({ownerRow, millisecondsOf(now)}, scheduleValues(newCard(now))));
    if (!row.next()) return std::nullopt;
    return row.integer(0);
}

// Expects `after.lastReview` to hold a value, since it becomes reviewed_at. The card is updated
// first, and the log row is written only when that succeeds. Log parameters are card, rating, time
// and elapsed days, then the before snapshot as ?5..?9 and the after snapshot as ?10..?14.
bool storeReview(SqlDatabase& db, CardId card, Rating rating, const SchedulerCard& before,
                 const SchedulerCard& after) {
    SqlQuery update(db,
                    "UPDATE cards SET (due_at, stability, difficulty, elapsed_days, scheduled_days,"
                    " learning_step, reps, lapses, state, last_review_at) ="
                    " (?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11) WHERE id = ?1",
                    joined({card}, scheduleValues(after)));
    if (!update.run()) return false;
    SqlQuery log(db,
                 "INSERT INTO reviews (card_id, rating, reviewed_at, elapsed_days,"
                 " state_before, stability_before, difficulty_before, scheduled_days_before,"
                 " due_before, state_after, stability_after, difficulty_after,"
                 " scheduled_days_after, due_after)"
                 " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14)",
                 joined(joined({card, qint64(rating), millisecondsOf(*after.lastReview),
                                qint64(after.elapsedDays)},
                               snapshotValues(before)),
                        snapshotValues(after)));
    return log.run();
}

} // namespace lumeport
