// The practice engine over the whole program with a player whose clock the test drives: the
// trackers' ticks and the silence's end are run as the time passes, and what happened is read
// back from the event log the program writes.

#include "PracticeEngine.h"

#include "DesignPalette.h"
#include "SentenceTracker.h"
#include "ViewSwitcher.h"
#include "support/ProgramFixture.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPlainTextEdit>
#include <QTemporaryFile>
#include <QTest>

using namespace lumeport;

namespace {

// Three sentences: 1.0-3.0 (2 s), 3.5-5.0 and 5.5-7.0 (1.5 s each).
const QString Lesson = QStringLiteral("*^One^.^#一。#1#3######*^Two^.^#二。#3.5#5######"
                                      "*^Three^.^#三。#5.5#7######*");

class PracticeTest : public ProgramFixture {
protected:
    void SetUp() override {
        qputenv("LUMEPORT_LOG", log_.fileName().toLocal8Bit());
        writeText("SETTING/BookList/Wandervale.dat", "^第1课：One^");
        writeText("Book/Wandervale/1.dat", Lesson);
        writeFile("Sound/Wandervale/1.wmv", "media");
    }
    void TearDown() override { qunsetenv("LUMEPORT_LOG"); }

    void startWith(const PracticeSettings& settings, ViewMode view = ViewMode::Play) {
        start();
        program().switcher().SelectView(view);
        program().practice().SetSettings(settings);
        QFile::resize(log_.fileName(), 0); // the start is not the practice
        const Follow follow = view == ViewMode::Play ? Follow::Lesson : Follow::Sentence;
        program().starter().Start(1, follow, {});
    }
    PracticeEngine& practice() { return program().practice(); }

    // Lets `seconds` pass in 10 ms steps, as the timers would: the trackers tick while they
    // run, and a silence ends when its time is over.
    void pass(double seconds) {
        SentenceTracker& tracker = program().tracker();
        double silence = 0;
        for (int step = 0; step < seconds * 100; ++step) {
            lessonPlayer_.advance(0.01);
            if (practice().inGap()) {
                silence += 0.01;
                if (silence + 1e-9 >= practice().gapLength()) {
                    silence = 0;
                    practice().GapOver();
                }
                continue;
            }
            if (form().Timer2->isActive())
                tracker.OnTimer2();
            else if (form().Timer1->isActive())
                tracker.OnTimer1();
        }
    }
    // What the learner heard: sentences, repeats, silences, speeds and where playback rested.
    QStringList heard() {
        QStringList trace;
        QFile file(log_.fileName());
        if (!file.open(QIODevice::ReadOnly)) return trace;
        for (const QByteArray& line : file.readAll().split('\n')) {
            const QJsonObject e = QJsonDocument::fromJson(line).object();
            const QString event = e["event"].toString();
            const QString at = QString::number(e["sentence"].toInt());
            if (event == "sentence") trace << "s" + at;
            if (event == "repeat") trace << QString("s%1 play %2").arg(at).arg(e["play"].toInt());
            if (event == "gap") trace << "gap " + QString::number(e["seconds"].toDouble());
            if (event == "speed") trace << "speed " + QString::number(e["speed"].toDouble());
        }
        return trace;
    }
    bool resting() { return !lessonPlayer_.playing; }

