// The study record fed by what the learner already does in the window: the dictation's checks
// grade sentences, the card's grade row and keys 1 to 4 grade the sentence shown, the popup's
// "生词本" puts a word in the notebook, and notebook words stand out wherever words are tiled.

#include "CardGrades.h"
#include "DesignPalette.h"
#include "StudySession.h"
#include "WordPopupView.h"
#include "support/ProgramFixture.h"

#include <QDir>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTest>

using namespace lumeport;

namespace {

// What the learner did before typing the right answer.
enum class Before { Nothing, WrongCheck, F8, F9, F9Twice, EnglishSetting };

class StudyInWindowTest : public ProgramFixture {
protected:
    void SetUp() override {
        writeText("SETTING/BookList/Wandervale.dat", "^第1课：One^");
        writeText("Book/Wandervale/1.dat", "*^Making^ ^friends^.^#交朋友。#1#2######"
                                           "*^Go^ ^home^.^#回家。#3#4######*");
        writeFile("Sound/Wandervale/1.wmv", "media");
        writeText("lib.dll", "$make[meik]v. 做\r\n$friend[frend]n. 朋友\r\n$go[gou]v. 去\r\n$");
        display_.mouse = {400, 300};
    }
    StudySession& study() { return program().study(); }
    StudyRecord& record() { return *study().record(); }
    // The ratings sentence i has been given, oldest first.
    std::vector<Rating> ratingsOf(int i) {
        std::vector<Rating> ratings;
        const auto card = record().sentenceCard(StudySentenceOf(form().state, i));
        if (!card) return ratings;
        for (const LoggedReview& review : record().reviewsOf(card->id))
            ratings.push_back(review.rating);
        return ratings;
    }
    QPlainTextEdit& answerBox() { return *static_cast<QPlainTextEdit*>(form().Text1->widget()); }
    void answer(const QString& text) {
        answerBox().clear();
        QTest::keyClicks(&answerBox(), text);
        QTest::keyClick(&answerBox(), Qt::Key_Return);
    }
    void key(Qt::Key k) { QTest::keyClick(focused(), k); }
    void doBefore(Before what);
};

void StudyInWindowTest::doBefore(Before what) {
    switch (what) {
    case Before::Nothing:
        return;
    case Before::WrongCheck:
        return answer("making fiends");
    case Before::F8:
        return key(Qt::Key_F8);
    case Before::F9Twice:
        key(Qt::Key_F9);
        [[fallthrough]];
    case Before::F9:
        return key(Qt::Key_F9);
    case Before::EnglishSetting:
        return click(form().Image20);
    }
}

TEST_F(StudyInWindowTest, TheDictationGradesASentenceByHowItWasWon) {
    const struct {
        const char* what;
        Before before;
        Rating rating;
    } cases[] = {
        {"right at the first Enter", Before::Nothing, Rating::Good},
        {"after a wrong check", Before::WrongCheck, Rating::Again},
        {"after F8 showed the English", Before::F8, Rating::Again},
        {"after F9 closed the Chinese", Before::F9, Rating::Good},
        {"after F9 closed and opened it", Before::F9Twice, Rating::Again},
        {"with the English always shown", Before::EnglishSetting, Rating::Again},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        program_.reset();
        for (const char* file : {"study.db", "study.db-wal", "study.db-shm"})
            QDir(path("SETTING")).remove(file);
        start();
        click(form().Label1[3]); // the dictation tab
        doBefore(c.before);
        answerBox().setFocus();
        answer("making friends");
        ASSERT_EQ(form().state.CurrentSentence, 2);
        EXPECT_EQ(ratingsOf(1), std::vector<Rating>{c.rating});
        // The next sentence starts clean, unless its English is always shown.
        answer("go home");
        const Rating next = c.before == Before::EnglishSetting ? Rating::Again : Rating::Good;
        EXPECT_EQ(ratingsOf(2), std::vector<Rating>{next});
    }
}

TEST_F(StudyInWindowTest, TheCardGradesByItsButtonsAndKeysButNotWhileTheNoteIsTyped) {
    start();
    click(form().Label1[5]); // the card
    Form1& f = form();
    EXPECT_TRUE(f.GradeCommand[3]->enabled());
    EXPECT_EQ(f.GradeCommand[1]->caption(), "重来 1分钟");
    EXPECT_EQ(f.GradeCommand[3]->caption(), "良好 10分钟");

    key(Qt::Key_3);
    EXPECT_EQ(ratingsOf(1), std::vector<Rating>{Rating::Good});
    EXPECT_EQ(f.GradeResult->caption(), "良好 · 10分钟后复习");
    click(f.GradeCommand[4]);
    EXPECT_EQ(ratingsOf(1), (std::vector<Rating>{Rating::Good, Rating::Easy}));

    // A key held down repeats; only its first press grades.
    for (int i = 0; i < 3; ++i) {
        QKeyEvent held(QEvent::KeyPress, Qt::Key_2, Qt::NoModifier, "2", true);
        QApplication::sendEvent(focused(), &held);
    }
    EXPECT_EQ(ratingsOf(1).size(), 2u);

    f.Text11->setFocus(); // the note box: the digits are the learner's text
    QTest::keyClick(f.Text11->widget(), Qt::Key_1);
    EXPECT_EQ(ratingsOf(1).size(), 2u);

    click(form().Label1[0]); // the play view: the keys grade nothing there
    key(Qt::Key_2);
    EXPECT_EQ(ratingsOf(1).size(), 2u);
}

TEST_F(StudyInWindowTest, APopupWordGoesIntoTheNotebookAndIsMarkedWhereverItStands) {
    start();
    Form1& f = form();
    EXPECT_EQ(f.WriteWordLabel[1]->foreColor(), Colour(Palette::White));
    click(f.WriteWordLabel[1]); // "Making"
    ASSERT_TRUE(f.NotebookLinkLabel->visible());
    EXPECT_EQ(f.NotebookLinkLabel->caption(), NotebookLinkCaption);
    click(f.NotebookLinkLabel);
    EXPECT_EQ(f.NotebookLinkLabel->caption(), InNotebookCaption);

    const std::vector<NotebookEntry> notebook = record().notebook();
    ASSERT_EQ(notebook.size(), 1u);
    EXPECT_EQ(notebook[0].word, (DictionaryWord{"make", "meik", "v. 做\r\n"}));
    EXPECT_EQ(notebook[0].meetings.at(0).sentence, StudySentenceOf(f.state, 1));
    // Its form in the sentence stands out on the dark strip and on the card's paper; the other
    // words stay plain.
    EXPECT_EQ(f.WriteWordLabel[1]->foreColor(), Colour(Palette::CurrentRow));
    EXPECT_EQ(f.SenWordLabel[1]->foreColor(), Colour(Palette::WindowBlue));
    EXPECT_EQ(f.WriteWordLabel[3]->foreColor(), Colour(Palette::White));

    // Looked up again in another sentence, it is met again.
    click(f.WriteWordLabel[1]);
    EXPECT_EQ(record().notebook().at(0).timesMet(), 1); // the same sentence, the same meeting
}

TEST_F(StudyInWindowTest, ADamagedRecordIsSetAsideAndToldOnceAndTheWindowWorksOn) {
    writeText("SETTING/study.db", "not a database at all");
    start();
    QTest::qWait(0); // the record opens once the window is up
    ASSERT_EQ(notices_.shown.size(), 1);
    EXPECT_TRUE(notices_.shown[0].startsWith("学习记录: "));
    // The damaged file is kept beside the fresh record, as it was.
    QStringList setAside;
    for (const QString& name : QDir(path("SETTING")).entryList(QDir::Files))
        if (name.startsWith("study") && readText("SETTING/" + name) == "not a database at all")
            setAside << name;
    EXPECT_EQ(setAside.size(), 1) << setAside.join(", ").toStdString();
    EXPECT_TRUE(study().available());
    click(form().Label1[5]);
    key(Qt::Key_3);
    EXPECT_EQ(ratingsOf(1).size(), 1u);
    EXPECT_EQ(notices_.shown.size(), 1);
}

} // namespace
