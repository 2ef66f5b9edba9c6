// The word popup as a learner meets it: a click on a word opens it beside the mouse with what
// the dictionary says, the word's recording follows, the link opens the word online, and the
// popup goes away with the sentence or the view but not with a click inside it.

#include "WordPopupView.h"

#include "SentenceTracker.h"
#include "support/ProgramFixture.h"

#include <QTest>

using namespace lumeport;

namespace {

class WordPopupViewTest : public ProgramFixture {
protected:
    void SetUp() override {
        writeText("SETTING/BookList/Wandervale.dat", "^第1课：One^");
        writeText("Book/Wandervale/1.dat",
                  "*^Making^ ^friends^ ^in^ ^Zürich^!^#在苏黎世交朋友！#1#2######"
                  "*^Go^.^#走。#3#4######*");
        writeFile("Sound/Wandervale/1.wmv", "media");
        writeText("lib.dll", "$make[meik]v. 做\r\n$friend[frend]n. 朋友\r\n"
                             "$in[in]prep. 在……里\r\n$../evil[x]n. 不该播放\r\n$");
        display_.mouse = {400, 300};
        start();
    }
    WordPopupView& popup() { return program().popup(); }
    // A click on subtitle tile n; the recording's timer then ticks.
    void clickWord(int n) {
        click(form().WriteWordLabel[n]);
        popup().PlayWordRecording();
    }
    QRectF popupBox() {
        const PictureBox& p = *form().WordPicture;
        return {p.left(), p.top(), p.width(), p.height()};
    }
};

TEST_F(WordPopupViewTest, AWordOpensBesideTheMouseWithWhatTheDictionarySays) {
    Form1& f = form();
    clickWord(3); // "friends", found through its ending
    EXPECT_TRUE(f.WordPicture->visible());
    EXPECT_EQ(f.WordEnglishTextLabel->caption(), "friend");
    EXPECT_EQ(f.WordPronTextLabel->caption(), "frend");
    EXPECT_EQ(f.WordChineseTextLabel->caption(), "n. 朋友\r\n");
    const Label& headword = *f.WordEnglishTextLabel;
    EXPECT_DOUBLE_EQ(f.WebWordFindLabel->left(), headword.left() + headword.width() + 110);
    EXPECT_EQ(popupBox(), QRectF(400 * 15 + 230, 300 * 15 + 230, 2295, 1350));
    EXPECT_EQ(wordPlayer_.file, path("Word/f/friend.wav"));

    display_.mouse = {500, 320};
    clickWord(5); // "in", exactly: the link 90 past the headword; the popup moves
    EXPECT_DOUBLE_EQ(f.WebWordFindLabel->left(), headword.left() + headword.width() + 90);
    EXPECT_DOUBLE_EQ(f.WordPicture->left(), 500 * 15 + 230);
    EXPECT_EQ(wordPlayer_.file, path("Word/i/in.wav"));
}

TEST_F(WordPopupViewTest, AMissShowsTheWordItselfAndStopsTheRecordingBeforeItsOwn) {
    Form1& f = form();
    clickWord(7); // "Zürich"
    EXPECT_EQ(f.WordEnglishTextLabel->caption(), "Zürich");
    EXPECT_EQ(f.WordPronTextLabel->caption(), "");
    EXPECT_EQ(f.WordChineseTextLabel->caption(), "<没找到!>");
    const qsizetype stop = wordPlayer_.calls.lastIndexOf("Stop");
    ASSERT_GE(stop, 0);
    EXPECT_EQ(wordPlayer_.calls.mid(stop + 1), QStringList{"SetFile " + path("Word/Z/Zürich.wav")});
}

TEST_F(WordPopupViewTest, ItFlipsAtTheRightAndBottomEdgesAndWidensForALongHeadword) {
    Form1& f = form();
    const double W = f.width(), H = f.height();
    const struct {
        QPoint mouse;
        bool left, above;
    } corners[] = {{{20, 20}, false, false},
                   {{1590, 20}, true, false},
                   {{20, 855}, false, true},
                   {{1590, 855}, true, true}};
    for (const auto& c : corners) {
        display_.mouse = c.mouse;
        clickWord(1);
        const QRectF box = popupBox();
        const double mx = c.mouse.x() * 15, my = c.mouse.y() * 15;
        EXPECT_DOUBLE_EQ(box.left(), c.left ? mx - box.width() : mx + 230) << c.mouse.x();
        EXPECT_DOUBLE_EQ(box.top(), c.above ? my - 210 - box.height() : my + 230) << c.mouse.y();
        EXPECT_LE(box.right(), W);
        EXPECT_LE(box.bottom(), H);
    }
    f.state.ClickedWord = "Incomprehensibilities";
    popup().ShowWordPopup();
    const Label& link = *f.WebWordFindLabel;
    EXPECT_DOUBLE_EQ(f.WordPicture->width(), link.left() + link.width() + 75);
    EXPECT_DOUBLE_EQ(f.WordShape->width(), f.WordPicture->width());
}

// The window manager may move the window away from the screen's corner, where its design
// puts it: the popup opens beside the mouse all the same.
TEST_F(WordPopupViewTest, ItOpensBesideTheMouseWhereverTheWindowStands) {
    QWidget* window = form().widget();
    window->move(200, 100);
    QTRY_COMPARE(window->mapToGlobal(QPoint(0, 0)), QPoint(200, 100));
    clickWord(3);
    EXPECT_DOUBLE_EQ(popupBox().left(), (400 - 200) * 15 + 230);
    EXPECT_DOUBLE_EQ(popupBox().top(), (300 - 100) * 15 + 230);
}

TEST_F(WordPopupViewTest, ItStaysForAClickInsideAndGoesWithTheSentenceTheViewOrTheVideo) {
    Form1& f = form();
    clickWord(1);
    click(f.WordChineseTextLabel);
    click(f.WordPicture);
    EXPECT_TRUE(f.WordPicture->visible());
    program().tracker().AdvanceSentence();
    EXPECT_FALSE(f.WordPicture->visible());
    clickWord(1);
    click(f.WindowsMediaPlayer1);
    EXPECT_FALSE(f.WordPicture->visible());
    clickWord(1);
    click(f.Label1[1]); // another tab
    EXPECT_FALSE(f.WordPicture->visible());
}

TEST_F(WordPopupViewTest, TheLinkOpensTheWordOnlineAndAHeadwordThatLeadsOutsidePlaysNothing) {
    Form1& f = form();
    clickWord(1);
    const double left = f.WebWordFindLabel->left();
    QTest::mousePress(f.WebWordFindLabel->widget(), Qt::LeftButton, {}, {2, 2});
    EXPECT_DOUBLE_EQ(f.WebWordFindLabel->left(), left + 15);
    QTest::mouseRelease(f.WebWordFindLabel->widget(), Qt::LeftButton, {}, {2, 2});
    EXPECT_DOUBLE_EQ(f.WebWordFindLabel->left(), left);
    EXPECT_EQ(shell_.opened.value(0), OnlineDictionary + "make");
    EXPECT_EQ(WordPopupView::OnlineAddress("Zürich & co"),
              OnlineDictionary + "Z%C3%BCrich%20%26%20co");

    wordPlayer_.calls.clear();
    f.state.ClickedWord = "../evil";
    popup().ShowWordPopup();
    popup().PlayWordRecording();
    EXPECT_EQ(f.WordEnglishTextLabel->caption(), "../evil");
    EXPECT_FALSE(wordPlayer_.calls.join(' ').contains("SetFile"));
    EXPECT_EQ(wordPlayer_.calls.value(wordPlayer_.calls.size() - 1), "Stop");
}

} // namespace
