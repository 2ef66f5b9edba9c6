// The review tab over a year of daily study (10,000 sentence cards, 50,000 reviews, 5,000
// notebook words): what the learner waits for when the tab is shown or a grade changes it. The
// review page reads the day's counts, the year of reviews and the forecast and paints the
// calendar and the bars; the notebook page reads every word with its meetings into the list.

#include "DueForecastChart.h"
#include "FilledStudyRecord.h"
#include "Program.h"
#include "ReviewHeatMap.h"
#include "ReviewSection.h"
#include "ReviewView.h"
#include "StudySession.h"
#include "ViewMode.h"
#include "ViewSwitcher.h"
#include "support/BenchProgram.h"

#include <QApplication>
#include <benchmark/benchmark.h>

using namespace lumeport;

namespace {

const Instant kNow{std::chrono::sys_days{std::chrono::year{2025} / 3 / 14} + std::chrono::hours{8}};

// The program with the filled record open and the review tab shown on `section`.
std::unique_ptr<BenchProgram> ReviewTabOver(ReviewView::Section section, benchmark::State& state) {
    auto bench = std::make_unique<BenchProgram>(GeneratedScript(40, 8), QByteArray{},
                                                BenchProgram::Started::Later);
    const QString failure = FillStudyRecord(bench->dir(), kNow);
    if (!failure.isEmpty()) state.SkipWithError(failure.toUtf8().constData());
    bench->start();
    QApplication::processEvents(); // the record opens once the window is up
    bench->program().study().SetClock([] { return kNow; });
    bench->program().switcher().SelectView(ViewMode::Review);
    bench->program().review().ShowSection(section);
    QApplication::processEvents();
    return bench;
}

void ReviewPage(benchmark::State& state) {
    const auto bench = ReviewTabOver(ReviewView::Section::Review, state);
    ReviewView& review = bench->program().review();
    for (auto _ : state) {
        review.Refresh();
        benchmark::DoNotOptimize(review.reviewSection().heatMap()->grab());
        benchmark::DoNotOptimize(review.reviewSection().forecast()->grab());
    }
}
BENCHMARK(ReviewPage)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();

void NotebookPage(benchmark::State& state) {
    const auto bench = ReviewTabOver(ReviewView::Section::Notebook, state);
    ReviewView& review = bench->program().review();
    for (auto _ : state) {
        review.Refresh();
        QApplication::processEvents(); // the list lays out and paints its rows
    }
}
BENCHMARK(NotebookPage)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();

} // namespace
