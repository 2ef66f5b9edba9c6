#include "FilledStudyRecord.h"

#include "SqlDatabase.h"
#include "StudyRecord.h"

#include <cstring>
#include <memory>

namespace lumeport {

namespace {

// Rows written straight into the record's tables in one transaction: making them through
// grades, one transaction each, would take minutes. Due dates spread over the 60 days around
// now, reviews over the past year.
const char* const kFill[] = {
    R"sql(WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 10000)
INSERT INTO sentences (course, lesson, sentence, english_hash, english, chinese, start_ms, end_ms)
SELECT 'Course ' || (i % 50), i / 50 % 200 + 1, i, i,
       'Sentence ' || i || ' of a lesson the learner listened to.', '第' || i || '句。',
       i * 1000, i * 1000 + 900 FROM n)sql",
    R"sql(INSERT INTO cards (sentence_id, created_at, due_at, stability, difficulty, elapsed_days,
                   scheduled_days, learning_step, reps, lapses, state, last_review_at)
SELECT id, ?1, ?1 + (id * 7919 % 60 - 30) * 86400000, 12.5, 5.2, 4, 12, 0, 5, 0, 2, ?1
FROM sentences)sql",
    R"sql(INSERT INTO reviews (card_id, rating, reviewed_at, elapsed_days, state_before, stability_before,
                     difficulty_before, scheduled_days_before, due_before, state_after,
                     stability_after, difficulty_after, scheduled_days_after, due_after)
SELECT c.id, 3, ?1 - ((v.k * 73 + c.id) % 365) * 86400000, 4, 2, 10.0, 5.0, 10, ?1, 2, 12.5,
       5.2, 12, ?1 FROM cards c, (SELECT 1 AS k UNION ALL SELECT 2 UNION ALL SELECT 3 UNION ALL SELECT 4 UNION ALL SELECT 5) AS v)sql",
    R"sql(WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 5000)
INSERT INTO words (headword, pronunciation, meaning, added_at)
SELECT 'word' || i, 'wɜːd', '词' || i, ?1 - i * 60000 FROM n)sql",
    R"sql(INSERT INTO cards (word_id, created_at, due_at, stability, difficulty, elapsed_days,
                   scheduled_days, learning_step, reps, lapses, state, last_review_at)
SELECT id, ?1, ?1 + (id * 104729 % 60 - 30) * 86400000, 8.0, 6.0, 2, 8, 0, 3, 0, 2, ?1
FROM words)sql",
    R"sql(INSERT INTO meetings (word_id, sentence_id, met_at)
SELECT w.id, (w.id * v.k * 31) % 10000 + 1, ?1 - w.id * 60000 + v.k
FROM words w, (SELECT 1 AS k UNION ALL SELECT 2) AS v)sql",
};

} // namespace

QString FillStudyRecord(const QString& programDir, Instant now) {
    { const StudyRecord made(programDir); }
    const std::unique_ptr<SqlDatabase> db =
        SqlDatabase::open(programDir + "/SETTING/study.db", SqlDatabase::Mode::ReadWrite, nullptr);
    if (!db) return QStringLiteral("cannot open the record");
    const qint64 ms = now.time_since_epoch().count();
    bool filled = db->exec("BEGIN");
    for (const char* statement : kFill)
        filled = filled && SqlQuery(*db, statement,
                                    std::strstr(statement, "?1") ? std::vector<SqlValue>{ms}
                                                                 : std::vector<SqlValue>{})
                               .run();
    if (!filled || !db->exec("COMMIT")) return db->lastFailure().message;
    return {};
}

} // namespace lumeport
