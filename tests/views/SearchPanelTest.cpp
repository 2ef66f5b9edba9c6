// Searching the library in the window: a phrase typed finds its sentences in every course, a
// click on a hit loads its lesson and plays that sentence alone, "全部播放" plays the hits one
// after another across lessons and courses until the learner takes over, and Ctrl+F brings
// the search box.

#include "SearchPanel.h"

#include "LibrarySearch.h"
#include "ReviewView.h"
#include "SearchHitList.h"
#include "SearchPlaylist.h"
#include "SentenceTracker.h"
#include "ViewSwitcher.h"
#include "support/ProgramFixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace lumeport;

namespace {

using Place = std::tuple<QString, int, int>; // course, lesson, sentence

class SearchPanelTest : public ProgramFixture {
protected:
    void SetUp() override {
        copySampleCourse();
        // A course of the learner's own beside the sample.
        writeText("SETTING/BookList/My Films.dat", "^A film^");
        writeText("Book/My Films/1.dat", "*^Hi^.^#嗨。#0.5#1.5######"
                                         "*^Nice^ ^to^ ^meet^ ^you^ ^again^.^#很高兴再次见到你。"
                                         "#2#3.5######*");
        writeFile("Sound/My Films/1.mp3", "media");
        start();
        QSignalSpy indexed(&program().librarySearch(), &LibrarySearch::updateEnded);
        QTRY_COMPARE_WITH_TIMEOUT(indexed.count(), 1, 20000);
        panel().show();
    }
    SearchPanel& panel() { return program().searchPanel(); }
    SearchPlaylist& playlist() { return program().playlist(); }

