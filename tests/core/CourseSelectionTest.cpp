// Choosing lessons with the course tree and the two lesson buttons, the course-panel toggle
// and the buttons' tips.

#include "LessonLoading.h"
#include "StateFiles.h"
#include "support/ProgramFixture.h"

#include <QTest>

using namespace lumeport;

namespace {

// Every test here opens one course of eight titles, with scripts only for lessons 1, 2, 3, 5, 6
// and 8. Node 1 of the tree is the course and node n+1 is lesson n, so lessons 4 and 7 have nodes
// but nothing to load.
class CourseSelectionTest : public ProgramFixture {
protected:
    void SetUp() override {
        // The catalogue starts with "^" and each title ends with "^", so the eight titles are
        // eight "^"-separated entries.
        QString catalogue = "^";
        for (int i = 1; i <= 8; ++i)
            catalogue += QString("第%1课：Lesson %1^").arg(i);
        writeText("SETTING/BookList/Wandervale.dat", catalogue);
        // Lessons 4 and 7 get no script. The tests choose them to show how a missing script is
        // handled.
        for (int n : {1, 2, 3, 5, 6, 8})
            writeText(QString("Book/Wandervale/%1.dat").arg(n),
                      QString("*^Lesson^ ^%1^#第%1课#1#2######*").arg(n));
    }
    // set.dat holds a tree node index, not a lesson number. For example, startOn(2) opens lesson 1
    // and startOn(9) opens lesson 8.
    void startOn(int node) {
        writeFile("SETTING/set.dat", QByteArray::number(node));
        start();
    }
    const LessonIdentity& lesson() { return form().state.Lesson; }
    QString shownSentence() {
        const SentenceTable& t = form().state.Sentences;
        // The sentence table is read from index 1, as every test here does. An empty table gives a
        // null string, so a lesson with no sentences never shows text left from another.
        return t.empty() ? QString() : t[1].EnglishText;
    }
    void click(Control* control) {
        // The click lands two pixels inside the widget's corner, so it falls on the button itself
        // whatever its size.
        QTest::mouseClick(control->widget(), Qt::LeftButton, {}, QPoint(2, 2));
    }
};

TEST_F(CourseSelectionTest, ClickingALessonLoadsIt) {
    startOn(2);
    // Node 4 is lesson 3, because node 1 is the course. The lesson becomes both chosen and loaded,
    // and the saved node follows the click.
    form().TreeView1->nodeClicked(4);
    EXPECT_EQ(lesson().LessonNo, 3);
    EXPECT_EQ(lesson().LoadedLessonNo, 3);
    EXPECT_EQ(lesson().SavedNodeIndex, 4);
    EXPECT_EQ(shownSentence(), "Lesson 3");
}

// Clicking the node of lesson 4, which has no script, changes nothing: lesson 5 stays loaded, the
// saved node stays 6, and the tree selection goes back to node 6.
TEST_F(CourseSelectionTest, ALessonWithoutScriptCannotBeChosen) {
    startOn(6);                       // lesson 5
    form().TreeView1->nodeClicked(5); // lesson 4 has no script
    EXPECT_EQ(lesson().LessonNo, 5);
    EXPECT_EQ(lesson().LessonNodeIndex, 6);
    EXPECT_EQ(lesson().SavedNodeIndex, 6);
    EXPECT_EQ(form().TreeView1->selectedNode(), 6);
    EXPECT_EQ(shownSentence(), "Lesson 5");

    // Command8 advances one lesson from where the failed click left things, giving lesson 6 at
    // node 7.
    click(form().Command8);
    EXPECT_EQ(lesson().LessonNo, 6);
    EXPECT_EQ(form().TreeView1->selectedNode(), 7);
    EXPECT_EQ(shownSentence(), "Lesson 6");
}

// Clicking the course node loads nothing and keeps the saved node. It only moves the focus to
// Combo1, even when another control had it.
TEST_F(CourseSelectionTest, TheCourseNodeOnlyMovesTheFocus) {
    startOn(3);
    form().Combo3->setFocus();
    form().TreeView1->nodeClicked(1);
    EXPECT_EQ(lesson().LessonNo, 2);
    EXPECT_EQ(lesson().SavedNodeIndex, 3);
    EXPECT_EQ(focused(), form().Combo1->widget());
}

// Command9 at lesson 1 and Command8 at lesson 8 both leave the lesson where it is and reload it.
TEST_F(CourseSelectionTest, TheLessonButtonsStopAtBothEnds) {
    startOn(2);
    click(form().Command9);
    EXPECT_EQ(lesson().LessonNo, 1);
    EXPECT_EQ(shownSentence(), "Lesson 1");

    // Starting again inside the same test reopens the program on node 9, the tree's last lesson.
    startOn(9); // the last lesson of this tree
    click(form().Command8);
    EXPECT_EQ(lesson().LessonNo, 8);
    EXPECT_EQ(lesson().SavedNodeIndex, 9);
    EXPECT_EQ(shownSentence(), "Lesson 8");
}

// Command8 from lesson 3 goes to lesson 4 and loads it, even though it has no script. The result
// is an empty sentence table rather than lesson 3's sentences staying in place.
TEST_F(CourseSelectionTest, TheButtonsDoNotCheckForTheScript) {
    startOn(4); // lesson 3; lesson 4 has no script
    click(form().Command8);
    EXPECT_EQ(lesson().LessonNo, 4);
    EXPECT_EQ(lesson().LoadedLessonNo, 4);
    EXPECT_EQ(form().state.Sentences.SentenceCount(), 0); // an empty lesson, not lesson 3's
}

TEST_F(CourseSelectionTest, TheCoursePanelToggleGivesTheMediaAreaBackItsPlace) {
    startOn(2);
    PictureBox& media = *form().Picture12;
    // The media area's place is taken while the course panel Picture3 is hidden, so that both
    // toggles can be measured against it.
    const double left = media.left(), width = media.width();
    click(form().Command13);
    EXPECT_TRUE(form().Picture3->visible());
    // When the panel shows, the media area starts 30 past the panel's right edge and loses exactly
    // the panel's width. For example, with the panel at left 105 and width w, the media left
    // becomes 135 + w. The player is resized to the same width.
    EXPECT_DOUBLE_EQ(media.left(), form().Picture3->left() + form().Picture3->width() + 30);
    EXPECT_DOUBLE_EQ(media.width(), width - form().Picture3->width());
    EXPECT_DOUBLE_EQ(form().WindowsMediaPlayer1->width(), media.width());
    // The second click hides the panel and restores the left and width taken before the first
    // click.
    click(form().Command13);
    EXPECT_FALSE(form().Picture3->visible());
    EXPECT_DOUBLE_EQ(media.left(), left);
    EXPECT_DOUBLE_EQ(media.width(), width);
    EXPECT_DOUBLE_EQ(form().WindowsMediaPlayer1->width(), width);
}

// Moving the mouse over any of the three buttons shows the shared tip box Picture24, with Label43
// holding that button's text.
TEST_F(CourseSelectionTest, ButtonTipsShowUnderTheButton) {
    startOn(2);
    const struct {
        CommandButton* button;
        const char* tip;
    } cases[] = {{form().Command13, "打开/关闭选课面板"},
                 {form().Command8, "下一课"},
                 {form().Command9, "上一课"}};
    for (const auto& c : cases) {
        c.button->mouseMove(Qt::NoButton, 30, 30);
        const PictureBox& tip = *form().Picture24;
        EXPECT_TRUE(tip.visible());
        EXPECT_EQ(form().Label43->caption(), QString::fromUtf8(c.tip));
        // The tip sits 400 below the button's top and lines up with its left edge. It is 90 wider
        // than its label, so its width follows the text.
        EXPECT_DOUBLE_EQ(tip.top(), c.button->top() + 400);
        EXPECT_DOUBLE_EQ(tip.left(), c.button->left());
        EXPECT_DOUBLE_EQ(tip.width(), form().Label43->width() + 90);
    }
}

} // namespace

