#include "CourseCheck.h"
#include "Dictionary.h"
#include "DocumentText.h"
#include "ScriptJson.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

using namespace lumeport;

namespace {

TEST(ScriptJson, OneObjectPerSentenceInTheFixedOrder) {
    const SentenceTable table =
        SentenceTable::FromScriptText("*^Hello^,^ ^Tom^.^#你好#1.5#3.25#say \"hi\"\r\n#####*");
    EXPECT_EQ(SentenceJsonLine(1, table[1]).toStdString(),
              "{\"n\":1,\"english_field\":\"^Hello^,^ ^Tom^.^\",\"tokens\":[\"Hello\",\",\","
              "\" \",\"Tom\",\".\"],\"english\":\"Hello, Tom.\",\"chinese\":\"你好\","
              "\"start\":\"1.5\",\"end\":\"3.25\",\"note\":\"say \\\"hi\\\"\\r\\n\"}\n");
}

// A broken UTF-16 file may hold half a surrogate pair, which UTF-8 cannot carry.
TEST(ScriptJson, AHalfSurrogatePairIsEscapedAndAWholeOneKept) {
    const QString text =
        QString(QChar(0xD83D)) + "a" + QString::fromUtf8("\xF0\x9F\x98\x80") + QChar(0xDE00);
    EXPECT_EQ(JsonString(text).toStdString(), "\"\\ud83da\xF0\x9F\x98\x80\\ude00\"");
}

TEST(ScriptJson, ALookupAsOneLineWithHowItWasFound) {
    Dictionary d;
    d.SetText("$make[meik]v. 做\r\n$");
    EXPECT_EQ(LookupJsonLine(d.LookUp("making")).toStdString(),
              "{\"headword\":\"make\",\"pron\":\"meik\",\"chinese\":\"v. 做\\r\\n\","
              "\"how\":\"rule\",\"candidates\":[\"mak\",\"make\"]}\n");
    EXPECT_EQ(LookupJsonLine(d.LookUp("Make")).toStdString(),
              "{\"headword\":\"make\",\"pron\":\"meik\",\"chinese\":\"v. 做\\r\\n\","
              "\"how\":\"exact\",\"candidates\":[]}\n");
    EXPECT_EQ(LookupJsonLine(d.LookUp("xyz")).toStdString(),
              "{\"headword\":\"xyz\",\"pron\":\"\",\"chinese\":\"<没找到!>\","
              "\"how\":\"none\",\"candidates\":[]}\n");
}

QStringList lines(const std::vector<CourseProblem>& problems) {
    QStringList out;
    for (const CourseProblem& p : problems)
        out << p.line();
    return out;
}

TEST(CourseCheck, ReportsEveryFaultOfAScript) {
    const struct {
        const char* script;
        QStringList problems;
    } cases[] = {
        {"*^A^#甲#1#2######*^B^#乙#2#3######*", {}},
        {"", {"x.dat: holds no sentences"}},
        {"*^A^#甲#1#2######", {"x.dat: holds no sentences"}},
        {"*^A^#甲#1#2######*^B^#乙#2#3", {"x.dat: the script does not begin and end with \"*\""}},
        {"*^A^#甲#1#2*",
         {"x.dat: record has 3 \"#\", needs at least 5 (sentence 1)",
          "x.dat: end time \"\" is not a number (sentence 1)"}},
        {"*A#甲#1#2######*", {"x.dat: English field is not enclosed in \"^\" marks (sentence 1)"}},
        {"*^A^#甲#x#2######*", {"x.dat: start time \"x\" is not a number (sentence 1)"}},
        {"*^A^#甲#3#2######*", {"x.dat: starts at 3 after it ends at 2 (sentence 1)"}},
        {"*^A^#甲#5#6######*^B^#乙#4#7######*",
         {"x.dat: starts at 4, before the sentence ahead of it (sentence 2)"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(lines(CheckScriptText("x.dat", QString::fromUtf8(c.script))), c.problems)
            << c.script;
}

class ProgramDirCheck : public testing::Test {
protected:
    void write(const QString& relative, const QByteArray& bytes) {
        const QString path = dir_.filePath(relative);
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QStringList check() { return lines(CheckProgramDir(dir_.path())); }
    QTemporaryDir dir_;
};

TEST_F(ProgramDirCheck, NamesTheMissingAndBrokenFiles) {
    EXPECT_EQ(check(), QStringList{"SETTING/BookList/Wandervale.dat: missing"});

    write("SETTING/BookList/Wandervale.dat", "^One^Two^Three^");
    write("Book/Wandervale/1.dat", "*^A^#甲#1#2######*");
    write("Book/Wandervale/2.dat", QByteArray("{\\rtf1{{{{\\'") + QByteArray(300000, '{'));
    write("Sound/Wandervale/1.wmv", "media");
    write("Sound/Wandervale/2.wmv", "media");
    EXPECT_EQ(check(), (QStringList{"Book/Wandervale/2.dat: holds no sentences",
                                    "Book/Wandervale/3.dat: missing"}));
}

TEST_F(ProgramDirCheck, MediaIsLookedForByEachCoursesRule) {
    write("Book/Ostermoor/7.dat", "*^A^#甲#100#101######*");
    write("Book/Ostermoor/3.dat", "*^A^#甲#10#11######*");
    write("Book/Ostermoor/190.dat", "*^A^#甲#10#11######*");
    write("Book/Tessaline 1/2.dat", "*^A^#甲#1#2######*");
    write("Sound/Tessaline 1/2.avi", "media");
    write("Book/Brightwell/1.dat", "*^A^#甲#1#2######*");
    write("Book/Brightwell/notes.txt", "not a lesson");
    EXPECT_EQ(check(), (QStringList{
                           "SETTING/BookList/Wandervale.dat: missing",
                           "Sound/Brightwell/1.mp3: missing; played by lesson 1 of Brightwell",
                           "Book/Ostermoor/190.dat: lesson 190 lies in no track of the course",
                           "Sound/Ostermoor/1.mp3: missing; played by lessons 3, 7 of Ostermoor",
                       }));
}

TEST_F(ProgramDirCheck, EveryCourseIsCheckedWithAsManyLessonsAsItsCatalogue) {
    QByteArray titles = "^";
    for (int n = 1; n <= 100; ++n)
        titles += "Lesson^";
    write("SETTING/BookList/Wandervale.dat", titles);
    for (int n = 1; n <= 100; ++n) {
        write(QString("Book/Wandervale/%1.dat").arg(n), "*^A^#甲#1#2######*");
        write(QString("Sound/Wandervale/%1.wmv").arg(n), "media");
    }
    write("SETTING/BookList/Films.dat", "^One^Two^Three^");
    write("Book/Films/1.dat", "*^A^#甲#1#2######*");
    write("Sound/Films/1.MKV", "media"); // found by its extension, whatever its letter case
    write("Book/Films/2.dat", "*^A^#甲#1#2######*");
    EXPECT_EQ(check(), (QStringList{
                           "Book/Films/3.dat: missing",
                           "Sound/Films/1.mkv: warning: found as Sound/Films/1.MKV; the names "
                           "differ in letter case",
                           "Sound/Films/2.mp3: missing; played by lesson 2 of Films",
                       }));
}

TEST_F(ProgramDirCheck, NamesInAnotherLetterCaseAreWarnedOfButWork) {
    write("setting/BookList/WANDERVALE.dat", "^One^Two^");
    write("Book/wandervale/1.DAT", "*^A^#甲#1#2######*");
    write("Book/wandervale/2.dat", "*^B^#乙#1#2######*");
    write("sound/Wandervale/1.WMV", "media");
    write("sound/Wandervale/2.wmv", "media");
    const std::vector<CourseProblem> found = CheckProgramDir(dir_.path());
    EXPECT_EQ(lines(found),
              (QStringList{
                  "SETTING/BookList/Wandervale.dat: warning: found as "
                  "setting/BookList/WANDERVALE.dat; the names differ in letter case",
                  "Book/Wandervale/1.dat: warning: found as Book/wandervale/1.DAT; the names "
                  "differ in letter case",
                  "Book/Wandervale/2.dat: warning: found as Book/wandervale/2.dat; the names "
                  "differ in letter case",
                  "Sound/Wandervale/1.wmv: warning: found as sound/Wandervale/1.WMV; the names "
                  "differ in letter case",
                  "Sound/Wandervale/2.wmv: warning: found as sound/Wandervale/2.wmv; the names "
                  "differ in letter case",
              }));
    EXPECT_TRUE(std::all_of(found.begin(), found.end(), [](auto& p) { return p.warning; }));
}

TEST_F(ProgramDirCheck, WordsTheDictionaryCannotReachAreWarnedOf) {
    write("SETTING/BookList/Wandervale.dat", "^One^");
    write("Book/Wandervale/1.dat", "*^Making^ ^quarks^,^ ^quarks^!^#造夸克#1#2######*");
    write("Sound/Wandervale/1.wmv", "media");
    write("lib.dll", "$make[meik]v. 做\r\n$");
    EXPECT_EQ(check(), QStringList{"Book/Wandervale/1.dat: warning: the dictionary has no entry "
                                   "for \"quarks\" (sentence 1)"});
}

// Every lesson of the course we ship has its script and its media, and every word its entry.
TEST_F(ProgramDirCheck, TheSampleCourseIsComplete) {
    EXPECT_EQ(lines(CheckProgramDir(QStringLiteral(LUMEPORT_DATA_DIR))), QStringList{});
}

} // namespace
