// Loading a lesson and moving from sentence to sentence with the real widgets (offscreen).

#include "CourseSelection.h"
#include "LessonLoading.h"
#include "SentenceTracker.h"
#include "support/BenchProgram.h"
#include "support/GeneratedDictionary.h"

#include <QCoreApplication>
#include <QStringEncoder>
#include <benchmark/benchmark.h>

using namespace lumeport;

namespace {

void BM_LoadLessonOf300Sentences(benchmark::State& state) {
    BenchProgram bench(GeneratedScript(300, 12));
    for (auto _ : state) {
        bench.program().loading().LoadLesson();
        state.PauseTiming();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadLessonOf300Sentences)->Unit(benchmark::kMillisecond);

// One sentence change with every display, for sentences of 40 tokens (20 words).
void BM_AdvanceSentence40Tokens(benchmark::State& state) {
    BenchProgram bench(GeneratedScript(300, 20));
    FormState& s = bench.form().state;
    for (auto _ : state) {
        if (s.CurrentSentence >= s.Sentences.SentenceCount()) s.CurrentSentence = 0;
        bench.program().tracker().AdvanceSentence();
    }
}
BENCHMARK(BM_AdvanceSentence40Tokens)->Unit(benchmark::kMicrosecond);

// From nothing to the first sentence playing: the window made from its design, start-up with
// its layout, and the load of a 300-sentence lesson; with no dictionary, and with one of 20 MB
// (GBK) to read and index; with the program's course alone, and beside a library of 50
// courses of 200 lessons each.
void BM_StartupToFirstSentence(benchmark::State& state) {
    const QString script = GeneratedScript(300, 12);
    EnsureApplication();
    QByteArray dictionary;
    if (state.range(0)) {
        QStringEncoder gbk("GB18030");
        dictionary = gbk.encode(GenerateDictionary(330000).text);
    }
    const bool library = state.range(1);
    state.SetLabel(QString("%1, %2")
                       .arg(state.range(0) ? "20 MB dictionary" : "no dictionary")
                       .arg(library ? "50 x 200 library" : "one course")
                       .toStdString());
    for (auto _ : state) {
        state.PauseTiming(); // writing the course's files is not part of starting up
        auto bench =
            std::make_unique<BenchProgram>(script, dictionary, BenchProgram::Started::Later);
        if (library) bench->addLibrary(50, 200);
        state.ResumeTiming();
        bench->start();
        benchmark::DoNotOptimize(bench->lessonPlayer().playing);
        state.PauseTiming();
        bench.reset(); // taking the window down is not part of starting up
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartupToFirstSentence)
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Unit(benchmark::kMillisecond);

// The course tree of a library of 50 courses of 200 lessons: every catalogue read, every node
// made and coloured, the current lesson selected.
void BM_CourseTreeOfALibrary(benchmark::State& state) {
    BenchProgram bench(GeneratedScript(10, 8), {}, BenchProgram::Started::Later);
    bench.addLibrary(50, 200);
    bench.start();
    for (auto _ : state)
        bench.program().courses().RefreshTree();
    state.counters["nodes"] = bench.form().TreeView1->nodeCount();
}
BENCHMARK(BM_CourseTreeOfALibrary)->Unit(benchmark::kMillisecond);

} // namespace
