// The study record at the size a year of daily study gives: 10,000 sentence cards with 50,000
// reviews, 5,000 notebook words met twice each. Opening it (with its quick check) is part of the
// program's start; the notebook's headwords mark a lesson's words; one grade is one transaction
// on disk.

#include "SqlDatabase.h"
#include "StudyRecord.h"

#include <QTemporaryDir>
#include <QTimeZone>
#include <benchmark/benchmark.h>
#include <cstring>

using namespace lumeport;

namespace {

const Instant kNow{std::chrono::sys_days{std::chrono::year{2025} / 3 / 14} + std::chrono::hours{8}};
const QTimeZone kZone(QByteArrayLiteral("Asia/Shanghai"));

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

class StudyRecordFixture : public benchmark::Fixture {
public:
    void SetUp(benchmark::State& state) override {
        if (dir) return;
        dir = std::make_unique<QTemporaryDir>();
        { const StudyRecord made(dir->path()); }
        const std::unique_ptr<SqlDatabase> db = SqlDatabase::open(
            dir->path() + "/SETTING/study.db", SqlDatabase::Mode::ReadWrite, nullptr);
        const qint64 now = kNow.time_since_epoch().count();
        bool filled = db && db->exec("BEGIN");
        for (const char* statement : kFill)
            filled = filled && SqlQuery(*db, statement,
                                        std::strstr(statement, "?1") ? std::vector<SqlValue>{now}
                                                                     : std::vector<SqlValue>{})
                                   .run();
        if (!filled || !db->exec("COMMIT"))
            state.SkipWithError(
                ("cannot fill the record: " + db->lastFailure().message).toUtf8().constData());
    }

    static std::unique_ptr<QTemporaryDir> dir;
};

std::unique_ptr<QTemporaryDir> StudyRecordFixture::dir;

BENCHMARK_F(StudyRecordFixture, OpenRecord)(benchmark::State& state) {
    for (auto _ : state) {
        const StudyRecord record(dir->path());
        if (!record.available()) state.SkipWithError("unavailable");
    }
}

BENCHMARK_F(StudyRecordFixture, GradeSentence)(benchmark::State& state) {
    StudyRecord record(dir->path());
    int n = 0;
    for (auto _ : state) {
        const StudySentence sentence{
            "Bench", 1, ++n % 500 + 1, "A sentence graded again.", "又一次。", {}, {}};
        if (!record.gradeSentence(sentence, Rating::Good, kNow + std::chrono::seconds{n}))
            state.SkipWithError("grade failed");
    }
}

BENCHMARK_F(StudyRecordFixture, NotebookHeadwords)(benchmark::State& state) {
    const StudyRecord record(dir->path());
    for (auto _ : state)
        benchmark::DoNotOptimize(record.notebookHeadwords());
}

BENCHMARK_F(StudyRecordFixture, DueCards)(benchmark::State& state) {
    const StudyRecord record(dir->path());
    for (auto _ : state)
        benchmark::DoNotOptimize(record.dueCards(kNow));
}

BENCHMARK_F(StudyRecordFixture, NextDueCard)(benchmark::State& state) {
    const StudyRecord record(dir->path());
    for (auto _ : state)
        benchmark::DoNotOptimize(record.dueCards(kNow, 1));
}

BENCHMARK_F(StudyRecordFixture, DueToday)(benchmark::State& state) {
    const StudyRecord record(dir->path());
    for (auto _ : state)
        benchmark::DoNotOptimize(record.dueToday(kNow, kZone));
}

BENCHMARK_F(StudyRecordFixture, ReviewsPerDayOfAYear)(benchmark::State& state) {
    const StudyRecord record(dir->path());
    for (auto _ : state)
        benchmark::DoNotOptimize(record.reviewsPerDay(kNow, kZone));
}

BENCHMARK_F(StudyRecordFixture, DueForecast)(benchmark::State& state) {
    const StudyRecord record(dir->path());
    for (auto _ : state)
        benchmark::DoNotOptimize(record.dueForecast(kNow, kZone));
}

BENCHMARK_F(StudyRecordFixture, Notebook)(benchmark::State& state) {
    const StudyRecord record(dir->path());
    for (auto _ : state)
        benchmark::DoNotOptimize(record.notebook());
}

} // namespace
