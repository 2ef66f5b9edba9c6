// Importing a lesson of the learner's own media and subtitles: what lands in the ProgramDir,
// and that a refused or failed import leaves the ProgramDir exactly as it was.

#include "LessonImport.h"

#include "CourseCatalogue.h"
#include "DocumentText.h"
#include "ImportJournal.h"
#include "SentenceTable.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace lumeport;

namespace {

const QByteArray Srt = "1\r\n00:00:01,000 --> 00:00:02,500\r\nHello, Tom!\r\n你好，汤姆！\r\n\r\n"
                       "2\r\n00:00:03,000 --> 00:00:04,000\r\nIt's well-known.\r\n众所周知。\r\n";

// Every file and folder below a directory, with the files' bytes.
QMap<QString, QByteArray> snapshot(const QString& root) {
    QMap<QString, QByteArray> all;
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

class LessonImportTest : public testing::Test {
protected:
    void SetUp() override {
        write(program_.filePath("SETTING/BookList/Wandervale.dat"), "^第1课：Hi^");
        write(outside_.filePath("film.mp4"), QByteArray(5000, 'v'));
        write(outside_.filePath("film.srt"), Srt);
    }
    static void write(const QString& path, const QByteArray& bytes) {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    ImportRequest request(const QString& course, const QString& media = "film.mp4",
                          const QString& subtitle = "film.srt") {
        return {
            program_.path(), course, outside_.filePath(media), {outside_.filePath(subtitle)}, {}};
    }
    QStringList titles(const QString& course) {
        return CatalogueTitles(
            readDocument(program_.filePath("SETTING/BookList/" + course + ".dat")).text);
    }
    QTemporaryDir program_, outside_;
};

TEST_F(LessonImportTest, ALessonLandsAtTheEndOfANewCourse) {
    const ImportOutcome first = ImportLesson(request("My Films"));
    ASSERT_EQ(first.status, ImportStatus::Imported) << first.error.toStdString();
    EXPECT_EQ(first.place, (LessonPlace{"My Films", 1}));
    EXPECT_EQ(first.sentences, 2);
    EXPECT_EQ(first.script, "Book/My Films/1.dat");
    EXPECT_EQ(first.media, "Sound/My Films/1.mp4");
    EXPECT_EQ(titles("My Films"), QStringList{"film"});

    const SentenceTable table =
        SentenceTable::FromScriptText(readDocument(program_.filePath(first.script)).text);
    ASSERT_EQ(table.SentenceCount(), 2);
    EXPECT_EQ(table[1].EnglishField, "^Hello^,^ ^Tom^!^");
    EXPECT_EQ(table[1].ChineseText, "你好，汤姆！");
    EXPECT_EQ(table[2].StartTime, "3");

    // The original stays where it was, as it was; the lesson's media holds the same bytes.
    QFile media(program_.filePath(first.media));
    ASSERT_TRUE(media.open(QIODevice::ReadOnly));
    EXPECT_EQ(media.readAll(), QByteArray(5000, 'v'));
    EXPECT_TRUE(QFile::exists(outside_.filePath("film.mp4")));

    ImportRequest second = request("My Films");
    second.title = "Part^2";
    const ImportOutcome next = ImportLesson(second);
    ASSERT_EQ(next.status, ImportStatus::Imported) << next.error.toStdString();
    EXPECT_EQ(next.place.lesson, 2);
    EXPECT_EQ(titles("My Films"), (QStringList{"film", "Part＾2"}));
    EXPECT_EQ(titles("Wandervale"), QStringList{"第1课：Hi"});
    EXPECT_FALSE(QFile::exists(ImportJournalPath(program_.path())));
    // The course named in another letter case is the same course, under its own name.
    const ImportOutcome third = ImportLesson(request("my films"));
    ASSERT_EQ(third.status, ImportStatus::Imported) << third.error.toStdString();
    EXPECT_EQ(third.place, (LessonPlace{"My Films", 3}));
    EXPECT_EQ(titles("My Films"), (QStringList{"film", "Part＾2", "film"}));
}

TEST_F(LessonImportTest, ARefusedImportLeavesTheProgramDirAsItWas) {
    write(outside_.filePath("film.wmv"), "v");
    write(outside_.filePath("film.xyz"), "v");
    write(outside_.filePath("empty.srt"), "1\n00:00:01,000 --> 00:00:02,000\n<i></i>\n");
    write(outside_.filePath("broken.srt"), "1\n00:00:01,000 --> 00:0x:02,000\nHi\n");
    write(program_.filePath("Book/Films/1.dat"), "*^Orphan^#孤#1#2######*"); // a learner's file
    write(program_.filePath("Sound/Clips/1.MP3"), "another lesson 1");
    const struct {
        ImportRequest request;
        ImportStatus status;
        const char* errorMentions;
    } cases[] = {
        {request("a/b"), ImportStatus::Failed, "a/b"},
        {request(".."), ImportStatus::Failed, ".."},
        {request("CON"), ImportStatus::Failed, "CON"},
        {request("Ostermoor"), ImportStatus::Failed, "shared tracks"},
        {request("Wandervale"), ImportStatus::Failed, "2.wmv"},
        {request("wandervale"), ImportStatus::Failed, "2.wmv"}, // that course in another case
        {request("Films"), ImportStatus::Failed, "Book/Films/1.dat"},
        {request("Clips"), ImportStatus::Failed, "Sound/Clips"},
        {request("New", "film.xyz"), ImportStatus::Failed, "film.xyz"},
        {request("New", "missing.mp4"), ImportStatus::Failed, "missing.mp4"},
        {request("New", "film.mp4", "missing.srt"), ImportStatus::Failed, "missing.srt"},
        {request("New", "film.mp4", "broken.srt"), ImportStatus::Failed, "broken.srt:2"},
        {request("New", "film.mp4", "empty.srt"), ImportStatus::NoUsableCue, "empty.srt"},
    };
    const auto before = snapshot(program_.path());
    for (const auto& c : cases) {
        const ImportOutcome outcome = ImportLesson(c.request);
        const std::string name = c.request.course.toStdString();
        EXPECT_EQ(outcome.status, c.status) << name;
        EXPECT_TRUE(outcome.error.contains(c.errorMentions))
            << name << ": " << outcome.error.toStdString();
        const auto after = snapshot(program_.path());
        EXPECT_EQ(after, before) << name;
    }
    // The program's own course takes a lesson that plays as its lessons do.
    EXPECT_EQ(ImportLesson(request("Wandervale", "film.wmv")).status, ImportStatus::Imported);
    EXPECT_TRUE(QFile::exists(program_.filePath("Sound/Wandervale/2.wmv")));
}

// A film on another disk cannot be linked: it is copied, and the learner may cancel the copy.
TEST_F(LessonImportTest, ACopyCancelledHalfwayLeavesNothingBehind) {
    QTemporaryDir otherDisk(QStringLiteral("/dev/shm/lumeport-XXXXXX"));
    struct stat here {
    }, there{};
    if (!otherDisk.isValid() || stat(program_.path().toLocal8Bit(), &here) != 0 ||
        stat(otherDisk.path().toLocal8Bit(), &there) != 0 || here.st_dev == there.st_dev)
        GTEST_SKIP() << "no second file system to copy from";
    write(otherDisk.filePath("film.mp4"), QByteArray(10 << 20, 'v'));
    ImportRequest r = request("Films");
    r.media = otherDisk.filePath("film.mp4");
    const auto before = snapshot(program_.path());
    int steps = 0;
    const ImportOutcome cancelled = ImportLesson(
        r, {{}, [&](qint64 done, qint64 total) { return ++steps < 2 && done < total; }});
    EXPECT_TRUE(cancelled.cancelled);
    EXPECT_EQ(cancelled.status, ImportStatus::Failed);
    const auto after = snapshot(program_.path());
    EXPECT_EQ(after, before);

    qint64 lastDone = 0;
    const ImportOutcome copied =
        ImportLesson(r, {{}, [&](qint64 done, qint64) { return (lastDone = done) >= 0; }});
    ASSERT_EQ(copied.status, ImportStatus::Imported) << copied.error.toStdString();
    EXPECT_EQ(lastDone, 10 << 20);
    EXPECT_EQ(QFileInfo(program_.filePath(copied.media)).size(), 10 << 20);
}

TEST_F(LessonImportTest, AnLrcsLastLineEndsAtTheMediasMeasuredLength) {
    write(outside_.filePath("talk.lrc"), "[ti:Small talk]\n[00:01.00]Hi there.\n[00:01.00]你好。\n"
                                         "[00:04.50]Bye now.\n");
    ImportRequest r = request("Talks", "film.mp4", "talk.lrc");
    const ImportOutcome outcome =
        ImportLesson(r, {[](const QString&) { return std::optional<double>(9.25); }, {}});
    ASSERT_EQ(outcome.status, ImportStatus::Imported) << outcome.error.toStdString();
    EXPECT_EQ(titles("Talks"), QStringList{"Small talk"});
    const SentenceTable table =
        SentenceTable::FromScriptText(readDocument(program_.filePath(outcome.script)).text);
    ASSERT_EQ(table.SentenceCount(), 2);
    EXPECT_EQ(table[1].ChineseText, "你好。");
    EXPECT_EQ(table[1].EndTime, "4.5");
    EXPECT_EQ(table[2].EndTime, "9.25");
}

} // namespace
