// The learner's search over every sentence of the library: phrases in order whatever the case
// and punctuation, Chinese found by one character or several, results in the library's order,
// an index kept in line with the scripts on disk, and a damaged index file that never stops the
// program.

#include "SearchIndex.h"

#include "CoursePaths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <vector>

using namespace lumeport;

namespace {

// One sentence of a test script: its English and its Chinese text.
struct Line {
    QString english, chinese;
};

// A script whose sentence i starts at i seconds and lasts half a second.
QString scriptOf(const std::vector<Line>& lines) {
    // For the first line "Take it easy…" and "放松点…", the loop appends "^Take it
    // easy…^#放松点…#1#1.5######*". `%3` and `%4` are filled with i+1, and the literal ".5" makes the
    // end time.
    QString script = "*";
    for (size_t i = 0; i < lines.size(); ++i)
        script += QString("^%1^#%2#%3#%4.5######*")
                      .arg(lines[i].english, lines[i].chinese)
                      .arg(i + 1)
                      .arg(i + 1);
    return script;
}

SentenceTable tableOf(const std::vector<Line>& lines) {
    return SentenceTable::FromScriptText(scriptOf(lines));
}

using Place = std::tuple<QString, int, int>; // course, lesson, sentence

// Reduces hits to (course, lesson, sentence), so expected results can be written as short lists.
std::vector<Place> placesOf(const SearchResults& results) {
    std::vector<Place> places;
    for (const SearchHit& hit : results.hits)
        places.emplace_back(hit.lesson.course, hit.lesson.lesson, hit.sentence);
    return places;
}

// Lessons indexed out of the library's order, so the order of results cannot come from the
// order of indexing.
const struct {
    // The course and lesson number the lines are indexed under.
    LessonPlace lesson;
    std::vector<Line> lines;
} kLibrary[] = {
    {{"Zed", 1},
     {{"Take it easy, it's only a game.", "放松点，这只是个游戏。"},
      {"See you next year.", "２０２０年见。"}}},
    {{"Alpha", 1},
     {{"TAKE IT EASY!", "别紧张！"},
      {"It is easy to take a taxi.", "打车很容易。"},
      {"Nice to meet you.", "很高兴认识你。"}}},
    {{"Wandervale", 10},
     {{"My name is Tom.", "我叫Ｔｏｍ。"},
      {"She said: \"Not NEAR (the) door\" - OR else.", "她说：“不在门边”。"}}},
    {{"Wandervale", 2},
     {{"Take it easy.", "慢慢来。"},
      {"I'm fine, thanks.", "我很好，谢谢。"},
      {"Let's meet at the café.", "我们在咖啡馆见面。"}}},
};

class SearchIndexTest : public ::testing::Test {
protected:
    // Every test starts with the four lessons of `kLibrary` indexed. A failed `ASSERT` here stops
    // the test before its body runs.
    void SetUp() override {
        for (const auto& lesson : kLibrary)
            ASSERT_TRUE(index.indexLesson(lesson.lesson, tableOf(lesson.lines)));
    }

