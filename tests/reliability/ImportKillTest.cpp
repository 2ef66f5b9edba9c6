// An import killed at any moment (the learner pulls the plug, the program is killed) leaves,
// once the next start or import has looked at the journal, either no trace of the lesson or
// the whole lesson: never a catalogue without its script, an orphan script or media file, or
// a half-copied film.

#include "ImportJournal.h"
#include "LessonImport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <chrono>
#include <csignal>
#include <gtest/gtest.h>
#include <random>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace lumeport {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::microseconds;

using Snapshot = QMap<QString, QByteArray>;

Snapshot snapshot(const QString& root) {
    Snapshot all;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (path.endsWith("SETTING/import.lock")) continue; // the imports' lock, of no lesson
        QFile file(path);
        all.insert(QDir(root).relativeFilePath(path),
                   it.fileInfo().isDir() || !file.open(QIODevice::ReadOnly) ? QByteArray("<dir>")
                                                                            : file.readAll());
    }
    return all;
}

void write(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The ProgramDir before the import: the program's course and a course of the learner's that
// gets its second lesson.
void makeProgramDir(const QString& dir) {
    write(dir + "/SETTING/BookList/Wandervale.dat", "^第1课：Hi^");
    write(dir + "/SETTING/BookList/Films.dat", "^First film^");
    write(dir + "/Book/Films/1.dat", "*^One^#一#1#2######*");
    write(dir + "/Sound/Films/1.mp4", "first film");
}

// Runs the import in a child and kills it after `delay`.
int importAndKill(const ImportRequest& request, microseconds delay) {
    const pid_t pid = fork();
    if (pid == 0) {
        ImportLesson(request);
        for (;;)
            pause();
    }
    std::this_thread::sleep_for(delay);
    ::kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    return status;
}

TEST(ImportKill, AKillAtAnyMomentLeavesNoTraceOrTheWholeLesson) {
    // The film lies on another disk when there is one, so it is copied rather than linked and
    // the kills also land inside the copy.
    QTemporaryDir source(QStringLiteral("/dev/shm/lumeport-XXXXXX"));
    QTemporaryDir fallback;
    const QString from = source.isValid() ? source.path() : fallback.path();
    write(from + "/film.mp4", QByteArray(8 << 20, 'f'));
    QByteArray srt;
    for (int i = 0; i < 400; ++i)
        srt += QString("%1\n00:%2:%3,000 --> 00:%2:%3,900\nLine %1 of the film.\n第%1句。\n\n")
                   .arg(i + 1)
                   .arg(i / 60, 2, 10, QChar('0'))
                   .arg(i % 60, 2, 10, QChar('0'))
                   .toUtf8();
    write(from + "/film.srt", srt);

    QTemporaryDir work;
    const QString dir = work.filePath("ProgramDir");
    makeProgramDir(dir);
    const Snapshot before = snapshot(dir);
    const ImportRequest request{dir, "Films", from + "/film.mp4", {from + "/film.srt"}, {}};
    ASSERT_EQ(ImportLesson(request).status, ImportStatus::Imported);
    const Snapshot whole = snapshot(dir);

    // The time a whole import takes here, so the kills spread over before, during and after.
    QDir(dir).removeRecursively();
    makeProgramDir(dir);
    const auto started = Clock::now();
    ASSERT_EQ(ImportLesson(request).status, ImportStatus::Imported);
    const auto took = std::chrono::duration_cast<microseconds>(Clock::now() - started);
    const double span = 1.5 * double(took.count()) + 3000; // and the child's start

    std::mt19937 random(20261213);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    int none = 0, all = 0;
    for (int round = 0; round < 120; ++round) {
        QDir(dir).removeRecursively();
        makeProgramDir(dir);
        const double u = uniform(random);
        const microseconds delay(static_cast<long>(span * u * u));
        const int status = importAndKill(request, delay);
        SCOPED_TRACE(testing::Message()
                     << "round " << round << ", killed after " << delay.count() << " us");
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        RecoverInterruptedImport(dir); // what the next start or import does first
        const Snapshot after = snapshot(dir);
        if (after == before)
            ++none;
        else if (after == whole)
            ++all;
        else
            FAIL() << "left: " << QStringList(after.keys()).join(", ").toStdString();
    }
    RecordProperty("no_trace", none);
    RecordProperty("whole_lesson", all);
    EXPECT_GT(none, 0);
    EXPECT_GT(all, 0);
}

} // namespace
} // namespace lumeport
