// lumeport-course due as a script reads it: one JSON line per card due at the time asked, the
// longest overdue first; exit 0 also when nothing is due, exit 2 when the record cannot be read.
#include "StudyRecord.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace lumeport {
namespace {

using std::chrono::minutes;

const Instant kStart{std::chrono::sys_days{std::chrono::year{2025} / 3 / 14} +
                     std::chrono::hours{8}};

StudySentence sentence(int n) {
    return {QStringLiteral("Films"),           1,  n, QStringLiteral("Line %1.").arg(n),
            QStringLiteral("第%1句。").arg(n), {}, {}};
}

struct ToolRun {
    int exitCode = -1;
    QList<QByteArray> lines;
    QString errors;
};

ToolRun due(const QStringList& arguments) {
    QProcess tool;
    tool.start(QStringLiteral(LUMEPORT_COURSE_TOOL), QStringList{"due"} + arguments);
    tool.waitForFinished(30000);
    ToolRun run{tool.exitCode(), tool.readAllStandardOutput().split('\n'),
                QString::fromUtf8(tool.readAllStandardError())};
    run.lines.removeAll(QByteArray());
    return run;
}

QJsonObject objectOf(const QByteArray& line) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(line, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << line.toStdString();
    return document.object();
}

class DueVerb : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString programDir() const { return dir.path(); }
    QTemporaryDir dir;
};

TEST_F(DueVerb, PrintsTheCardsDueAtTheTimeAsked) {
    SchedulerCard first;
    {
        StudyRecord record(programDir());
        first = *record.gradeSentence(sentence(3), Rating::Again, kStart);    // due 08:01
        ASSERT_TRUE(record.gradeSentence(sentence(5), Rating::Good, kStart)); // 08:10
        ASSERT_TRUE(record.meetWord({"run", "rʌn", "跑"}, sentence(7), kStart + minutes{2}));
        ASSERT_TRUE(record.gradeSentence(sentence(8), Rating::Easy, kStart)); // days away
    }
    const struct {
        const char* at;
        std::vector<const char*> kinds;
    } cases[] = {
        {"2025-03-14T07:59:00Z", {}},
        {"2025-03-14T08:05:00Z", {"sentence", "word"}},
        {"2025-03-14T16:15:00+08:00", {"sentence", "word", "sentence"}},
        {"2026-03-14T08:00:00Z", {"sentence", "word", "sentence", "sentence"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.at);
        const ToolRun run = due({programDir(), "--at", c.at});
        EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
        ASSERT_EQ(run.lines.size(), qsizetype(c.kinds.size()));
        for (std::size_t i = 0; i < c.kinds.size(); ++i)
            EXPECT_EQ(objectOf(run.lines[qsizetype(i)])["kind"].toString(), c.kinds[i]);
    }

    const ToolRun run = due({"--at", "2025-03-14T08:05:00Z", programDir()});
    ASSERT_EQ(run.lines.size(), 2);
    const QJsonObject sentenceLine = objectOf(run.lines[0]);
    EXPECT_EQ(sentenceLine.keys(), (QStringList{"course", "difficulty", "due", "kind", "lesson",
                                                "reviews", "sentence", "stability"}));
    EXPECT_EQ(sentenceLine["course"].toString(), "Films");
    EXPECT_EQ(sentenceLine["lesson"].toInt(), 1);
    EXPECT_EQ(sentenceLine["sentence"].toInt(), 3);
    EXPECT_EQ(sentenceLine["due"].toString(), "2025-03-14T08:01:00.000Z");
    EXPECT_EQ(sentenceLine["stability"].toDouble(), first.stability);
    EXPECT_EQ(sentenceLine["difficulty"].toDouble(), first.difficulty);
    EXPECT_EQ(sentenceLine["reviews"].toInt(), 1);
    const QJsonObject wordLine = objectOf(run.lines[1]);
    EXPECT_EQ(wordLine["word"].toString(), "run");
    EXPECT_FALSE(wordLine.contains("sentence"));
    EXPECT_EQ(wordLine["course"].toString(), "Films");
    EXPECT_EQ(wordLine["reviews"].toInt(), 0);
}

TEST_F(DueVerb, AProgramDirWithoutARecordHasNothingDue) {
    const ToolRun run = due({programDir(), "--at", "2025-03-14T08:05:00Z"});
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_TRUE(run.lines.isEmpty());
    EXPECT_TRUE(QDir(programDir()).isEmpty());
}

TEST_F(DueVerb, RefusesWhatItCannotReadWithExit2) {
    ASSERT_TRUE(QDir(programDir()).mkdir("SETTING"));
    QFile damaged(programDir() + "/SETTING/study.db");
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("notes, not a study record");
    damaged.close();

    const ToolRun unreadable = due({programDir()});
    EXPECT_EQ(unreadable.exitCode, 2);
    EXPECT_TRUE(unreadable.errors.contains("study.db")) << unreadable.errors.toStdString();
    EXPECT_EQ(QDir(programDir() + "/SETTING").entryList(QDir::Files),
              QStringList{"study.db"}); // left where it was, for the program to deal with

    EXPECT_EQ(due({programDir(), "--at", "next Tuesday"}).exitCode, 2);
    EXPECT_EQ(due({programDir(), "--at"}).exitCode, 2);
    EXPECT_EQ(due({programDir() + "/missing"}).exitCode, 2);
}

} // namespace
} // namespace lumeport