    QTemporaryFile log_{QDir::temp().filePath("practice-log-XXXXXX")};
    bool opened_ = log_.open();
};

PracticeSettings settingsOf(int count, double gapFactor = 0, std::vector<double> ladder = {},
                            bool autoAdvance = false) {
    PracticeSettings s;
    s.repeatCount = count;
    s.gapFactor = gapFactor;
    s.speedLadder = std::move(ladder);
    s.autoAdvance = autoAdvance;
    return s;
}

TEST_F(PracticeTest, EachSentencePlaysAsOftenAsAskedWithItsSilencesThenMovesOn) {
    const struct {
        const char* name;
        PracticeSettings settings;
        ViewMode view;
        QStringList heard;
        bool restsAtTheEnd;
    } cases[] = {
        {"as always, play view", settingsOf(1), ViewMode::Play, {"s1", "s2", "s3"}, true},
        {"three plays, play view",
         settingsOf(3),
         ViewMode::Play,
         {"s1", "s1 play 2", "s1 play 3", "s2", "s2 play 2", "s2 play 3", "s3", "s3 play 2",
          "s3 play 3"},
         true},
        {"two plays and a sentence length of silence",
         settingsOf(2, 1.0),
         ViewMode::Play,
         {"s1", "gap 2", "s1 play 2", "gap 2", "s2", "gap 1.5", "s2 play 2", "gap 1.5", "s3",
          "gap 1.5", "s3 play 2", "gap 1.5"},
         true},
        {"two plays in the full text: a pause at the first sentence's end",
         settingsOf(2),
         ViewMode::FullText,
         {"s1", "s1 play 2"},
         true},
        {"two plays in dictation with auto-advance",
         settingsOf(2, 0.5, {}, true),
         ViewMode::Dictation,
         {"s1", "gap 1", "s1 play 2", "gap 1", "s2", "gap 0.75", "s2 play 2", "gap 0.75", "s3",
          "gap 0.75", "s3 play 2", "gap 0.75"},
         true},
        {"a ladder of speeds in the play view",
         settingsOf(2, 0, {0.8, 1.0}),
         ViewMode::Play,
         {"s1", "speed 1", "s1 play 2", "speed 0.8", "s2", "speed 1", "s2 play 2", "speed 0.8",
          "s3", "speed 1", "s3 play 2"},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        startWith(c.settings, c.view);
        pass(40);
        EXPECT_EQ(heard(), c.heard);
        EXPECT_EQ(resting(), c.restsAtTheEnd);
    }
}

TEST_F(PracticeTest, MovingOnByItselfInDictationEmptiesTheAnswerBox) {
    startWith(settingsOf(1, 0, {}, true), ViewMode::Dictation);
    auto* box = static_cast<QPlainTextEdit*>(form().Text1->widget());
    QTest::keyClicks(box, "half an ans");
    pass(2.1); // sentence 1 heard to its end; sentence 2 starts
    ASSERT_EQ(form().state.CurrentSentence, 2);
    EXPECT_EQ(box->toPlainText(), "");
    EXPECT_EQ(focused(), box);
}

TEST_F(PracticeTest, AnyMoveOfTheLearnersEndsTheSilence) {
    startWith(settingsOf(3, 1.0));
    pass(2.05); // sentence 1 played once; its silence runs
    ASSERT_TRUE(practice().inGap());
    QTest::mouseClick(form().Command2->widget(), Qt::LeftButton); // pause
    EXPECT_FALSE(practice().inGap());
    pass(5);
    EXPECT_EQ(heard(), (QStringList{"s1", "gap 2"}));
    EXPECT_FALSE(lessonPlayer_.playing);
    EXPECT_FALSE(form().Timer1->isActive() || form().Timer2->isActive());
}

TEST_F(PracticeTest, TheSpeedKeysStepBetweenHalfAndDoubleAndBackToNormal) {
    startWith(PracticeSettings{});
    QWidget* keys = form().Combo1->widget();
    const struct {
        Qt::Key key;
        int times;
        double speed;
    } steps[] = {
        {Qt::Key_F2, 3, 0.7}, {Qt::Key_F2, 9, 0.5}, {Qt::Key_F3, 20, 2.0}, {Qt::Key_F4, 1, 1.0}};
    for (const auto& s : steps) {
        for (int i = 0; i < s.times; ++i)
            QTest::keyClick(keys, s.key);
        EXPECT_DOUBLE_EQ(lessonPlayer_.speed, s.speed);
        EXPECT_DOUBLE_EQ(wordPlayer_.speed, 1.0);
    }
    // The settings outlive the run.
    QTest::keyClick(keys, Qt::Key_F2);
    QTest::keyClick(keys, Qt::Key_F5);
    QTest::keyClick(keys, Qt::Key_F6);
    close();
    start();
    EXPECT_DOUBLE_EQ(lessonPlayer_.speed, 0.9);
    EXPECT_EQ(practice().settings().repeatCount, 2);
    EXPECT_DOUBLE_EQ(practice().settings().gapFactor, 0.25);
}

TEST_F(PracticeTest, AtTheDefaultsThePlayerIsNeverAskedForASpeed) {
    start();
    pass(10);
    for (const QString& call : lessonPlayer_.calls)
        EXPECT_FALSE(call.startsWith("SetSpeed")) << call.toStdString();
}

} // namespace

namespace {

const QColor Black = Colour(Palette::Black), White = Colour(Palette::White);

TEST_F(PracticeTest, BlindListeningHidesWhatIsNotRevealedAndKeepsWhatWas) {
    startWith(settingsOf(2));
    QWidget* keys = form().Combo1->widget();
    QTest::keyClick(keys, Qt::Key_F10);
    EXPECT_EQ(form().Label6->foreColor(), Black); // the English line, in the bar's black
    EXPECT_EQ(form().Label7->foreColor(), Black);
    EXPECT_EQ(form().Label5[3]->foreColor(), Colour(Palette::ListBlue)); // in the list's ground

    // A click on the bar shows the sentence; a click on a hidden word does not look it up.
    QTest::mouseClick(form().Picture2->widget(), Qt::LeftButton, {}, QPoint(650, 70));
    EXPECT_EQ(form().Label6->foreColor(), White);

    // Sentence 2 shows by itself once its last play is over, and sentence 1 stays readable.
    pass(4.7);
    ASSERT_EQ(form().state.CurrentSentence, 2);
    EXPECT_EQ(form().Label6->foreColor(), Black);
    pass(3.0);
    EXPECT_EQ(form().state.CurrentSentence, 3);
    EXPECT_NE(form().Label5[1]->foreColor(), Colour(Palette::ListBlue));
    EXPECT_NE(form().Label5[2]->foreColor(), Colour(Palette::ListBlue));

    // Enter outside a text box shows the current one.
    EXPECT_EQ(form().Label6->foreColor(), Black);
    QTest::keyClick(keys, Qt::Key_Return);
    EXPECT_EQ(form().Label6->foreColor(), White);
}

TEST_F(PracticeTest, ASentencesTimesMovedByEarAreWrittenBackAndCanBeUndone) {
    startWith(PracticeSettings{});
    QWidget* keys = form().Combo1->widget();
    QTest::keyClick(keys, Qt::Key_Right, Qt::AltModifier);
    QTest::keyClick(keys, Qt::Key_Right, Qt::AltModifier);
    QTest::keyClick(keys, Qt::Key_Left, Qt::AltModifier | Qt::ShiftModifier);
    EXPECT_DOUBLE_EQ(form().state.SentenceStartSeconds, 1.2);
    EXPECT_DOUBLE_EQ(form().state.SentenceEndSeconds, 2.9);
    EXPECT_DOUBLE_EQ(lessonPlayer_.position, 1.2); // heard again at once from its new start
    EXPECT_EQ(readText("Book/Wandervale/1.dat"), QString(Lesson).replace("#1#3#", "#1.2#2.9#"));

    QTest::keyClick(keys, Qt::Key_Backspace, Qt::AltModifier);
    EXPECT_EQ(readText("Book/Wandervale/1.dat"), Lesson);
    EXPECT_DOUBLE_EQ(lessonPlayer_.position, 1.0);
}

TEST_F(PracticeTest, AFailureToldAndANoteWrittenAreLogged) {
    writeText("SETTING/BookList/Wandervale.dat", "^第1课：One^第2课：Two^");
    writeText("Book/Wandervale/2.dat", Lesson);
    start();
    form().TreeView1->nodeClicked(3); // lesson 2 has no media
    ASSERT_EQ(notices_.shown.size(), 1);
    click(form().Label1[IndexOf(ViewMode::SentenceCard)]);
    form().Text11->setFocus();
    QTest::keyClicks(form().Text11->widget(), "a note");
    click(form().Command21); // any button writes the note back

    QStringList errors;
    std::vector<bool> notes;
    QFile file(log_.fileName());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QJsonObject e = QJsonDocument::fromJson(line).object();
        if (e["event"] == "error") errors << e["text"].toString();
        if (e["event"] == "note") notes.push_back(e["ok"].toBool());
    }
    EXPECT_EQ(errors, QStringList{notices_.shown[0]});
    EXPECT_EQ(notes, std::vector<bool>{true});
}

TEST_F(PracticeTest, ThePracticeMenuHoldsEverySetting) {
    startWith(PracticeSettings{});
    QTest::mouseClick(form().PracticeCommand->widget(), Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_TRUE(form().PracticeMenu->visible());
    const auto clickRow = [this](int row, double at) {
        QWidget* w = form().PracticeRow[row]->widget();
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(int(w->width() * at), 5));
    };
    clickRow(1, 0.1); // the speed row's left end: slower
    clickRow(2, 0.5); // the repeat count
    clickRow(2, 0.5);
    clickRow(5, 0.5); // a speed ladder
    clickRow(6, 0.5); // auto-advance
    const PracticeSettings& s = practice().settings();
    EXPECT_DOUBLE_EQ(s.speed, 0.9);
    EXPECT_EQ(s.repeatCount, 3);
    EXPECT_EQ(s.speedLadder, (std::vector<double>{0.8, 1.0, 1.0}));
    EXPECT_TRUE(s.autoAdvance);
    EXPECT_TRUE(form().PracticeRow[2]->caption().contains("3"));
    EXPECT_EQ(form().PracticeStatus->caption(), "0.8×\n1/3");
}

} // namespace
