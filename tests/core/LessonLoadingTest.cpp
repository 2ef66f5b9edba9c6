// Loading a lesson: its media by the course's rule, the volumes, the missing-media notices,
// the labels of the bottom bar, and the first sentence playing.

#include "LessonLoading.h"

#include "SentenceTracker.h"
#include "Transport.h"
#include "support/ProgramFixture.h"

#include <QDir>

using namespace lumeport;

namespace {

// Each test starts with course Wandervale, which has three titles, scripts for lessons 1 and 2,
// and media only for lesson 1. The program is already started, so lesson 1 is loaded before the
// test body runs.
class LessonLoadingTest : public ProgramFixture {
protected:
    void SetUp() override {
        writeText("SETTING/BookList/Wandervale.dat", "^第1课：Hello^第2课：Two^第3课：Three^");
        // Lesson 1's sentences run from 1.5 to 314.25, so LessonLength is 312.75. Cut to whole
        // seconds, that shows as " / 05：12", since 312 s is 5 min 12 s.
        writeText("Book/Wandervale/1.dat", script(1.5, 312.75 + 1.5));
        // Lesson 2 runs from 0.5 to 360.1, a length of 359.6, which shows as " / 05：59".
        writeText("Book/Wandervale/2.dat", script(0.5, 360.1));
        writeFile("Sound/Wandervale/1.wmv", "media");
        start();
    }
    // The script has two sentences, the first spanning start to start+1 and the second spanning
    // start+2 to end.
    static QString script(double start, double end) {
        return QString("*^Hi^#嗨#%1#%2######*^Bye^#再见#%3#%4######*")
            .arg(start)
            .arg(start + 1)
            .arg(start + 2)
            .arg(end);
    }
    // The course and lesson are set directly and LoadLesson is called, without using the tree.
    // Player calls are cleared first, so only this load's calls are recorded.
    void load(const QString& course, int lesson) {
        form().state.Lesson.CourseName = course;
        form().state.Lesson.LessonNo = lesson;
        lessonPlayer_.calls.clear();
        program().loading().LoadLesson();
    }
    QString media(const char* relative) { return path(relative); }
};

TEST_F(LessonLoadingTest, TheFirstLessonPlaysFromItsFirstSentence) {
    EXPECT_EQ(lessonPlayer_.file, media("Sound/Wandervale/1.wmv"));
    EXPECT_EQ(lessonPlayer_.volume, 50);
    EXPECT_EQ(wordPlayer_.volume, 70);
    EXPECT_TRUE(lessonPlayer_.playing);
    EXPECT_DOUBLE_EQ(lessonPlayer_.position, 1.5);
    EXPECT_FALSE(form().Command1->visible());
    EXPECT_TRUE(form().Command2->visible());
    EXPECT_EQ(form().Label11->caption(), " / 05：12");
    EXPECT_EQ(form().Label13->caption(), "课程： 第1课 Hello");
    EXPECT_DOUBLE_EQ(form().state.LessonStart, 1.5);
    EXPECT_DOUBLE_EQ(form().state.LessonLength, 312.75);
    EXPECT_TRUE(notices_.shown.isEmpty()); // lesson 1 is never announced
    EXPECT_TRUE(form().Timer5->isActive());
}

TEST_F(LessonLoadingTest, CoursesFindTheirMediaByTheirRule) {
    writeText("Book/Ostermoor/7.dat", "*^A^#甲#100#101######*");
    writeFile("Sound/Ostermoor/1.mp3", "media");
    load("Ostermoor", 7);
    EXPECT_EQ(lessonPlayer_.file, media("Sound/Ostermoor/1.mp3"));
    EXPECT_EQ(lessonPlayer_.volume, 100);
    // The first recorded call of the load is skipped. What follows is the file being set, a seek
    // to the first sentence's start of 100, and play.
    EXPECT_EQ(lessonPlayer_.calls.mid(1), (QStringList{"SetFile " + media("Sound/Ostermoor/1.mp3"),
                                                       "SetPosition 100", "Play"}));

    // For lesson 185 the rule yields no media file, so the player keeps the file from the load
    // before.
    load("Ostermoor", 185); // outside every run: the player keeps its file
    EXPECT_EQ(lessonPlayer_.file, media("Sound/Ostermoor/1.mp3"));

    load("Tessaline 2", 1);
    EXPECT_EQ(lessonPlayer_.file, media("Sound/Tessaline 2/1.avi"));
    load("Farcrest", 4);
    EXPECT_EQ(lessonPlayer_.file, media("Sound/Farcrest/4.mp3"));
    EXPECT_EQ(lessonPlayer_.volume, 50);
}

// For a learner's course, the lesson's mp3 comes first. Otherwise another media file whose name is
// the lesson number is used, matched without regard to letter case. A file such as 10.mp4 belongs
// to lesson 10 and is not taken for lesson 1.
TEST_F(LessonLoadingTest, ALearnersCoursePlaysItsMp3OrElseTheFirstMediaFileOfTheLesson) {
    writeText("Book/Films/1.dat", "*^A^#甲#1#2######*");
    writeFile("Sound/Films/1.WAV", "media");
    writeFile("Sound/Films/1.Webm", "media"); // webm is tried before wav
    writeFile("Sound/Films/10.mp4", "media"); // another lesson's
    load("Films", 1);
    EXPECT_EQ(lessonPlayer_.file, media("Sound/Films/1.Webm"));
    EXPECT_EQ(lessonPlayer_.volume, 100);
    writeFile("Sound/Films/1.mp3", "media");
    load("Films", 1);
    EXPECT_EQ(lessonPlayer_.file, media("Sound/Films/1.mp3"));
    EXPECT_TRUE(notices_.shown.isEmpty());

    load("Films", 2); // nothing at all: the learner is told
    EXPECT_EQ(notices_.shown.size(), 1);
    // With nothing found, the player is still given the mp3 path, and the learner gets a notice.
    EXPECT_EQ(lessonPlayer_.file, media("Sound/Films/2.mp3"));
}

TEST_F(LessonLoadingTest, MissingMediaIsAnnouncedAndTheDownloadPageFollows) {
    // Both flags start at the value the checks reject, so the test also fails if the notice
    // callback never runs.
    bool timerRanDuringNotice = true;
    bool loadedBeforeNotice = false;
    notices_.whileShown = [&] {
        timerRanDuringNotice = form().Timer6->isActive();
        // The box runs the event loop: the lesson is whole by then.
        loadedBeforeNotice = form().state.Lesson.LoadedLessonNo == 2 &&
                             form().state.CurrentSentence == 1 && form().Timer5->isActive();
    };
    // Node 3 is lesson 2, the lesson with a script but no media.
    form().TreeView1->nodeClicked(3); // lesson 2 has no media
    ASSERT_EQ(notices_.shown.size(), 1);
    EXPECT_TRUE(notices_.shown[0].startsWith("提示: "));
    EXPECT_FALSE(timerRanDuringNotice); // the page waits until the notice is closed
    EXPECT_TRUE(loadedBeforeNotice);
    EXPECT_TRUE(shell_.opened.isEmpty());
    EXPECT_TRUE(form().Timer6->isActive());
    EXPECT_EQ(form().state.Sentences.SentenceCount(), 2); // the lesson still loads
    EXPECT_EQ(form().Label11->caption(), " / 05：59");

    EXPECT_EQ(form().Timer6->interval(), 100);
    // Calling the tick directly stands in for Timer6 firing. It opens download.htm once and stops
    // the timer.
    program().loading().OpenDownloadPage(); // its tick
    EXPECT_EQ(shell_.opened, QStringList{path("download.htm")});
    EXPECT_FALSE(form().Timer6->isActive());
}

// A missing-media notice for this course does not start Timer6. Lesson 1 adds no second notice.
TEST_F(LessonLoadingTest, NoticeAHasNoDownloadPage) {
    writeText("Book/Tessaline/2.dat", "*^A^#甲#1#2######*");
    load("Tessaline", 2);
    ASSERT_EQ(notices_.shown.size(), 1);
    EXPECT_FALSE(form().Timer6->isActive());
    load("Tessaline", 1);
    EXPECT_EQ(notices_.shown.size(), 1);
}

// View 0 runs only Timer2, and views 3, 1 and 5 run only Timer1. Each case clicks the view's tab
// and then loads, so the load sets the timers for that view.
TEST_F(LessonLoadingTest, TheTrackersFollowTheView) {
    const struct {
        int view;
        bool continuous, perSentence;
    } cases[] = {{0, true, false}, {3, false, true}, {1, false, true}, {5, false, true}};
    for (const auto& c : cases) {
        click(form().Label1[c.view]); // the view's tab
        load("Wandervale", 1);
        EXPECT_EQ(form().Timer2->isActive(), c.continuous) << c.view;
        EXPECT_EQ(form().Timer1->isActive(), c.perSentence) << c.view;
    }
    // The notes view, tab 4, leaves the timers as the last load in view 5 left them.
    click(form().Label1[4]); // the notes view leaves them as they are
    program().transport().Repeat();
    load("Wandervale", 1);
    EXPECT_TRUE(form().Timer1->isActive());
    EXPECT_FALSE(form().Timer2->isActive());
}

TEST_F(LessonLoadingTest, ALessonsRowsReplaceThePreviousLessons) {
    QString forty = "*";
    // Sentence i runs from i to i+0.5, giving forty rows.
    for (int i = 1; i <= 40; ++i)
        forty += QString("^S%1^#句#%1#%2######*").arg(i).arg(i + 0.5);
    writeText("Book/Wandervale/4.dat", forty);
    writeText("Book/Wandervale/5.dat", "*^A^#甲#1#2######*^B^#乙#3#4######*^C^#丙#5#6######*");
    load("Wandervale", 4);
    // Label5 grows to 40 rows and then shrinks to 3. The row-panel count then confirms the extra
    // rows are hidden.
    EXPECT_EQ(form().Label5.upperBound(), 40);
    load("Wandervale", 5);
    EXPECT_EQ(form().Label5.upperBound(), 3);
    int shown = 0;
    for (QObject* child : form().Picture10->widget()->children())
        if (auto* w = qobject_cast<QWidget*>(child); w && !w->isHidden()) ++shown;
    EXPECT_EQ(shown, 3 + 1); // the three rows and the background picture
}

TEST_F(LessonLoadingTest, NotesComeWithTheLessonAndAnEmptyLessonReplacesTheOld) {
    writeFile("Note/Wandervale/3.rtf", "{\\rtf1\\ansi Lesson {\\b three} notes\\par}");
    writeText("Book/Wandervale/3.dat", "*^Three^#三#1#2######*");
    load("Wandervale", 3);
    EXPECT_EQ(form().RichTextBox7->plainText(), "Lesson three notes");
    // The bold part splits the text into at least two runs, which shows the formatting was kept
    // and not just the plain text.
    EXPECT_TRUE(form().RichTextBox7->document().runs.size() >= 2);

    // Lesson 9 has neither a script nor notes. Loading it clears the notes and Label6, and still
    // records 9 as the loaded lesson.
    load("Wandervale", 9); // no script, no notes
    EXPECT_EQ(form().state.Sentences.SentenceCount(), 0);
    EXPECT_EQ(form().RichTextBox7->plainText(), "");
    EXPECT_EQ(form().Label6->caption(), "");
    EXPECT_EQ(form().state.Lesson.LoadedLessonNo, 9);
}

TEST_F(LessonLoadingTest, ALessonWithoutSentencesStaysIdle) {
    QDir().mkpath(path("Book/Wandervale/3.dat")); // a folder where the script should be
    writeText("Book/Wandervale/2.dat", "");
    // Lesson 2 is empty, lesson 3's script path is a folder, and lesson 9 does not exist. Lesson 1
    // is loaded before each one, so every case starts from a lesson with sentences.
    for (int lesson : {2, 3, 9}) { // empty, unreadable, missing
        load("Wandervale", 1);
        lessonPlayer_.calls.clear();
        load("Wandervale", lesson);
        EXPECT_FALSE(lessonPlayer_.calls.join(' ').contains("SetPosition")) << lesson;
        EXPECT_EQ(form().state.CurrentSentence, 0) << lesson;
        EXPECT_EQ(form().Text11->text(), "") << lesson;
        // Far past where lesson 1's sentences ended, the trackers find nothing to do.
        form().WordPicture->setVisible(true);
        // Position 400 is well past 314.25, where lesson 1's last sentence ended. If any earlier
        // sentence data remained, the ticks would redraw and hide WordPicture.
        lessonPlayer_.position = 400;
        for (int tick = 0; tick < 3; ++tick) {
            program().tracker().ContinuousTick();
            program().tracker().SentenceTick();
        }
        EXPECT_TRUE(form().WordPicture->visible()) << lesson; // no sentence was redrawn
        program().transport().Repeat();
        EXPECT_FALSE(lessonPlayer_.calls.join(' ').contains("SetPosition")) << lesson;
    }
}

} // namespace