    QTemporaryDir dir;
    // Members are initialised in declaration order, so `dir` exists before `path` is built from it
    // and `path` before `index`. The fixture never creates `SETTING`, so opening the index must
    // work when that folder does not exist yet.
    QString path = dir.filePath("SETTING/search.db");
    SearchIndex index{path};
};

TEST_F(SearchIndexTest, FindsWhatTheLearnerTypedInTheLibrarysOrder) {
    // The expected lists are in the order the index must return. Wandervale lesson 2 comes before
    // lesson 10, so lessons compare as numbers.
    const Place w21{"Wandervale", 2, 1}, w22{"Wandervale", 2, 2}, w23{"Wandervale", 2, 3},
        w101{"Wandervale", 10, 1}, w102{"Wandervale", 10, 2}, a11{"Alpha", 1, 1},
        a12{"Alpha", 1, 2}, a13{"Alpha", 1, 3}, z11{"Zed", 1, 1}, z12{"Zed", 1, 2};
    const struct {
        const char* query;
        std::vector<Place> found;
    } cases[] = {
        // English phrases: the words in that order, whatever the case and punctuation
        {"take it easy", {w21, a11, z11}},
        {"  Take it,  easy!! ", {w21, a11, z11}},
        {"easy", {w21, a11, a12, z11}},
        {"easy take", {}},
        {"it's", {z11}},
        {"cafe", {w23}},
        // Chinese: one character, two, more, and never out of order
        {"很", {w22, a12, a13}},
        {"认识", {a13}},
        {"高兴认识你", {a13}},
        {"识认", {}},
        {"放松点，这", {z11}},
        // letters and digits typed full-width are the ASCII ones
        {"2020年", {z12}},
        {"ＮＥＸＴ ｙｅａｒ", {z12}},
        // both languages: each run of one script is a phrase of its own
        {"take it easy 放松", {z11}},
        {"meet 认识", {a13}},
        {"我叫Tom", {w101}},
        {"easy 紧张", {a11}},
        // words that start with what was typed
        {"eas*", {w21, a11, a12, z11}},
        {"take it eas*", {w21, a11, z11}},
        // the search syntax's own characters are only text
        {"said: \"Not NEAR (the) door\"", {w102}},
        {"NEAR(the door", {w102}},
        {"- OR else", {w102}},
        {"\"", {}},
        {"*", {}},
        {"", {}},
    };
    // "easy take" finds nothing because word order matters. "cafe" finds "café", "很" finds three
    // sentences, and "识认" finds none because characters must be in order.
    for (const auto& c : cases) {
        const SearchResults results = index.search(QString::fromUtf8(c.query));
        EXPECT_EQ(placesOf(results), c.found) << c.query;
        // Below the hit limit, `total` equals the number of hits.
        EXPECT_EQ(results.total, int(c.found.size())) << c.query;
    }
}

TEST_F(SearchIndexTest, AHitHoldsWhatItTakesToPlayTheSentenceAlone) {
    // The first sentence is empty with times 1 and 2. The second has the end time "bad", which
    // must come back as no end time. Sentences are numbered with the empty one counted, so "Hold
    // on." is sentence 2.
    ASSERT_TRUE(index.indexLesson(
        {"Alpha", 2},
        SentenceTable::FromScriptText("*^^##1#2######*^Hold on.^#等一下。#12.25#bad######*")));
    const SearchResults results = index.search("hold on");
    ASSERT_EQ(results.hits.size(), 1u);
    const SearchHit& hit = results.hits[0];
    EXPECT_EQ(hit.lesson, (LessonPlace{"Alpha", 2}));
    EXPECT_EQ(hit.sentence, 2);
    EXPECT_EQ(hit.english, "Hold on.");
    EXPECT_EQ(hit.chinese, QString::fromUtf8("等一下。"));
    EXPECT_EQ(hit.startTime, 12.25);
    EXPECT_EQ(hit.endTime, std::nullopt);
}

TEST_F(SearchIndexTest, KeepsTheFirstHitsInOrderAndCountsThemAll) {
    // Forty identical lines in each of two lessons make 80 matches.
    std::vector<Line> lines(40, {"Hello there.", "你好。"});
    ASSERT_TRUE(index.indexLesson({"Beta", 3}, tableOf(lines)));
    ASSERT_TRUE(index.indexLesson({"alpha", 7}, tableOf(lines)));
    // With a limit of 50, the hits are all 40 sentences of "alpha" 7 followed by the first 10 of
    // "Beta" 3.
    const SearchResults results = index.search("hello", 50);
    EXPECT_EQ(results.total, 80);
    ASSERT_EQ(results.hits.size(), 50u);
    EXPECT_EQ(placesOf(results)[0], Place("alpha", 7, 1));
    EXPECT_EQ(placesOf(results)[39], Place("alpha", 7, 40));
    EXPECT_EQ(placesOf(results)[49], Place("Beta", 3, 10));
    // A limit of 0 returns no hits but still counts every match.
    EXPECT_EQ(index.search("你好", 0).total, 80);
}

TEST_F(SearchIndexTest, ALessonIndexedAgainIsReplacedAndARemovedOneIsGone) {
    // Alpha 1 goes from three sentences to one, so its "TAKE IT EASY!" and "Nice to meet you."
    // stop matching.
    ASSERT_TRUE(index.indexLesson({"Alpha", 1}, tableOf({{"Hold on.", "等一下。"}})));
    EXPECT_EQ(placesOf(index.search("hold on")), (std::vector<Place>{{"Alpha", 1, 1}}));
    EXPECT_EQ(placesOf(index.search("take it easy")),
              (std::vector<Place>{{"Wandervale", 2, 1}, {"Zed", 1, 1}}));
    EXPECT_EQ(index.search("认识").total, 0); // was sentence 3, which the lesson no longer has

    ASSERT_TRUE(index.removeLesson({"Zed", 1}));
    // Removing a lesson that was never indexed still reports success.
    ASSERT_TRUE(index.removeLesson({"Nowhere", 1}));
    EXPECT_EQ(placesOf(index.search("take it easy")), (std::vector<Place>{{"Wandervale", 2, 1}}));
}

TEST_F(SearchIndexTest, AnotherConnectionSearchesWhatThisOneCommitted) {
    // A second index on the same file, opened before the new lesson was added, must see that
    // commit without being reopened.
    SearchIndex reader(path);
    EXPECT_EQ(reader.search("easy").total, 4);
    ASSERT_TRUE(index.indexLesson({"Gamma", 1}, tableOf({{"Easy does it.", "慢慢来。"}})));
    EXPECT_EQ(placesOf(reader.search("does it")), (std::vector<Place>{{"Gamma", 1, 1}}));
}

// Courses "A60" down to "A31" each sort between "A" and the course added just before, so each new
// course goes into a narrower gap. Exactly one reset is expected across these thirty. After each
// one the new course must still be found, and all hits must stay in `ComesBefore` order.
TEST(SearchIndexCourses, ACourseWithNoRoomLeftBeforeItsNeighbourStartsTheIndexAgain) {
    QTemporaryDir dir;
    SearchIndex index(dir.filePath("search.db"));
    const auto indexCourse = [&](const QString& course) {
        return index.indexLesson({course, 1}, tableOf({{"Hello from " + course, "你好"}}));
    };
    ASSERT_TRUE(indexCourse("A"));
    ASSERT_TRUE(indexCourse("Z"));
    // Each course sorts just after "A", before the one added last.
    int resets = 0;
    for (int n = 60; n > 30; --n) {
        const QString course = QString("A%1").arg(n);
        ASSERT_TRUE(indexCourse(course)) << n;
        // `takeResetNotice` returns true at most once per reset; the bool adds 0 or 1.
        resets += index.takeResetNotice();
        EXPECT_EQ(placesOf(index.search("hello from " + course)),
                  (std::vector<Place>{{course, 1, 1}}));
    }
    EXPECT_EQ(resets, 1);
    const std::vector<Place> hits = placesOf(index.search("hello"));
    ASSERT_FALSE(hits.empty());
    // Only the course names are compared, by the library's own ordering.
    EXPECT_TRUE(std::is_sorted(hits.begin(), hits.end(), [](const Place& a, const Place& b) {
        return ComesBefore(std::get<0>(a), std::get<0>(b));
    }));
}

// A ProgramDir whose courses and scripts the test writes and changes.
class ProgramDirTest : public ::testing::Test {
protected:
    // Creates any missing parent folders and writes the text as UTF-8. An `ASSERT` in this helper
    // only returns from the helper, not from the test.
    void writeFile(const QString& relative, const QString& text) {
        const QString path = dir.filePath(relative);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text.toUtf8());
    }
    void writeCourse(const QString& course, int lessons) {
        // The course list is "^" followed by one "title^" per lesson, so three lessons give
        // "^title^title^title^".
        writeFile("SETTING/BookList/" + course + ".dat", "^" + QString("title^").repeated(lessons));
        for (int n = 1; n <= lessons; ++n)
            writeScript(course, n, QString("%1 lesson %2 says hello").arg(course).arg(n));
    }
    void writeScript(const QString& course, int lesson, const QString& english) {
        // Each script holds one sentence with fixed Chinese text.
        writeFile(QString("Book/%1/%2.dat").arg(course).arg(lesson), scriptOf({{english, "你好"}}));
    }
    UpdateSummary update(const UpdateProgress& progress = {}) {
        // The course library is read from disk again on every call, so course lists changed on
        // disk are seen.
        return index.update(dir.path(), CourseLibrary::Read(dir.path()), progress);
    }

