// The full text as a learner uses it: the running text in its two layouts, a word clicked to
// play its sentence, right-clicked to look it up, double-clicked for the Chinese, and the
// current sentence underlined. Clicks go to the text panel where the tile is drawn.

#include "FullTextView.h"

#include "SentenceTracker.h"
#include "Transport.h"
#include "support/ProgramFixture.h"

#include <QTest>

using namespace lumeport;

namespace {

// Sentence 2 repeats sentence 1 (a line said twice), which the view must tell apart.
const QString Lesson = QStringLiteral("*^Good^ ^morning^!^#早上好！#1#2.5######"
                                      "*^Good^ ^morning^!^#早上好！#1#2.5######"
                                      "*^How^ ^are^ ^you^?^#你好吗？#3#4.5######*");

class FullTextViewTest : public ProgramFixture {
protected:
    void SetUp() override {
        writeText("SETTING/BookList/Wandervale.dat", "^第1课：One^");
        writeText("Book/Wandervale/1.dat", Lesson);
        writeFile("Sound/Wandervale/1.wmv", "media");
        start();
        click(form().Label1[1]); // the full-text tab
        view().BuildFullText();  // Timer5's tick after the load
    }
    FullTextView& view() { return program().fullText(); }
    const FullTextView::Tile& tile(int k) { return view().tile(k); }
    // The middle of tile k on the text panel, in pixels.
    QPoint at(int k) {
        const QPointF centre = tile(k).box.center();
        const PictureBox& content = *form().AllWordMainPicture;
        return {content.pixelsFromTwips(centre.x()), content.pixelsFromTwips(centre.y())};
    }
    void clickTile(int k, Qt::MouseButton button = Qt::LeftButton) {
        click(form().AllWordMainPicture, at(k), button);
    }
    QList<int> underlined() {
        QList<int> tiles;
        for (int k = 1; k <= view().tileCount(); ++k)
            if (tile(k).underlined) tiles << k;
        return tiles;
    }
    static QList<int> range(int from, int to) {
        QList<int> r;
        for (int k = from; k <= to; ++k)
            r << k;
        return r;
    }
};

TEST_F(FullTextViewTest, ParallelModePutsEachSentenceUnderItsIconAboveItsChinese) {
    const Label& r = *form().AllWordTextLabel.Template();
    ASSERT_EQ(view().tileCount(), 17); // 4 tiles and a marker, twice; then 6 and a marker
    EXPECT_TRUE(tile(5).marker);
    EXPECT_EQ(tile(5).text, "#早上好！#1#2.5######");
    EXPECT_FALSE(tile(5).shown);
    const double edge = 465 + r.textSize("r").width();
    EXPECT_EQ(tile(1).box.topLeft(), QPointF(edge, 245));
    const Image& icon1 = *form().AllVoiceImage[1];
    EXPECT_EQ(QPointF(icon1.left(), icon1.top()), QPointF(60, 245));
    const Label& chinese1 = *form().AllChineseLabel[1];
    EXPECT_EQ(QPointF(chinese1.left(), chinese1.top()), QPointF(edge, tile(1).box.bottom() + 90));
    // The next sentence: its marker before it, 90 under the Chinese line, with its icon.
    EXPECT_DOUBLE_EQ(tile(5).box.left(), edge - 15);
    EXPECT_DOUBLE_EQ(tile(5).box.top(), chinese1.top() + chinese1.height() + 90);
    EXPECT_EQ(tile(6).box.topLeft(), QPointF(edge, tile(5).box.top()));
    EXPECT_DOUBLE_EQ(form().AllVoiceImage[2]->top(), tile(5).box.top());
    const Label& chinese3 = *form().AllChineseLabel[3];
    EXPECT_DOUBLE_EQ(form().AllWordMainPicture->height(), chinese3.top() + chinese3.height() + 180);
}

TEST_F(FullTextViewTest, TheModeButtonSwitchesToEnglishOnlyParagraphsAndBack) {
    Form1& f = form();
    click(f.Command14);
    EXPECT_EQ(f.Command14->caption(), "对照模式");
    EXPECT_TRUE(f.Picture24->visible());
    EXPECT_EQ(f.Label43->caption(), "双击英文句子可以查看译文。");
    hover(f.AllWordMainPicture, at(1)); // crossing the text keeps the tip
    EXPECT_TRUE(f.Picture24->visible());
    hover(f.AllWordMainPicture, {1, 1}); // the panel's own background hides it
    EXPECT_FALSE(f.Picture24->visible());
    EXPECT_FALSE(f.AllChineseLabel[1]->visible());
    EXPECT_FALSE(f.AllVoiceImage[1]->visible());
    const double edge = 365 + f.AllWordTextLabel.Template()->textSize("r").width();
    EXPECT_EQ(tile(1).box.topLeft(), QPointF(edge, 260));
    // A new paragraph 135 under the sentence before, whose invisible marker ends its line.
    EXPECT_EQ(tile(6).box.topLeft(), QPointF(edge, tile(5).box.bottom() + 135));
    EXPECT_DOUBLE_EQ(f.AllWordMainPicture->height(), tile(17).box.top() + 880);
    click(f.Command14);
    EXPECT_EQ(f.Command14->caption(), "原文模式");
    EXPECT_FALSE(f.Picture24->visible());
    EXPECT_TRUE(f.AllChineseLabel[1]->visible());
}

TEST_F(FullTextViewTest, OnlyWordsStartANewLine) {
    Form1& f = form();
    const Label& model = *f.AllWordTextLabel.Template();
    const double edge = 465 + model.textSize("r").width();
    const double toMorning = edge + model.textSize("Good").width() + model.textSize(" ").width();
    // The line limit is the viewport's width less 600. "morning" just fails to fit: it starts
    // the next line; "!" just fails to fit: it stays at the end of its line.
    f.AllWordTextPicture->setWidth(toMorning + model.textSize("morning").width() - 1 + 600);
    view().BuildFullText();
    EXPECT_EQ(tile(3).box.left(), edge);
    EXPECT_GT(tile(3).box.top(), tile(1).box.top());
    f.AllWordTextPicture->setWidth(toMorning + model.textSize("morning!").width() - 1 + 600);
    view().BuildFullText();
    EXPECT_EQ(tile(4).box.top(), tile(1).box.top());
}

TEST_F(FullTextViewTest, ALeftClickPlaysTheWordsOwnSentenceAloneAndUnderlinesIt) {
    Form1& f = form();
    lessonPlayer_.position = 4;
    clickTile(7); // "morning" of the repeated line: sentence 2, not 1
    EXPECT_EQ(f.state.CurrentSentence, 2);
    EXPECT_EQ(underlined(), range(5, 10)); // from sentence 1's marker through its own
    EXPECT_TRUE(f.Timer1->isActive());
    EXPECT_FALSE(f.Timer2->isActive());
    EXPECT_TRUE(lessonPlayer_.playing);
    EXPECT_DOUBLE_EQ(lessonPlayer_.position, 1);
    EXPECT_EQ(focused(), f.Combo3->widget());
    // The hint, at the first word clicked on one of the first runs, goes at the next click.
    EXPECT_TRUE(f.Picture32->visible());
    EXPECT_DOUBLE_EQ(f.Picture32->left(), tile(7).box.right() + 60);
    clickTile(11);
    EXPECT_FALSE(f.Picture32->visible());
    EXPECT_EQ(f.state.CurrentSentence, 3);
    EXPECT_EQ(underlined(), range(10, 17));
}

TEST_F(FullTextViewTest, ARightClickLooksUpAWordAndChangesNothingElse) {
    Form1& f = form();
    program().transport().Pause();
    lessonPlayer_.calls.clear();
    clickTile(13, Qt::RightButton); // "are", in another sentence
    EXPECT_EQ(f.state.ClickedWord, "are");
    EXPECT_EQ(f.state.CurrentSentence, 1);
    EXPECT_TRUE(lessonPlayer_.calls.isEmpty());
    f.state.ClickedWord.clear();
    clickTile(4, Qt::RightButton); // "!"
    EXPECT_EQ(f.state.ClickedWord, "");
}

// The box swallows whatever comes while it is open, as a real one does: it must open after the
// release that ends the double click, which plays the sentence once more once it is closed.
TEST_F(FullTextViewTest, ADoubleClickShowsTheChineseInEnglishOnlyModeThenPlaysTheSentenceAgain) {
    Form1& f = form();
    QWidget* panel = f.AllWordMainPicture->widget();
    notices_.modal = true;
    auto doubleClick = [&](int k) {
        QTest::mouseClick(panel, Qt::LeftButton, {}, at(k));
        QTest::mouseDClick(panel, Qt::LeftButton, {}, at(k));
        QTest::mouseRelease(panel, Qt::LeftButton, {}, at(k));
        QCoreApplication::processEvents(); // the event is over
        QCoreApplication::processEvents();
    };
    doubleClick(12);
    EXPECT_TRUE(notices_.shown.isEmpty()); // parallel: only the two clicks
    click(f.Command14);
    bool pausedWhileShown = false;
    notices_.whileShown = [&] {
        pausedWhileShown = !lessonPlayer_.playing;
        lessonPlayer_.position = 3.7; // where the first click's playing had got to
    };
    doubleClick(12);
    EXPECT_EQ(notices_.shown, QStringList{"中文: 你好吗？"});
    EXPECT_TRUE(pausedWhileShown);
    EXPECT_EQ(notices_.box.lost, 0);
    EXPECT_EQ(f.state.CurrentSentence, 3);
    EXPECT_TRUE(lessonPlayer_.playing); // from the sentence's start again
    EXPECT_DOUBLE_EQ(lessonPlayer_.position, 3);
    EXPECT_TRUE(f.Command2->visible());
}

TEST_F(FullTextViewTest, TheTrackersSentenceIsUnderlinedAndAVoiceIconPlaysItsSentence) {
    Form1& f = form();
    EXPECT_EQ(underlined(), range(1, 4)); // sentence 1, before any marker
    program().tracker().AdvanceSentence();
    EXPECT_EQ(underlined(), range(5, 9)); // the marker before it and its words
    click(f.AllVoiceImage[3]);
    EXPECT_EQ(f.state.CurrentSentence, 3);
    EXPECT_EQ(underlined(), range(10, 16));
    EXPECT_DOUBLE_EQ(lessonPlayer_.position, 3);
    EXPECT_TRUE(f.Timer1->isActive());
    EXPECT_EQ(sounds_.played.mid(sounds_.played.size() - 2),
              (QStringList{path("SETTING/Sound/MouDown.wav"), path("SETTING/Sound/MouUp.wav")}));
}

TEST_F(FullTextViewTest, ALongLessonScrollsWithItsBarAndTheArrowKeys) {
    QString many = "*";
    for (int i = 1; i <= 60; ++i)
        many += QString("^Sentence^ ^%1^.^#第%1句。#%1#%2######*").arg(i).arg(i + 0.5);
    writeText("Book/Wandervale/1.dat", many);
    start();
    click(form().Label1[1]);
    view().BuildFullText();
    Form1& f = form();
    const PictureBox& content = *f.AllWordMainPicture;
    ASSERT_GT(content.height(), f.AllWordTextPicture->height());
    EXPECT_TRUE(f.AllWordMoveImage->visible());
    f.Combo3->setFocus();
    QTest::keyClick(focused(), Qt::Key_Down);
    EXPECT_DOUBLE_EQ(content.top(), -500);
    QTest::keyClick(focused(), Qt::Key_Up);
    QTest::keyClick(focused(), Qt::Key_Up);
    EXPECT_DOUBLE_EQ(content.top(), 0); // flush with the start, never above it
    click(f.AllWordDownCommand);
    EXPECT_DOUBLE_EQ(content.top(), -500);
    EXPECT_GT(f.AllWordMoveImage->top(), 255);

    writeText("Book/Wandervale/1.dat", Lesson); // a lesson that fits: no bar, keys do nothing
    click(f.Command8);
    click(f.Command9);
    view().BuildFullText();
    EXPECT_FALSE(f.AllWordMoveImage->visible());
    f.Combo3->setFocus();
    QTest::keyClick(focused(), Qt::Key_Down);
    EXPECT_DOUBLE_EQ(content.top(), 0);
}

} // namespace
