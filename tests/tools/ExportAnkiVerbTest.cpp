// lumeport-course export-anki on a study record: the sentences the learner graded, as their
// lesson says them now, and the notebook's words, with the form met in bold, land in the deck;
// a graded sentence the lesson no longer says is left out with a warning.
#include "ApkgReader.h"
#include "StudyRecord.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace lumeport {
namespace {

const Instant kNow{std::chrono::sys_days{std::chrono::year{2025} / 3 / 14} + std::chrono::hours{8}};

void writeText(const QString& path, const QString& text) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
}

StudySentence talk(int n, const QString& english) {
    return {"Talks", 1, n, english, {}, {}, {}};
}

TEST(ExportAnkiVerb, TheStudyRecordsSentencesAndWordsLandInTheDeck) {
    QTemporaryDir dir;
    const QString pd = dir.filePath("pd");
    writeText(pd + "/SETTING/BookList/Talks.dat", "^One^");
    writeText(pd + "/Book/Talks/1.dat", "*^Hi^#嗨#0.5#1.5######"
                                        "*^Big^ ^cities^.^#大城市。#2#2.8#a note#####"
                                        "*^Said^ ^again^.^#又说了。#3#4######*");
    writeText(pd + "/lib.dll", "$city[ˈsɪti]n. 城市\n");
    {
        StudyRecord record(pd);
        ASSERT_TRUE(record.gradeSentence(talk(2, "Big cities."), Rating::Again, kNow));
        // Graded before the line was changed in the script.
        ASSERT_TRUE(record.gradeSentence(talk(3, "Said once."), Rating::Again, kNow));
        ASSERT_TRUE(record.meetWord({"city", "ˈsɪti", "城市"}, talk(2, "Big cities."), kNow));
    }

    QProcess tool;
    const QString deck = dir.filePath("deck.apkg");
    tool.start(QStringLiteral(LUMEPORT_COURSE_TOOL), {"export-anki", pd, deck});
    ASSERT_TRUE(tool.waitForFinished(60000));
    const QString errors = QString::fromUtf8(tool.readAllStandardError());
    ASSERT_EQ(tool.exitCode(), 0) << errors.toStdString();
    EXPECT_EQ(tool.readAllStandardOutput(),
              "{\"sentences\":1,\"words\":1,\"clips\":0,\"file\":\"" + deck.toUtf8() + "\"}\n");
    EXPECT_TRUE(errors.contains("Said once.")) << errors.toStdString();

    const ApkgReader package(deck);
    ASSERT_TRUE(package.error().isEmpty()) << package.error().toStdString();
    QStringList fields;
    for (const ApkgNote& note : package.notes())
        fields << note.fields.join(" | ");
    fields.sort();
    EXPECT_EQ(fields, (QStringList{"Big cities. | 大城市。 |  | a note | Talks · 1 · 2",
                                   "city | ˈsɪti | 城市 | Big <b>cities</b>. | "}))
        << fields.join("\n").toStdString();
}

} // namespace
} // namespace lumeport