    QTemporaryDir dir;
    // The index sits where `pathIn` puts it inside the program folder.
    SearchIndex index{SearchIndex::pathIn(dir.path())};
};

TEST_F(ProgramDirTest, AnUpdateReadsOnlyNewOrChangedScriptsAndDropsTheGoneOnes) {
    writeCourse("Wandervale", 3);
    writeCourse("Films", 2);
    // Every update in this test must succeed and finish without being cancelled.
    const auto counts = [](const UpdateSummary& s) {
        EXPECT_TRUE(s.ok);
        EXPECT_FALSE(s.cancelled);
        return std::tuple(s.lessonsRead, s.lessonsKept, s.lessonsRemoved);
    };
    // The first update reads all five scripts; the second finds nothing changed and keeps all
    // five.
    EXPECT_EQ(counts(update()), std::tuple(5, 0, 0));
    EXPECT_EQ(index.search("hello").total, 5);
    EXPECT_EQ(counts(update()), std::tuple(0, 5, 0));

    writeScript("Films", 2, "Films lesson 2 says goodbye now");
    QFile::remove(dir.filePath("Book/Wandervale/3.dat"));
    // One changed script is read and the deleted Wandervale 3 is removed. Wandervale 1, Wandervale
    // 2 and Films 1 are kept.
    EXPECT_EQ(counts(update()), std::tuple(1, 3, 1));
    EXPECT_EQ(placesOf(index.search("goodbye")), (std::vector<Place>{{"Films", 2, 1}}));
    EXPECT_EQ(index.search("hello").total, 3);

    QFile::remove(dir.filePath("SETTING/BookList/Films.dat"));
    // Without its course list, Films' two lessons are removed even though their scripts are still
    // on disk.
    EXPECT_EQ(counts(update()), std::tuple(0, 2, 2));
    EXPECT_EQ(index.search("films").total, 0);

    // What the program writes itself, it indexes at once.
    writeScript("Wandervale", 1, "A new first sentence");
    // After the program indexes a script it wrote itself, the next update finds nothing to read.
    ASSERT_TRUE(index.indexLessonScript(dir.path(), {"Wandervale", 1}));
    EXPECT_EQ(placesOf(index.search("new first")), (std::vector<Place>{{"Wandervale", 1, 1}}));
    EXPECT_EQ(counts(update()), std::tuple(0, 2, 0));
}

