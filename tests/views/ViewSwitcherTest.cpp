// The tabs as a learner uses them: which panels each view shows, what playback does, where
// the keys go, the two media layouts, the tab highlights and the translation view's first-run
// tip. Every switch is a click on the tab.

#include "ViewSwitcher.h"

#include "Transport.h"
#include "support/ProgramFixture.h"

#include <QTest>
#include <array>

using namespace lumeport;

namespace {

constexpr ViewMode Play = ViewMode::Play, FullText = ViewMode::FullText,
                   Translation = ViewMode::Translation, Dictation = ViewMode::Dictation,
                   Notes = ViewMode::Notes, Card = ViewMode::SentenceCard;

class ViewSwitcherTest : public ProgramFixture {
protected:
    void SetUp() override {
        writeText("SETTING/BookList/Wandervale.dat", "^第1课：One^");
        writeText("Book/Wandervale/1.dat", "*^One^#一#10#11.5######*^Two^#二#12#13.5######*");
        writeFile("Sound/Wandervale/1.wmv", "media");
        writeFile("SETTING/num.dat", "4"); // not the first run
        start();
    }
    void choose(ViewMode view) { click(form().Label1[IndexOf(view)]); }
    ViewMode current() { return program().switcher().viewMode(); }
};

TEST_F(ViewSwitcherTest, EachViewShowsItsPanelsAndHidesTheOthers) {
    const struct {
        const char* panel;
        std::array<bool, 6> shown; // by view: play, full text, translation, dictation, notes, card
    } table[] = {
        {"Picture1", {1, 0, 0, 0, 0, 0}},  {"Picture7", {1, 0, 0, 0, 0, 0}},
        {"Command13", {1, 0, 0, 0, 0, 0}}, {"Picture3", {0, 1, 1, 1, 1, 1}},
        {"Picture13", {0, 1, 0, 0, 0, 0}}, {"AllWordTextPicture", {0, 1, 0, 0, 0, 0}},
        {"Picture17", {0, 0, 1, 0, 0, 0}}, {"Picture16", {0, 0, 1, 0, 0, 0}},
        {"Picture18", {0, 0, 0, 1, 1, 1}}, {"Picture19", {0, 0, 0, 1, 0, 1}},
        {"Picture27", {0, 0, 0, 0, 1, 0}}, {"Picture25", {0, 0, 0, 0, 0, 1}},
        {"Picture28", {0, 0, 0, 0, 0, 1}}, {"WordPicture", {0, 0, 0, 0, 0, 0}},
        {"Picture21", {0, 0, 0, 0, 0, 0}}, {"Text10", {0, 0, 0, 0, 0, 0}},
    };
    // Through every view and back, each switch from the one before.
    for (ViewMode view : {FullText, Translation, Dictation, Notes, Card, Play, Card, FullText}) {
        form().WordPicture->setVisible(true);
        form().Text10->setVisible(true);
        choose(view);
        ASSERT_EQ(current(), view);
        for (const auto& row : table)
            EXPECT_EQ(form().controlNamed(row.panel)->visible(), row.shown[IndexOf(view)])
                << row.panel << " in view " << IndexOf(view);
    }
}

TEST_F(ViewSwitcherTest, EachViewPausesOrReplaysAndTakesTheKeys) {
    const struct {
        ViewMode view;
        bool playing, timer1, timer2;
        const char* focus;
    } table[] = {
        {FullText, false, false, false, "Combo3"}, {Translation, false, false, false, "Combo2"},
        {Dictation, true, true, false, "Text1"},   {Notes, false, false, false, "RichTextBox7"},
        {Card, true, true, false, "Picture25"},    {Play, false, false, false, "Combo1"},
    };
    for (const auto& row : table) {
        program().transport().Play(); // playing on from sentence 1
        lessonPlayer_.position = 10.8;
        choose(row.view);
        const int k = IndexOf(row.view);
        EXPECT_EQ(lessonPlayer_.playing, row.playing) << k;
        EXPECT_EQ(form().Timer1->isActive(), row.timer1) << k;
        EXPECT_EQ(form().Timer2->isActive(), row.timer2) << k;
        EXPECT_DOUBLE_EQ(lessonPlayer_.position, row.playing ? 10 : 10.8) << k;
        EXPECT_EQ(focused(), form().controlNamed(row.focus)->widget()) << k;
        EXPECT_EQ(form().Command1->visible(), !row.playing) << k;
    }
}

// The card has no key receiver of its own, and the replay that enters it gives the keys to the
// view left: the card must take them, or what is typed in it goes to the dictation box under it.
TEST_F(ViewSwitcherTest, TheCardTakesTheKeysFromTheViewLeft) {
    for (ViewMode from : {Play, FullText, Translation, Notes, Dictation}) {
        choose(from);
        choose(Card);
        EXPECT_EQ(focused(), form().Picture25->widget()) << IndexOf(from);
    }
    sounds_.played.clear();
    QTest::keyClicks(focused(), "one"); // sentence 1's letters, then Enter
    QTest::keyClick(focused(), Qt::Key_Return);
    EXPECT_EQ(form().Text1->text(), "");
    EXPECT_TRUE(sounds_.played.isEmpty());
    EXPECT_EQ(form().state.CurrentSentence, 1);
    // The next sentence centres the full text, whose key sink takes the keys on the way.
    click(form().Command18);
    EXPECT_EQ(form().state.CurrentSentence, 2);
    EXPECT_EQ(focused(), form().Picture25->widget());
}

// A click on the video gives the keys to the sentence list's sink in every view; the arrows
// scroll the list only while the learner can see it.
TEST_F(ViewSwitcherTest, TheArrowsNeverScrollAHiddenView) {
    QString many = "*";
    for (int i = 1; i <= 60; ++i)
        many += QString("^Line^ ^%1^#第%1句#%2#%3######*").arg(i).arg(2 * i).arg(2 * i + 1);
    writeText("Book/Wandervale/1.dat", many);
    start();
    Form1& f = form();
    ASSERT_TRUE(f.Image14->visible()); // the list is taller than its viewport
    choose(Translation);
    click(f.WindowsMediaPlayer1); // the video click keeps the keys with the view shown
    EXPECT_EQ(focused(), f.Combo2->widget());
    f.Combo1->setFocus(); // and should the hidden list's sink ever hold them
    QTest::keyClick(focused(), Qt::Key_Down);
    EXPECT_DOUBLE_EQ(f.Picture10->top(), 0);
    choose(Play);
    QTest::keyClick(focused(), Qt::Key_Down);
    EXPECT_DOUBLE_EQ(f.Picture10->top(), -500);
}

TEST_F(ViewSwitcherTest, TheTabsShowWhichIsSelectedAndTakeNoClickThere) {
    Form1& f = form();
    choose(Dictation);
    EXPECT_DOUBLE_EQ(f.Image2->left(), f.Image1[3]->left() - 15);
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(f.Label1[k]->enabled(), k != 3) << k;
        EXPECT_EQ(f.Label2[k]->foreColor(), QColor(k == 3 ? 0xFFFFFF : 0x002963)) << k;
    }
    program().transport().Pause();
    lessonPlayer_.calls.clear();
    choose(Dictation); // the selected tab: nothing happens
    EXPECT_TRUE(lessonPlayer_.calls.isEmpty());

