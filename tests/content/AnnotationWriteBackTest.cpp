#include "AnnotationWriteBack.h"

#include "DocumentText.h"
#include "support/FileSizeLimit.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lumeport;

namespace {

const QString Script = QStringLiteral("*^Hi^#嗨#1#2######*^Bye^#再见#3#4#old#tail#x*");

QByteArray contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(AnnotationWriteBack, SavesTheNoteAndKeepsOtherRecords) {
    QTemporaryDir dir;
    const QString path = dir.filePath("1.dat");
    QString text = Script;
    SentenceTable table = SentenceTable::FromScriptText(text);

    ASSERT_TRUE(WriteAnnotation(text, table, 1, "line one\r\nline two", path));
    const SentenceTable reread = SentenceTable::FromScriptText(readDocument(path).text);
    ASSERT_EQ(reread.SentenceCount(), 2);
    EXPECT_EQ(reread[1].NoteText, "line one\r\nline two");
    EXPECT_EQ(reread[2].Record, "^Bye^#再见#3#4#old#tail#x");
    EXPECT_EQ(table[1].NoteText, "line one\r\nline two");
}

TEST(AnnotationWriteBack, AFailedWriteLeavesTheFileAndKeepsTheNoteInMemory) {
    QTemporaryDir dir;
    const QString path = dir.filePath("1.dat");
    ASSERT_TRUE(writeDocument(path, Script));
    const QByteArray before = contents(path);

    QString text = Script;
    SentenceTable table = SentenceTable::FromScriptText(text);
    FileResult result;
    {
        const FileSizeLimit diskFull(64);
        result = WriteAnnotation(text, table, 1, "a note long enough to need more room", path);
    }
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.error.contains("1.dat")) << result.error.toStdString();
    EXPECT_EQ(contents(path), before);
    EXPECT_EQ(table[1].NoteText, "a note long enough to need more room");
    EXPECT_TRUE(text.contains("#a note long enough to need more room#####"));
}

TEST(AnnotationWriteBack, EveryCharacterOutsideTheNotedRecordStays) {
    // Hand-edited: a BOM and a blank line before the first record, and the last record left
    // without its closing "*".
    QTemporaryDir dir;
    const QString path = dir.filePath("1.dat");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("\xEF\xBB\xBF\r\n*^Hi^#\xE5\x97\xA8#1#2######*^Bye^#3#4#tail\r\n");
    file.close();
    QString text = readDocument(path).text;
    SentenceTable table = SentenceTable::FromScriptText(text);
    ASSERT_EQ(table.SentenceCount(), 1);

    ASSERT_TRUE(WriteAnnotation(text, table, 1, "noted", path));
    EXPECT_EQ(readDocument(path).text, "\r\n*^Hi^#嗨#1#2#noted#####*^Bye^#3#4#tail\r\n");
    EXPECT_EQ(text, readDocument(path).text);
}

} // namespace

namespace {

// Moving a sentence's times rewrites fields 3 and 4 of its record and nothing else: not its
// note, not its tail, not a character outside it.
TEST(AnnotationWriteBack, NewTimesChangeOnlyTheTimesOfTheirRecord) {
    const QString script =
        QStringLiteral("\r\n*^Hi^#嗨#1#2######*^Bye^#再见#3.25#4#note\r\n#tail#x*\r\n");
    const struct {
        int sentence;
        double start, end;
        const char* expected;
    } cases[] = {
        {2, 3.35, 4, "\r\n*^Hi^#嗨#1#2######*^Bye^#再见#3.35#4#note\r\n#tail#x*\r\n"},
        {1, 0.9, 2.1, "\r\n*^Hi^#嗨#0.9#2.1######*^Bye^#再见#3.25#4#note\r\n#tail#x*\r\n"},
        {2, 3.25, 4.125, "\r\n*^Hi^#嗨#1#2######*^Bye^#再见#3.25#4.125#note\r\n#tail#x*\r\n"},
    };
    for (const auto& c : cases) {
        QString text = script;
        SentenceTable table = SentenceTable::FromScriptText(text);
        ASSERT_TRUE(Retime(text, table, c.sentence, c.start, c.end));
        EXPECT_EQ(text, QString::fromUtf8(c.expected));
        EXPECT_EQ(table.ScriptText(), SentenceTable::FromScriptText(text).ScriptText());
    }
    QString text = QStringLiteral("*^No^#times#*");
    SentenceTable table = SentenceTable::FromScriptText(text);
    EXPECT_FALSE(Retime(text, table, 1, 1, 2)); // a record with no end-time field
    EXPECT_FALSE(Retime(text, table, 2, 1, 2));
    EXPECT_EQ(text, "*^No^#times#*");
}

} // namespace
