// The courses of a ProgramDir as the tree shows them, the learner's place in any course, the
// names a course may have and the media a lesson of the learner's own plays.

#include "CourseLibrary.h"

#include "CourseNames.h"
#include "CourseTree.h"
#include "LearnerPlace.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lumeport;

namespace {

void write(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

TEST(CourseLibrary, TheProgramsOwnCourseComesFirstThenTheOthersByName) {
    QTemporaryDir dir;
    for (const char* name : {"zoo", "wandervale", "Films", "audio"})
        write(dir.filePath(QString("SETTING/BookList/%1.DAT").arg(name)), "^One^Two^");
    write(dir.filePath("SETTING/BookList/notes.txt"), "^Not^A^Course^");
    const CourseLibrary library = CourseLibrary::Read(dir.path());
    QStringList names;
    for (const Course& course : library.courses())
        names << course.name;
    // A catalogue copied from a disk that ignores letter case is still the program's own.
    EXPECT_EQ(names, QStringList({"Wandervale", "audio", "Films", "zoo"}));
    EXPECT_EQ(library.lessonCount("Films"), 2);
    EXPECT_EQ(library.lessonCount("nothing"), 0);
    EXPECT_EQ(library.firstLesson(), (LessonPlace{"Wandervale", 1}));
}

TEST(CourseTree, NodesStandForCoursesAndLessonsInTheOrderTheTreeAddsThem) {
    const CourseTree tree(
        CourseLibrary({{"Wandervale", {"a", "b", "c"}}, {"Empty", {}}, {"Films", {"x", "y"}}}));
    const struct {
        int node;
        LessonPlace place;
    } cases[] = {
        {1, {"Wandervale", 0}}, {2, {"Wandervale", 1}}, {4, {"Wandervale", 3}},
        {5, {"Empty", 0}},      {6, {"Films", 0}},      {8, {"Films", 2}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(tree.placeOf(c.node), c.place) << c.node;
        EXPECT_EQ(tree.nodeOf(c.place), c.node) << c.node;
    }
    EXPECT_EQ(tree.nodeCount(), 8);
    for (int outside : {0, -1, 9})
        EXPECT_EQ(tree.placeOf(outside), LessonPlace{}) << outside;
    EXPECT_EQ(tree.nodeOf({"Films", 3}), 0); // beyond the catalogue
    EXPECT_EQ(tree.nodeOf({"Gone", 1}), 0);
}

TEST(LearnerPlace, ThePlaceFileKeepsAnyCourseAndTheSettingsNodeItWasWrittenWith) {
    QTemporaryDir dir;
    const QString path = PlaceFilePath(dir.path());
    EXPECT_FALSE(ReadPlaceFile(path));
    ASSERT_TRUE(WritePlaceFile(path, {{"我的电影 2", 14}, 3}).ok);
    const auto saved = ReadPlaceFile(path);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->place, (LessonPlace{"我的电影 2", 14}));
    EXPECT_EQ(saved->settingsNode, 3);
    for (const QByteArray& damaged : {QByteArray("{\"course\":\"x\""), QByteArray("[1]"),
                                      QByteArray("{\"course\":\"x\",\"lesson\":0}")}) {
        write(path, damaged);
        EXPECT_FALSE(ReadPlaceFile(path)) << damaged.constData();
    }
}

TEST(CourseNames, ANameMustBeOneSafePathPieceOnEveryDisk) {
    for (const char* good : {"Films", "我的电影", "BBC 6 Minute English", "a.b", "Wandervale"})
        EXPECT_FALSE(CourseNameProblem(QString::fromUtf8(good))) << good;
    for (const char* bad :
         {"",       " ",    "a/b",     "a\\b", "..",        ".",          "end.", "end ",
          " start", "CON",  "nul.txt", "com1", "LPT9",      "a:b",        "a?b",  "a*b",
          "a|b",    "a\"b", "a<b",     "a^b",  "tab\there", "line\nbreak"})
        EXPECT_TRUE(CourseNameProblem(QString::fromUtf8(bad))) << bad;
    EXPECT_TRUE(CourseNameProblem(QString(101, u'x')));
}

} // namespace