    hover(f.Label1[2]);
    EXPECT_DOUBLE_EQ(f.Image3->left(), f.Image1[2]->left() - 15);
    hover(f.Label1[3]); // over the selected tab, as over the window's background
    EXPECT_DOUBLE_EQ(f.Image3->left(), -1500);
}

TEST_F(ViewSwitcherTest, TheSmallVideoSitsAboveTheCoursePanelAndTheWideOneComesBack) {
    Form1& f = form();
    const QRectF wide(f.Picture12->left(), f.Picture12->top(), f.Picture12->width(),
                      f.Picture12->height());
    const QRectF widePlayer(0, 0, f.WindowsMediaPlayer1->width(), f.WindowsMediaPlayer1->height());
    click(f.Command13); // the course panel open in the play view
    choose(Translation);
    const PictureBox& media = *f.Picture12;
    const MediaWindow& player = *f.WindowsMediaPlayer1;
    EXPECT_DOUBLE_EQ(media.left(), 105);
    EXPECT_DOUBLE_EQ(media.width(), f.Picture3->width());
    EXPECT_DOUBLE_EQ(media.height(), media.width() - 590);
    // Larger than its area on every side: 90 left, 75 top, 140 right, 1005 bottom cut off.
    EXPECT_EQ(QRectF(player.left(), player.top(), player.width(), player.height()),
              QRectF(-90, -75, media.width() + 230, media.height() + 1080));
    EXPECT_DOUBLE_EQ(f.Picture3->top(), media.top() + media.height() + 60);
    EXPECT_DOUBLE_EQ(f.Picture3->height(), f.height() - f.Picture3->top() - 885);
    EXPECT_TRUE(f.Picture3->visible());
    EXPECT_DOUBLE_EQ(f.Command9->left(), 330);

    choose(Play); // the wide video, the course panel closed whatever the toggle left
    EXPECT_EQ(QRectF(media.left(), media.top(), media.width(), media.height()), wide);
    EXPECT_EQ(QRectF(player.left(), player.top(), player.width(), player.height()), widePlayer);
    EXPECT_FALSE(f.Picture3->visible());
    EXPECT_DOUBLE_EQ(f.Command9->left(), 570);
}

TEST_F(ViewSwitcherTest, TheTranslationTipIsShownOnceOnTheFirstRunOnly) {
    for (int runs : {0, 3}) {
        writeFile("SETTING/num.dat", QByteArray::number(runs));
        start();
        Form1& f = form();
        choose(Translation);
        EXPECT_EQ(f.Picture24->visible(), runs == 0) << runs;
        if (runs == 0) {
            EXPECT_EQ(f.Label43->caption(), "点击空行显示相应的英文或中文");
            EXPECT_DOUBLE_EQ(f.Picture24->left(), f.Label2[2]->left() + 370);
        }
        choose(Play);
        EXPECT_FALSE(f.Picture24->visible());
        choose(Translation);
        EXPECT_FALSE(f.Picture24->visible()) << runs;
    }
}

} // namespace