namespace {

// A library of three courses: the program's own, and two of the learner's in name order.
class LibraryOfCoursesTest : public ProgramFixture {
protected:
    // The library holds three courses. Their tree order, as the first test checks, is Wandervale,
    // then Audio Books, then films.
    void SetUp() override {
        writeCourse("Wandervale", 3);
        writeCourse("films", 2);
        writeCourse("Audio Books", 3);
    }
    // Each title reads "<course> n：Title", and the first sentence of each script reads "<course>
    // n". This lets shown() tell both the course and the lesson from the sentence alone.
    void writeCourse(const QString& course, int lessons) {
        QString catalogue = "^";
        for (int n = 1; n <= lessons; ++n) {
            catalogue += QString("%1 %2：Title^").arg(course).arg(n);
            writeText(QString("Book/%1/%2.dat").arg(course).arg(n),
                      QString("*^%1^ ^%2^#第%2课#1#2######*").arg(course).arg(n));
        }
        writeText("SETTING/BookList/" + course + ".dat", catalogue);
    }
    // The last word of the first sentence is the lesson number and the words before it are the
    // course name. For example, "Audio Books 2" gives {"Audio Books", 2}. An empty table gives a
    // default place.
    LessonPlace shown() {
        const SentenceTable& t = form().state.Sentences;
        if (t.empty()) return {};
        const QStringList words = t[1].EnglishText.split(' ');
        return {words.mid(0, words.size() - 1).join(' '), words.last().toInt()};
    }
    void click(Control* control) {
        QTest::mouseClick(control->widget(), Qt::LeftButton, {}, QPoint(2, 2));
    }
};

// Nodes 1 to 4 are Wandervale and its three lessons, nodes 5 to 8 are Audio Books and its lessons,
// and nodes 9 to 11 are films and its two lessons. That makes 11 nodes in all.
TEST_F(LibraryOfCoursesTest, EveryCatalogueIsACourseOfTheTreeAfterTheProgramsOwn) {
    start();
    const TreeView& tree = *form().TreeView1;
    const QStringList roots = {tree.nodeText(1), tree.nodeText(5), tree.nodeText(9)};
    EXPECT_EQ(roots, (QStringList{"Wandervale", "Audio Books", "films"}));
    EXPECT_EQ(tree.nodeCount(), 1 + 3 + 1 + 3 + 1 + 2);
    EXPECT_EQ(tree.nodeFullPath(11), "films\\films 2：Title");

    // Node 7 is the second lesson of Audio Books. Choosing it leaves SavedNodeIndex at node 2, the
    // default for the program's own course.
    form().TreeView1->nodeClicked(7);
    EXPECT_EQ(shown(), (LessonPlace{"Audio Books", 2}));
    EXPECT_EQ(form().Label13->caption(), "课程： Audio Books 2 Title");
    EXPECT_EQ(form().state.Lesson.SavedNodeIndex, 2); // the settings file keeps its own course

    form().TreeView1->nodeClicked(9); // a course node loads nothing
    EXPECT_EQ(shown(), (LessonPlace{"Audio Books", 2}));
}

// Starting at films 1, the buttons stay within films. Previous at its first lesson and next at its
// last lesson both stay put.
TEST_F(LibraryOfCoursesTest, NextAndPreviousStayInsideTheCourse) {
    start();
    form().TreeView1->nodeClicked(10); // films 1
    const struct {
        Control* button;
        LessonPlace then;
        int node;
    } steps[] = {
        {form().Command9, {"films", 1}, 10},
        {form().Command8, {"films", 2}, 11},
        {form().Command8, {"films", 2}, 11},
        {form().Command9, {"films", 1}, 10},
    };
    for (const auto& s : steps) {
        click(s.button);
        EXPECT_EQ(shown(), s.then) << s.then.course.toStdString() << s.then.lesson;
        EXPECT_EQ(form().TreeView1->selectedNode(), s.node);
    }
}

// set.dat 61 points at lesson 60, far past the three-title catalogue, and that lesson has a
// script. Next keeps lesson 60 rather than jumping back into the catalogue. No tree node stands
// for it, so the selection is 0, while previous still steps the place down to 59.
TEST_F(LibraryOfCoursesTest, ALessonKeptBeyondAShortCatalogueIsNeverLeftBackwardsByNext) {
    writeText("Book/Wandervale/60.dat", "*^Wandervale^ ^60^#六十#1#2######*");
    writeFile("SETTING/set.dat", "61");
    start();
    EXPECT_EQ(shown(), (LessonPlace{"Wandervale", 60}));
    click(form().Command8);
    EXPECT_EQ(shown(), (LessonPlace{"Wandervale", 60}));
    EXPECT_EQ(form().TreeView1->selectedNode(), 0);
    click(form().Command9);
    EXPECT_EQ(form().state.Lesson.place(), (LessonPlace{"Wandervale", 59}));
}

// Once the script of films 2 is deleted, clicking its node keeps films 1 as both the loaded and
// the saved place, and the tree goes back to node 10.
TEST_F(LibraryOfCoursesTest, ALessonWithoutScriptInAnotherCourseReturnsToTheLoadedOne) {
    start();
    form().TreeView1->nodeClicked(10); // films 1
    QFile::remove(path("Book/films/2.dat"));
    form().TreeView1->nodeClicked(11);
    EXPECT_EQ(form().state.Lesson.place(), (LessonPlace{"films", 1}));
    EXPECT_EQ(form().state.Lesson.SavedPlace, (LessonPlace{"films", 1}));
    EXPECT_EQ(form().TreeView1->selectedNode(), 10);
}

// The journal records an import of films lesson 3 that never finished. At start the listed file
// and the journal itself are removed, and films keeps its two earlier titles, so the tree still
// has 11 nodes.
TEST_F(LibraryOfCoursesTest, AnImportACrashCutShortIsUndoneAtTheNextStart) {
    writeText("Book/films/3.dat", "*^films^ ^3^#三#1#2######*");
    writeFile("SETTING/import-journal.json",
              R"({"course":"films","titlesBefore":2,"files":["Book/films/3.dat"],"folders":[]})");
    start();
    EXPECT_FALSE(QFile::exists(path("Book/films/3.dat")));
    EXPECT_FALSE(QFile::exists(path("SETTING/import-journal.json")));
    EXPECT_EQ(form().TreeView1->nodeCount(), 11);
}

TEST_F(LibraryOfCoursesTest, ThePlaceInAnyCourseOutlivesTheRun) {
    writeFile("SETTING/set.dat", "3");
    start();
    form().TreeView1->nodeClicked(11); // films 2
    close();
    // Choosing a lesson in another course does not rewrite set.dat, yet the next start still
    // reopens films 2. The place in the other course is therefore kept somewhere other than
    // set.dat.
    EXPECT_EQ(ReadStateNumber(path("SETTING/set.dat")), 3);

    start();
    EXPECT_EQ(shown(), (LessonPlace{"films", 2}));
    EXPECT_EQ(form().TreeView1->selectedNode(), 11);
    close();

    // A settings file written since (by hand, by an older version) tells the newer truth.
    writeFile("SETTING/set.dat", "4");
    // The hand-written node 4 wins over the remembered films place and opens Wandervale lesson 3.
    start();
    EXPECT_EQ(shown(), (LessonPlace{"Wandervale", 3}));
    close();

    // A place whose course is gone opens the first lesson of the first course.
    start();
    form().TreeView1->nodeClicked(6); // Audio Books 1
    close();
    // With the Audio Books catalogue gone, its saved place cannot be restored, whether or not its
    // scripts remain.
    QFile::remove(path("SETTING/BookList/Audio Books.dat"));
    start();
    EXPECT_EQ(shown(), (LessonPlace{"Wandervale", 1})); // its scripts left behind or not
    close();
    QDir(path("Book/Audio Books")).removeRecursively();
    start();
    EXPECT_EQ(shown(), (LessonPlace{"Wandervale", 1}));
}

} // namespace
