// The translation exercise as a learner uses it: the rows covered by the kind chosen, a click
// that uncovers and covers again, the menu of kinds, "恢复", the voice icons and a long line
// that wraps.

#include "TranslationView.h"

#include "FullTextView.h"
#include "Transport.h"
#include "support/ProgramFixture.h"

#include <QTest>

using namespace lumeport;

namespace {

class TranslationViewTest : public ProgramFixture {
protected:
    void SetUp() override {
        writeText("SETTING/BookList/Wandervale.dat", "^第1课：One^");
        writeText("Book/Wandervale/1.dat", "*^One^.^#一。#1#2######*^Two^.^#二。#3#4######"
                                           "*^Three^.^#三。#5#6######*");
        writeFile("Sound/Wandervale/1.wmv", "media");
        start();
        click(form().Label1[2]); // the translation tab
        sounds_.played.clear();
    }
    TranslationView& view() { return program().translation(); }
    // Which lines of the three rows are covered: "E" English, "C" Chinese, "-" neither.
    QString covers() {
        QString look;
        for (int i = 1; i <= 3; ++i)
            look += view().englishCovered(i) && view().chineseCovered(i) ? "B"
                    : view().englishCovered(i)                           ? "E"
                    : view().chineseCovered(i)                           ? "C"
                                                                         : "-";
        return look;
    }
    void chooseKind(Label* area) {
        click(form().Command26);
        click(area);
    }
    QStringList soundsPlayed() {
        QStringList names;
        for (const QString& s : sounds_.played)
            names << s.section('/', -1);
        return names;
    }
};

TEST_F(TranslationViewTest, RowsStackEnglishOverChineseWithTheEnglishCovered) {
    Form1& f = form();
    const Label& english = *f.Label14[1];
    const Label& chinese = *f.Label8[1];
    const Label& template0 = *f.Label8.Template();
    EXPECT_DOUBLE_EQ(english.top(), template0.top() + template0.height() + 90);
    EXPECT_DOUBLE_EQ(english.left(), 557);
    EXPECT_DOUBLE_EQ(chinese.top(), english.top() + english.height() + 90);
    EXPECT_DOUBLE_EQ(f.Label58[1]->top(), chinese.top() - 75);
    EXPECT_DOUBLE_EQ(f.Label58[1]->width(), chinese.width());
    EXPECT_DOUBLE_EQ(f.Label14[2]->top(), chinese.top() + chinese.height() + 90);
    EXPECT_DOUBLE_EQ(f.Picture14->height(), f.Label14[3]->top() + f.Label14[3]->height() + 300);
    EXPECT_EQ(covers(), "EEE");
    EXPECT_EQ(english.foreColor(), english.backColor()); // covered, not changed
    EXPECT_EQ(english.caption(), "One.");
    EXPECT_EQ(english.pointer(), Pointer::Hand);
    EXPECT_EQ(chinese.pointer(), Pointer::Arrow);
}

TEST_F(TranslationViewTest, AnEnglishLineTurnsOverAndMakesItsSentenceCurrent) {
    Form1& f = form();
    lessonPlayer_.calls.clear();
    click(f.Label14[2]);
    EXPECT_EQ(covers(), "E-E");
    EXPECT_EQ(f.state.CurrentSentence, 2);
    EXPECT_TRUE(f.Line1[2]->visible());
    EXPECT_FALSE(lessonPlayer_.calls.join(' ').contains("Play")); // no playback change
    EXPECT_EQ(soundsPlayed(), (QStringList{"MouDown.wav", "MouUp.wav"}));
    click(f.Label14[2]);
    EXPECT_EQ(covers(), "EEE");
    sounds_.played.clear();
    click(f.Label8[3]); // the Chinese line does not respond in this kind
    EXPECT_EQ(covers(), "EEE");
    EXPECT_TRUE(sounds_.played.isEmpty());
    EXPECT_EQ(focused(), f.Combo2->widget());
}

TEST_F(TranslationViewTest, TheKindsCoverTheirLinesAndRestoreCoversThemAgain) {
    Form1& f = form();
    chooseKind(f.Label26); // from the English: the Chinese covered
    EXPECT_FALSE(f.Picture21->visible());
    EXPECT_EQ(covers(), "CCC");
    EXPECT_DOUBLE_EQ(f.Label41->top(), f.Label30->top() - 105);
    click(f.Label58[1]); // the strip turns its line over, with both sounds
    EXPECT_EQ(covers(), "-CC");
    EXPECT_EQ(soundsPlayed(), (QStringList{"MouDown.wav", "MouUp.wav"}));
    click(f.Label14[3]); // the English does not respond
    EXPECT_EQ(f.state.CurrentSentence, 1);

    chooseKind(f.Label25); // from the voice: both
    EXPECT_EQ(covers(), "BBB");
    click(f.Label14[1]);
    click(f.Label8[2]);
    EXPECT_EQ(covers(), "CEB");
    click(f.Command20); // "恢复"
    EXPECT_EQ(covers(), "BBB");
}

TEST_F(TranslationViewTest, TheMenuHighlightsTheRowUnderTheMouseAndClosesPlain) {
    Form1& f = form();
    click(f.Command26);
    ASSERT_TRUE(f.Picture21->visible());
    hover(f.Label26);
    EXPECT_EQ(f.Label33->backColor(), QColor(0x0000C0));
    EXPECT_EQ(f.Label30->foreColor(), QColor(Qt::white));
    EXPECT_EQ(f.Label32->backColor(), QColor(Qt::white));
    click(f.Picture14, {2, 2}); // the rows' background closes it
    EXPECT_FALSE(f.Picture21->visible());
    EXPECT_EQ(f.Label33->backColor(), QColor(Qt::white));
    EXPECT_EQ(f.Label30->foreColor(), QColor(Qt::black));
}

TEST_F(TranslationViewTest, AVoiceIconPlaysItsSentenceAndUncoversNothing) {
    Form1& f = form();
    click(f.Image18[3]);
    EXPECT_EQ(f.state.CurrentSentence, 3);
    EXPECT_DOUBLE_EQ(lessonPlayer_.position, 5);
    EXPECT_TRUE(lessonPlayer_.playing);
    EXPECT_TRUE(f.Timer1->isActive());
    EXPECT_FALSE(f.Timer2->isActive());
    EXPECT_EQ(covers(), "EEE");
}

// The box swallows whatever comes while it is open, as a real one does: it must open after the
// release that ends the double click, or the line stays turned.
TEST_F(TranslationViewTest, ADoubleClickShowsTheChineseInEnglishOnlyModeAndTheLineEndsAsItWas) {
    Form1& f = form();
    notices_.modal = true;
    auto doubleClick = [&](Control* c) {
        QTest::mouseClick(c->widget(), Qt::LeftButton, {}, {2, 2});
        QTest::mouseDClick(c->widget(), Qt::LeftButton, {}, {2, 2});
        QTest::mouseRelease(c->widget(), Qt::LeftButton, {}, {2, 2});
        QCoreApplication::processEvents(); // the event is over
        QCoreApplication::processEvents();
    };
    doubleClick(f.Label14[2]);
    EXPECT_TRUE(notices_.shown.isEmpty());
    EXPECT_EQ(covers(), "EEE"); // both clicks turned it, so it ends as it was
    program().fullText().SwitchMode();
    program().transport().Play();
    bool pausedWhileShown = false;
    notices_.whileShown = [&] { pausedWhileShown = !lessonPlayer_.playing; };
    doubleClick(f.Label14[2]);
    EXPECT_EQ(notices_.shown, QStringList{"中文: 二。"});
    EXPECT_TRUE(pausedWhileShown);
    EXPECT_EQ(covers(), "EEE");
    EXPECT_EQ(notices_.box.lost, 0);
}

TEST_F(TranslationViewTest, ALongEnglishLineWrapsIntoTheEstimatedLines) {
    const QString longLine = QString("^Word^ ").repeated(60) + "^end^.^";
    writeText("Book/Wandervale/1.dat", "*" + longLine + "#长句。#1#2######*");
    start();
    Form1& f = form();
    const Label& english = *f.Label14[1];
    const double wrap = f.state.RowWrapWidth;
    const double natural = english.textSize(english.caption()).width();
    ASSERT_GT(natural, wrap);
    EXPECT_DOUBLE_EQ(english.width(), wrap);
    const long long lines = std::llrint(natural + 45) / std::llrint(wrap);
    EXPECT_DOUBLE_EQ(english.height(), (lines + 1) * f.Label14.Template()->height());
    EXPECT_DOUBLE_EQ(f.Label8[1]->top(), english.top() + english.height() + 90);
}

} // namespace
