// The speaking round and its panel on the sentence card, through the learner's keys and clicks,
// over a fake microphone that records a voice-like glide: the takes kept and listed with their
// scores, the two sounds in the order practice sets, any other move ending the round, a click
// on a take playing it.

#include "PracticeEngine.h"
#include "SpeakingFixture.h"
#include "StudySession.h"
#include "ViewMode.h"
#include "VoiceRecording.h"

#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QRegularExpression>
#include <functional>

using namespace lumeport;

namespace {

class SpeakingPanelTest : public SpeakingFixture {
protected:
    void SetUp() override {
        writeLesson();
        recorder().wave = WaveOf(SentenceGlide(260));
        start();
        showCard();
    }
    FakeWaveRecorder& recorder() { return world_.recorder; }
    // One whole round: recorded, heard, and ended by the key.
    void recordATake() {
        pressR();
        pressR();
        pressR();
    }
    // The file the recorder played last.
    QString played() {
        const QStringList plays = recorder().calls.filter(QRegularExpression("^play "));
        return plays.isEmpty() ? QString() : plays.last();
    }
};

TEST_F(SpeakingPanelTest, ASixthTakeDeletesTheFirstAndTheListShowsTheLastFiveScored) {
    for (int k = 1; k <= 6; ++k)
        recordATake();
    EXPECT_FALSE(QFile::exists(takePath(1)));
    EXPECT_TRUE(QFile::exists(takePath(6)));
    ASSERT_TRUE(waitForScores());
    EXPECT_EQ(listedTakes(), (std::vector<int>{6, 5, 4, 3, 2}));
    EXPECT_EQ(panel().shownTake(), takePath(6));
    const QString row = panel().rowText(0);
    EXPECT_TRUE(
        row.contains(QRegularExpression("^\\d\\d-\\d\\d \\d\\d:\\d\\d  语调 \\d+ · 节奏 \\d+$")))
        << row.toStdString();
    EXPECT_EQ(panel().scoreLine(), row.mid(13));

    // The record holds the scores of the takes that are there, and of no other.
    std::vector<int> stored;
    for (const StoredTake& take :
         program().study().record()->takesOf(StudySentenceOf(form().state, 1)))
        stored.push_back(take.take);
    EXPECT_EQ(stored, (std::vector<int>{6, 5, 4, 3, 2}));

    click(form().UserVoiceCommand); // "播放": the newest take
    EXPECT_EQ(played(), "play " + takePath(6));
}

TEST_F(SpeakingPanelTest, TheTakeAndTheOriginalPlayInThePracticeOrder) {
    const struct {
        bool originalFirst;
        RoundSound first, second;
    } orders[] = {{false, RoundSound::Take, RoundSound::Original},
                  {true, RoundSound::Original, RoundSound::Take}};
    for (const auto& order : orders) {
        SCOPED_TRACE(order.originalFirst ? "original first" : "take first");
        PracticeSettings settings = program().practice().settings();
        settings.originalFirst = order.originalFirst;
        program().practice().ChangeSettings(settings);
        const auto hearing = [&](RoundSound sound) {
            EXPECT_EQ(round().sound(), sound);
            if (sound == RoundSound::Take) {
                EXPECT_TRUE(recorder().isPlaying);
                EXPECT_EQ(played(), "play " + round().take());
                recorder().isPlaying = false; // it has played out
            } else {
                EXPECT_TRUE(lessonPlayer_.playing);
                EXPECT_DOUBLE_EQ(lessonPlayer_.position, 1); // from the sentence's start
                lessonPlayer_.position = 2;                  // to its end
            }
        };
        pressR();
        EXPECT_EQ(round().stage(), RoundStage::Recording);
        EXPECT_EQ(panel().button().caption(), RoundRecordingCaption);
        pressR();
        EXPECT_EQ(round().stage(), RoundStage::PlayingFirst);
        hearing(order.first);
        round().Tick();
        EXPECT_EQ(round().stage(), RoundStage::PlayingSecond);
        hearing(order.second);
        round().Tick();
        EXPECT_EQ(round().stage(), RoundStage::Idle);
        EXPECT_FALSE(lessonPlayer_.playing);
        EXPECT_EQ(panel().button().caption(), RoundIdleCaption);
    }
}

// Whatever the learner does while the round plays ends it; the take it recorded stays.
TEST_F(SpeakingPanelTest, AnyOtherMoveEndsTheRound) {
    const struct {
        const char* move;
        std::function<void()> make;
    } moves[] = {
        {"播放", [&] { click(form().UserVoiceCommand); }},
        {"原音", [&] { click(form().SoftwareVoiceCommand); }},
        {"录音", [&] { click(form().RecordCommand); }},
        {"the round's button", [&] { click(&panel().button()); }},
    };
    for (const auto& move : moves) {
        SCOPED_TRACE(move.move);
        pressR();
        pressR();
        ASSERT_EQ(round().stage(), RoundStage::PlayingFirst);
        const QString take = round().take();
        move.make();
        EXPECT_EQ(round().stage(), RoundStage::Idle);
        EXPECT_EQ(panel().button().caption(), RoundIdleCaption);
        EXPECT_TRUE(QFile::exists(take));
        // "录音" went on to record, as it always does; its stop keeps that take too.
        if (form().RecordCommand->caption() == StopCaption) click(form().RecordCommand);
    }
}

TEST_F(SpeakingPanelTest, ATakeThatCannotBeWrittenIsToldAndTheOthersStay) {
    recordATake();
    QDir().mkpath(takePath(2)); // a folder where the next take would go
    pressR();
    pressR();
    EXPECT_EQ(round().stage(), RoundStage::Idle); // nothing to play
    QTest::qWait(50);                             // the notice waits for the event loop
    ASSERT_EQ(notices_.shown.size(), 1);
    EXPECT_TRUE(notices_.shown[0].contains("1-2.wav")) << notices_.shown[0].toStdString();
    EXPECT_EQ(listedTakes(), std::vector<int>{1});
    click(form().UserVoiceCommand);
    EXPECT_EQ(played(), "play " + takePath(1));
}

TEST_F(SpeakingPanelTest, AHeldKeyStartsOneRecordingAndASilentMicrophoneIsSaidOnTheCard) {
    recorder().wave.clear(); // the device gives no sound at all
    for (bool repeated : {false, true, true}) {
        QKeyEvent held(QEvent::KeyPress, Qt::Key_R, Qt::NoModifier, "r", repeated);
        QApplication::sendEvent(focused() ? focused() : form().widget(), &held);
    }
    EXPECT_EQ(round().stage(), RoundStage::Recording); // the repeats neither stop nor restart it
    pressR();
    EXPECT_EQ(round().stage(), RoundStage::Idle);
    EXPECT_EQ(panel().problem(), NothingRecordedText);
    EXPECT_TRUE(panel().rows().empty());
}

TEST_F(SpeakingPanelTest, RIsTheLearnersTextInATextBoxAndNothingOutsideTheCard) {
    form().Text11->setFocus(); // the card's note box
    QTest::keyClick(form().Text11->widget(), Qt::Key_R);
    EXPECT_EQ(round().stage(), RoundStage::Idle);
    click(form().Label1[IndexOf(ViewMode::Play)]);
    pressR();
    EXPECT_EQ(round().stage(), RoundStage::Idle);
    EXPECT_FALSE(recorder().calls.contains("record"));
}

TEST_F(SpeakingPanelTest, AClickOnATakeInTheListPlaysItAndShowsIt) {
    recordATake();
    recordATake();
    ASSERT_TRUE(waitForScores());
    ASSERT_EQ(listedTakes(), (std::vector<int>{2, 1}));
    const QRect older = panel().layout().row(1);
    QTest::mouseClick(form().SpeakingPicture->widget(), Qt::LeftButton, {}, older.center());
    EXPECT_EQ(played(), "play " + takePath(1));
    EXPECT_EQ(panel().shownTake(), takePath(1));
    ASSERT_TRUE(waitForScores());
    ASSERT_TRUE(panel().comparison());
    EXPECT_GT(panel().comparison()->picture.takeOnOriginal.seconds, 0);

    // Below the last take there is nothing to play.
    recorder().calls.clear();
    QTest::mouseClick(form().SpeakingPicture->widget(), Qt::LeftButton, {},
                      panel().layout().row(3).center());
    EXPECT_TRUE(recorder().calls.isEmpty());
}

} // namespace