    void search(const QString& text) {
        QTest::keyClicks(panel().searchBox(), text);
        QTRY_VERIFY(!panel().results().hits.empty());
    }
    std::vector<Place> hitPlaces() {
        std::vector<Place> places;
        for (const SearchHit& hit : panel().results().hits)
            places.emplace_back(hit.lesson.course, hit.lesson.lesson, hit.sentence);
        return places;
    }
    void clickHit(int row) {
        QListView* list = panel().hitList();
        const QRect rect = list->visualRect(list->model()->index(row, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    }
    // Playback runs past the current sentence's end, and the sentence tracker looks.
    void playPastSentenceEnd() {
        lessonPlayer_.position = form().state.SentenceEndSeconds + 0.02;
        program().tracker().SentenceTick();
    }
    Place playingPlace() {
        const FormState& s = form().state;
        return {s.Lesson.LoadedCourseName, s.Lesson.LoadedLessonNo, s.CurrentSentence};
    }
    int markedRow() {
        const auto* model = static_cast<const SearchHitModel*>(panel().hitList()->model());
        return model->playing();
    }
};

// The hits of "meet you": two in the sample's first lesson, one in its sixth, one in the
// learner's own course, in the library's order.
const std::vector<Place> kMeetYou = {
    {"Wandervale", 1, 5}, {"Wandervale", 1, 6}, {"Wandervale", 6, 12}, {"My Films", 1, 2}};

TEST_F(SearchPanelTest, AClickOnAHitLoadsItsLessonAndPlaysThatSentenceAlone) {
    search("meet you");
    EXPECT_EQ(hitPlaces(), kMeetYou);
    EXPECT_EQ(panel().statusLine()->text(), "共 4 句");
    EXPECT_EQ(panel().hitList()->model()->index(3, 0).data(SearchHitModel::PlaceRole),
              "My Films · 第1课 · 第2句");

    clickHit(3);
    EXPECT_EQ(playingPlace(), (Place{"My Films", 1, 2}));
    EXPECT_EQ(form().TreeView1->nodeFullPath(form().TreeView1->selectedNode()), "My Films\\A film");
    EXPECT_EQ(lessonPlayer_.file, path("Sound/My Films/1.mp3"));
    EXPECT_DOUBLE_EQ(lessonPlayer_.position, 2.0);
    EXPECT_TRUE(lessonPlayer_.playing);
    EXPECT_EQ(markedRow(), 3);

    // Alone: at its end playback rests, and no other hit follows.
    playPastSentenceEnd();
    EXPECT_FALSE(lessonPlayer_.playing);
    EXPECT_EQ(playingPlace(), (Place{"My Films", 1, 2}));
    EXPECT_EQ(markedRow(), -1);

    // A hit in the lesson loaded plays without loading it again.
    const int loads = int(lessonPlayer_.calls.count("SetFile " + path("Sound/My Films/1.mp3")));
    clickHit(3);
    EXPECT_EQ(lessonPlayer_.calls.count("SetFile " + path("Sound/My Films/1.mp3")), loads);
    EXPECT_TRUE(lessonPlayer_.playing);
}

TEST_F(SearchPanelTest, PlayAllPlaysEachHitInTurnAcrossLessonsAndCourses) {
    search("meet you");
    QTest::mouseClick(panel().playAllButton(), Qt::LeftButton);
    for (int row = 0; row < int(kMeetYou.size()); ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(playingPlace(), kMeetYou[size_t(row)]);
        EXPECT_DOUBLE_EQ(lessonPlayer_.position, form().state.SentenceStartSeconds);
        EXPECT_TRUE(lessonPlayer_.playing);
        EXPECT_TRUE(form().Timer1->isActive());
        EXPECT_FALSE(form().Timer2->isActive()); // each sentence alone
        EXPECT_EQ(markedRow(), row);
        playPastSentenceEnd();
    }
    // After the last hit playback rests as after any sentence.
    EXPECT_FALSE(lessonPlayer_.playing);
    EXPECT_EQ(playingPlace(), kMeetYou.back());
    EXPECT_EQ(playlist().playing(), -1);
}

TEST_F(SearchPanelTest, PlayAllStopsWhenTheLearnerTakesOver) {
    search("meet you");
    const struct {
        const char* what;
        std::function<void()> takeOver;
        Place after; // where playback rests at the sentence's end
    } cases[] = {
        {"pause and play",
         [&] {
             click(form().Command2);
             click(form().Command1);
         },
         {"Wandervale", 1, 5}},
        {"the next sentence", [&] { click(form().Command18); }, {"Wandervale", 1, 6}},
        {"another lesson", [&] { click(form().Command8); }, {"Wandervale", 2, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTest::mouseClick(panel().playAllButton(), Qt::LeftButton);
        ASSERT_EQ(playingPlace(), kMeetYou[0]);
        c.takeOver();
        EXPECT_EQ(playlist().playing(), -1);
        EXPECT_EQ(markedRow(), -1);
        // The sentence playing goes on as any other: no hit follows it.
        form().Timer1->start();
        form().Timer2->stop();
        playPastSentenceEnd();
        EXPECT_EQ(playingPlace(), c.after);
    }
}

TEST_F(SearchPanelTest, ControlFShowsTheReviewTabWithTheKeysInTheSearchBox) {
    QTest::keyClick(focused() ? focused() : form().widget(), Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(program().switcher().viewMode(), ViewMode::Review);
    EXPECT_EQ(panel().focusWidget(), panel().searchBox());

    // The section's own button does the same, so typing goes straight into the box.
    click(form().Label1[IndexOf(ViewMode::Play)]);
    click(form().Label1[IndexOf(ViewMode::Review)]);
    program().review().ShowSection(ReviewView::Section::Review);
    QPushButton* searchButton = program().review().sectionButton(ReviewView::Section::Search);
    QTest::mouseClick(searchButton, Qt::LeftButton);
    QTest::keyClicks(focused(), "easy");
    EXPECT_EQ(panel().searchBox()->text(), "easy");
}

TEST_F(SearchPanelTest, TheTotalIsToldWhenMoreSentencesMatchThanAreShown) {
    QStringList records;
    for (int i = 1; i <= 600; ++i)
        records << QString("*^Take^ ^it^ ^easy^ ^%1^.^#放松点%1。#%1#%1.5######").arg(i);
    writeText("SETTING/BookList/Drills.dat", "^Drill^");
    writeText("Book/Drills/1.dat", records.join("") + "*");
    program().librarySearch().IndexLesson({"Drills", 1});
    search("take it easy");
    EXPECT_EQ(panel().results().hits.size(), 500u);
    EXPECT_EQ(panel().statusLine()->text(), "共 600 句，显示前 500 句");

    QTest::keyClicks(panel().searchBox(), " zebra");
    QTRY_COMPARE(panel().statusLine()->text(), "没有找到含有“take it easy zebra”的句子");
    EXPECT_FALSE(panel().playAllButton()->isEnabled());
}

} // namespace
