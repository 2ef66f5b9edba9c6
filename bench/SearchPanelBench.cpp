// What the search panel adds to a query: the same queries run through the search alone, through
// the panel (the search, the list of 500 hits filled, the total told), and through the panel
// drawn on screen. The library: 40,000 sentences, one in twenty saying each phrase looked for,
// so every query finds 2,000 sentences and shows the first 500.

#include "CoursePaths.h"
#include "LessonJump.h"
#include "LibrarySearch.h"
#include "SearchPanel.h"
#include "SearchPlaylist.h"
#include "SentenceEndPolicy.h"
#include "support/BenchProgram.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace lumeport;

namespace {

constexpr int kCourses = 20;
constexpr int kLessons = 50;
constexpr int kSentences = 40;
// Two phrases, each said by one sentence in twenty; the queries alternate between them.
const char* const kPhrases[] = {"take it easy", "see you later"};

void writeText(const QString& path, const QString& text) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write(text.toUtf8());
}

QString scriptOf(int lesson) {
    QString script = "*";
    for (int s = 0; s < kSentences; ++s) {
        const int n = lesson * kSentences + s;
        const QString saying = n % 20 == 3    ? "Take it easy, "
                               : n % 20 == 13 ? "See you later, "
                                              : "";
        script += QStringLiteral("^%1the learner repeats phrase %2 slowly.^#学习者慢慢重复第%2句。"
                                 "#%3#%4######*")
                      .arg(saying)
                      .arg(n)
                      .arg(s * 3)
                      .arg(s * 3 + 2);
    }
    return script;
}

// The library and its index, made once.
struct IndexedLibrary {
    QTemporaryDir dir;
    std::unique_ptr<LibrarySearch> search;

    IndexedLibrary() {
        EnsureApplication();
        for (int c = 1; c <= kCourses; ++c) {
            const QString course = QStringLiteral("Course %1").arg(c, 2, 10, QChar(u'0'));
            writeText(CataloguePath(dir.path(), course),
                      "^" + QStringLiteral("Lesson^").repeated(kLessons));
            for (int n = 1; n <= kLessons; ++n)
                writeText(LessonScriptPath(dir.path(), course, n), scriptOf(c * kLessons + n));
        }
        SearchIndex index(SearchIndex::pathIn(dir.path()));
        index.update(dir.path(), CourseLibrary::Read(dir.path()));
        search = std::make_unique<LibrarySearch>(dir.path());
    }
};

IndexedLibrary& library() {
    static IndexedLibrary indexed;
    return indexed;
}

// Sentence ends as usual; nothing plays in these benchmarks.
class NoPractice : public SentenceEndPolicy {
public:
    AtSentenceEnd SentenceEnded(Follow) override { return AtSentenceEnd::AsUsual; }
};

// The panel over the library, with the parts a click would reach, shown at a study view's size.
struct PanelOnScreen {
    NoPractice practice;
    BenchProgram program{GeneratedScript(10, 8)};
    LessonJump jump{program.form(), program.program().starter(), {}};
    SearchPlaylist playlist{practice, jump};
    SearchPanel panel{*library().search, playlist};

    PanelOnScreen() {
        panel.resize(900, 600);
        panel.show();
    }
};

void BM_QueryAlone(benchmark::State& state) {
    LibrarySearch& search = *library().search;
    int i = 0;
    for (auto _ : state) {
        const SearchResults results = search.Search(kPhrases[i++ % 2]);
        if (results.hits.size() != 500) state.SkipWithError("not 500 hits");
    }
}
BENCHMARK(BM_QueryAlone)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();

// The search, the list model filled with 500 hits, the list told and the total written.
void BM_QueryThroughThePanel(benchmark::State& state) {
    PanelOnScreen screen;
    int i = 0;
    for (auto _ : state) {
        screen.panel.searchBox()->setText(kPhrases[i++ % 2]);
        screen.panel.RunQuery();
    }
    if (screen.panel.results().hits.size() != 500) state.SkipWithError("not 500 hits");
}
BENCHMARK(BM_QueryThroughThePanel)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

// The same, and the panel drawn as the next frame would draw it.
void BM_QueryThroughThePanelDrawn(benchmark::State& state) {
    PanelOnScreen screen;
    int i = 0;
    for (auto _ : state) {
        screen.panel.searchBox()->setText(kPhrases[i++ % 2]);
        screen.panel.RunQuery();
        benchmark::DoNotOptimize(screen.panel.grab());
    }
}
BENCHMARK(BM_QueryThroughThePanelDrawn)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

} // namespace
