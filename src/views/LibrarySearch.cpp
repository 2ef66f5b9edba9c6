#include "LibrarySearch.h"

#include "CourseLibrary.h"

#include <QElapsedTimer>

namespace lumeport {

namespace {

// How often the worker tells how far it is; the last lesson is always told.
constexpr qint64 kProgressEveryMs = 50;

} // namespace

LibrarySearch::LibrarySearch(QString programDir)
    : programDir_(std::move(programDir)) {}

LibrarySearch::~LibrarySearch() {
    Stop();
}

void LibrarySearch::StartUpdate() {
    if (updating()) {
        updateAgain_ = true;
        cancel_ = true;
        return;
    }
    cancel_ = false;
    updateAgain_ = false;
    const int generation = ++generation_;
    worker_ = std::thread([this, generation, programDir = programDir_] {
        const CourseLibrary library = CourseLibrary::Read(programDir);
        SearchIndex index(SearchIndex::pathIn(programDir));
        index.takeResetNotice(); // a file replaced on opening is filled by this very update
        QElapsedTimer sinceReport;
        sinceReport.start();
        const auto report = [&](int done, int total) {
            if (done < total && sinceReport.elapsed() < kProgressEveryMs) return;
            sinceReport.restart();
            QMetaObject::invokeMethod(
                this, [this, done, total] { emit progress(done, total); }, Qt::QueuedConnection);
        };
        bool changed = false;
        for (int pass = 0; pass < 2; ++pass) {
            const UpdateSummary summary = index.update(programDir, library, {report, &cancel_});
            changed = changed || summary.lessonsRead > 0 || summary.lessonsRemoved > 0;
            // The index started again empty on the way: what was done before is gone.
            if (summary.cancelled || !summary.ok || !index.takeResetNotice()) break;
        }
        QMetaObject::invokeMethod(
            this, [this, generation, changed] { finishUpdate(generation, changed); },
            Qt::QueuedConnection);
    });
}

void LibrarySearch::finishUpdate(int generation, bool changed) {
    if (generation != generation_) return; // stopped, and told nobody
    if (worker_.joinable()) worker_.join();
    emit updateEnded();
    if (changed) emit indexChanged();
    if (updateAgain_) StartUpdate();
}

void LibrarySearch::Stop() {
    cancel_ = true;
    updateAgain_ = false;
    ++generation_;
    if (worker_.joinable()) worker_.join();
}

SearchIndex& LibrarySearch::index() {
    if (!index_) index_ = std::make_unique<SearchIndex>(SearchIndex::pathIn(programDir_));
    return *index_;
}

// The interface thread's connection found the file unusable and started it again empty.
void LibrarySearch::restartIfReset() {
    if (index_->takeResetNotice()) StartUpdate();
}

SearchResults LibrarySearch::Search(const QString& learnerText, int limit) {
    SearchResults results = index().search(learnerText, limit);
    restartIfReset();
    return results;
}

void LibrarySearch::IndexLesson(const LessonPlace& lesson) {
    index().indexLessonScript(programDir_, lesson);
    restartIfReset();
    emit indexChanged();
}

} // namespace lumeport