TEST_F(ProgramDirTest, AnUpdateReportsProgressAndACancelledOneKeepsWhatItDid) {
    writeCourse("Wandervale", 6);
    std::atomic<bool> cancel = false;
    std::vector<std::pair<int, int>> reports;
    // The callback gets (done, total) and asks to cancel after the second lesson, so only two
    // reports arrive and the update stops there.
    const UpdateProgress progress{[&](int done, int total) {
                                      reports.emplace_back(done, total);
                                      if (done == 2) cancel = true;
                                  },
                                  &cancel};
    const UpdateSummary cancelled = update(progress);
    EXPECT_TRUE(cancelled.cancelled);
    EXPECT_EQ(cancelled.lessonsRead, 2);
    EXPECT_EQ(reports, (std::vector<std::pair<int, int>>{{1, 6}, {2, 6}}));
    // The lessons read before cancelling stay in the index.
    EXPECT_EQ(index.search("hello").total, 2);

    // The next update reads only the four lessons not yet read and keeps the two it already has.
    const UpdateSummary resumed = update();
    EXPECT_EQ(resumed.lessonsRead, 4);
    EXPECT_EQ(resumed.lessonsKept, 2);
    EXPECT_EQ(index.search("hello").total, 6);
}

TEST(SearchIndexFile, AFileThatIsNoIndexIsReplacedByAnEmptyOne) {
    QTemporaryDir dir;
    const QString path = dir.filePath("search.db");
    QFile garbage(path);
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    // A file made of one repeated byte, which is not an SQLite database.
    garbage.write(QByteArray(8192, '\x5a'));
    garbage.close();
    SearchIndex fromGarbage(path);
    ASSERT_TRUE(fromGarbage.isAvailable());
    // The replacement is reported once through the reset notice, and the new index works at once.
    EXPECT_TRUE(fromGarbage.takeResetNotice());
    EXPECT_TRUE(fromGarbage.indexLesson({"Alpha", 1}, tableOf({{"Hello.", "你好。"}})));
    EXPECT_EQ(fromGarbage.search("hello").total, 1);
}

TEST(SearchIndexFile, AnIndexOfAnotherLayoutIsMadeAgain) {
    QTemporaryDir dir;
    const QString path = dir.filePath("search.db");
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
    // Leaves a table named like the index's own, with a different `user_version`. The index must
    // build its own layout over it rather than use or reject the file.
    sqlite3_exec(db, "CREATE TABLE sentence(x); PRAGMA user_version = 99", nullptr, nullptr,
                 nullptr);
    sqlite3_close(db);
    SearchIndex index(path);
    EXPECT_TRUE(index.indexLesson({"Alpha", 1}, tableOf({{"Hello.", "你好。"}})));
    EXPECT_EQ(index.search("hello").total, 1);
}

TEST(SearchIndexFile, DamageFoundWhileSearchingEmptiesTheIndexAndSaysSo) {
    QTemporaryDir dir;
    const QString path = dir.filePath("search.db");
    {
        SearchIndex index(path);
        ASSERT_TRUE(index.indexLesson({"Alpha", 1}, tableOf({{"Hello there.", "你好。"}})));
        // A healthy index gives no reset notice.
        EXPECT_FALSE(index.takeResetNotice());
    }
    // The full-text index loses the pages its words are kept in.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
    ASSERT_EQ(
        sqlite3_exec(db, "DELETE FROM sentence_data WHERE id > 10", nullptr, nullptr, nullptr),
        SQLITE_OK);
    sqlite3_close(db);

    SearchIndex index(path);
    // Search finds the damage, answers with no hits, and empties the index.
    EXPECT_EQ(index.search("hello").total, 0);
    EXPECT_TRUE(index.takeResetNotice());
    // The notice is cleared once it has been taken.
    EXPECT_FALSE(index.takeResetNotice());
    // The emptied index accepts new lessons and finds them again.
    EXPECT_TRUE(index.indexLesson({"Alpha", 1}, tableOf({{"Hello.", "你好。"}})));
    EXPECT_EQ(index.search("hello").total, 1);
}

} // namespace
