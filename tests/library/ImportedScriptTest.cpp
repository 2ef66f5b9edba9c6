#include "ImportedScript.h"

#include "SentenceTable.h"

#include <gtest/gtest.h>

namespace lumeport {
namespace {

TEST(ImportedScript, WritesTimesAsScriptsDo) {
    const std::pair<double, const char*> cases[] = {
        {12.5, "12.5"},     {3, "3"},
        {83.125, "83.125"}, {0, "0"},
        {0.1 + 0.2, "0.3"}, {7.10, "7.1"},
        {59.999, "59.999"}, {3599.9996, "3600"},
        {0.0004, "0"},      {7200.05, "7200.05"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(ScriptTimeText(seconds), text) << seconds;
}

TEST(ImportedScript, WritesRecordsTheCourseScriptsUse) {
    const std::vector<ImportedSentence> sentences = {
        {1.5, 3.25, "Hello, Tom.", QStringLiteral(u"你好")},
        {4, 6.125, "", QStringLiteral(u"只有中文")},
        {7, 8, "5 * 3 # 2 ^ 1", "a#b*c^d"},
    };
    EXPECT_EQ(LessonScriptFromSentences(sentences),
              QStringLiteral(u"*^Hello^,^ ^Tom^.^#你好#1.5#3.25######"
                             u"*^#只有中文#4#6.125######"
                             u"*^5^ ^＊^ ^3^ ^＃^ ^2^ ^＾^ ^1^#a＃b＊c＾d#7#8######*"));
    EXPECT_EQ(LessonScriptFromSentences({}), "*");
}

// What the import writes is read by the lesson loader as the course's own scripts are.
TEST(ImportedScript, ReadsBackThroughTheSentenceTable) {
    const std::vector<ImportedSentence> sentences = {
        {0.5, 2, "It's a well-known fact.", QStringLiteral(u"众所周知。")},
        {2, 3.75, "", QStringLiteral(u"只有中文")},
        {3.75, 5.001, "Rock'n'roll -- 1999!", ""},
    };
    const SentenceTable table = SentenceTable::FromScriptText(LessonScriptFromSentences(sentences));
    ASSERT_EQ(table.SentenceCount(), 3);
    for (int i = 1; i <= 3; ++i) {
        const ImportedSentence& s = sentences[size_t(i - 1)];
        SCOPED_TRACE(i);
        EXPECT_EQ(table[i].EnglishText, s.english);
        EXPECT_EQ(table[i].ChineseText, s.chinese);
        EXPECT_EQ(SecondsFromTimeText(table[i].StartTime), s.start);
        EXPECT_EQ(SecondsFromTimeText(table[i].EndTime), s.end);
        EXPECT_EQ(table[i].NoteText, "");
    }
    EXPECT_EQ(table[1].EnglishField, "^It's^ ^a^ ^well-known^ ^fact^.^");
    EXPECT_EQ(table[2].EnglishField, "^");
}

} // namespace
} // namespace lumeport
