// The study record at the size a year of daily study gives: 10,000 sentence cards with 50,000
// reviews, 5,000 notebook words met twice each. Opening it (with its quick check) is part of the
// program's start; the notebook's headwords mark a lesson's words; one grade is one transaction
// on disk.

#include "FilledStudyRecord.h"
#include "StudyRecord.h"

#include <QTemporaryDir>
#include <QTimeZone>
#include <benchmark/benchmark.h>

using namespace lumeport;

namespace {

const Instant kNow{std::chrono::sys_days{std::chrono::year{2025} / 3 / 14} + std::chrono::hours{8}};
const QTimeZone kZone(QByteArrayLiteral("Asia/Shanghai"));

class StudyRecordFixture : public benchmark::Fixture {
public:
    void SetUp(benchmark::State& state) override {
        if (dir) return;
        dir = std::make_unique<QTemporaryDir>();
        const QString failure = FillStudyRecord(dir->path(), kNow);
        if (!failure.isEmpty())
            state.SkipWithError(("cannot fill the record: " + failure).toUtf8().constData());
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
