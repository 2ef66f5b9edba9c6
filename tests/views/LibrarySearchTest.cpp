// The window's owner of the search index: the library-wide update runs on a worker thread and
// tells how far it is, a lesson imported while the program runs is found at once, and an index
// file that had to start again empty is filled again.

#include "LibrarySearch.h"

#include "LessonImport.h"
#include "support/ProgramFixture.h"

#include <QSignalSpy>
#include <QTest>

using namespace lumeport;

namespace {

constexpr int kLessons = 40;

// No window here: the fixture gives the application and a ProgramDir of the test's own.
class LibrarySearchTest : public ProgramFixture {
protected:
    void SetUp() override {
        QStringList titles;
        for (int n = 1; n <= kLessons; ++n) {
            titles << QString("Lesson %1").arg(n);
            writeText(QString("Book/Drills/%1.dat").arg(n),
                      QString("*^Drill^ ^%1^.^#练习%1。#1#2######*^Take^ ^it^ ^easy^.^#放松。#3#4"
                              "######*")
                          .arg(n));
        }
        writeText("SETTING/BookList/Drills.dat", "^" + titles.join("^") + "^");
    }
    // Runs an update to its end, with the events of the interface thread flowing meanwhile.
    void updateToTheEnd(LibrarySearch& search) {
        QSignalSpy ended(&search, &LibrarySearch::updateEnded);
        search.StartUpdate();
        QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 20000);
    }
    QString programDir() { return dir_.path(); }
};

TEST_F(LibrarySearchTest, TheUpdateRunsOnAWorkerAndTellsHowFarItIs) {
    LibrarySearch search(programDir());
    QSignalSpy progress(&search, &LibrarySearch::progress);
    QSignalSpy ended(&search, &LibrarySearch::updateEnded);
    QSignalSpy changed(&search, &LibrarySearch::indexChanged);
    search.StartUpdate();
    // Back at once, the update still under way: what it tells arrives through the event loop.
    EXPECT_TRUE(search.updating());
    EXPECT_EQ(progress.count(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 20000);
    EXPECT_FALSE(search.updating());
    ASSERT_GE(progress.count(), 1);
    int before = 0;
    for (const QList<QVariant>& told : progress) {
        EXPECT_GT(told[0].toInt(), before);
        EXPECT_EQ(told[1].toInt(), kLessons);
        before = told[0].toInt();
    }
    EXPECT_EQ(before, kLessons);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(search.Search("take it easy").total, kLessons);
    EXPECT_EQ(search.Search("drill 17").hits.at(0).lesson, (LessonPlace{"Drills", 17}));

    // Nothing changed on disk: the next update reads nothing and changes nothing.
    updateToTheEnd(search);
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(LibrarySearchTest, ALessonImportedWhileTheProgramRunsIsFoundAtOnce) {
    LibrarySearch search(programDir());
    updateToTheEnd(search);
    writeText("outside/film.mp3", "media");
    writeText("outside/film.srt", "1\n00:00:01,000 --> 00:00:02,500\nTake it easy, Tom!\n");
    const ImportOutcome imported = ImportLesson(
        {programDir(), "My Films", path("outside/film.mp3"), {path("outside/film.srt")}, "A film"},
        {[](const QString&) { return std::optional<double>(10); }, {}});
    ASSERT_EQ(imported.status, ImportStatus::Imported) << imported.error.toStdString();

    QSignalSpy changed(&search, &LibrarySearch::indexChanged);
    search.IndexLesson(imported.place);
    EXPECT_EQ(changed.count(), 1);
    const SearchResults results = search.Search("easy tom");
    ASSERT_EQ(results.total, 1);
    EXPECT_EQ(results.hits[0].lesson, (LessonPlace{"My Films", 1}));
    EXPECT_EQ(results.hits[0].english, "Take it easy, Tom!");
    EXPECT_EQ(results.hits[0].startTime, 1.0);
    EXPECT_FALSE(search.updating()); // found without going through the library again
}

TEST_F(LibrarySearchTest, AnIndexFileThatStartsAgainEmptyIsFilledAgain) {
    writeText("SETTING/search.db", "not an index at all, and longer than a header would be");
    LibrarySearch search(programDir());
    EXPECT_EQ(search.Search("take it easy").total, 0);
    EXPECT_TRUE(search.updating()); // the search found the file replaced and updates
    QSignalSpy ended(&search, &LibrarySearch::updateEnded);
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 20000);
    EXPECT_EQ(search.Search("take it easy").total, kLessons);
}

TEST_F(LibrarySearchTest, StoppingCancelsTheUpdateAndWaitsForIt) {
    LibrarySearch search(programDir());
    QSignalSpy ended(&search, &LibrarySearch::updateEnded);
    search.StartUpdate();
    search.Stop();
    EXPECT_FALSE(search.updating());
    QTest::qWait(50);
    EXPECT_EQ(ended.count(), 0); // a stopped update is told to nobody
    updateToTheEnd(search);      // and a new one can start
    EXPECT_EQ(search.Search("take it easy").total, kLessons);
}

} // namespace
