// The recording buttons of the sentence card, through the clicks of a learner, over a fake
// microphone and loudspeaker.

#include "VoiceRecording.h"

#include "ViewMode.h"
#include "support/ProgramFixture.h"

using namespace lumeport;

namespace {

class VoiceRecordingTest : public ProgramFixture {
protected:
    void SetUp() override {
        writeText("SETTING/BookList/Wandervale.dat", "^第1课：One^");
        writeText("Book/Wandervale/1.dat", "*^Hi^.^#嗨。#1#2######*^Bye^.^#再见。#3#4######*");
        writeFile("Sound/Wandervale/1.wmv", "media");
        start();
        click(form().Label1[IndexOf(ViewMode::SentenceCard)]);
        recorder().calls.clear();
        lessonPlayer_.calls.clear();
    }
    FakeWaveRecorder& recorder() { return world_.recorder; }
    QString openTemplate() { return "open " + path("Recorder.wav"); }
    // Playing take k of the first sentence.
    QString playTake(int k) {
        return "play " + path(QStringLiteral("Recordings/Wandervale/1/1-%1.wav").arg(k));
    }
};

TEST_F(VoiceRecordingTest, StartUpOpensTheDeviceOnTheTemplate) {
    start();
    EXPECT_EQ(recorder().calls, QStringList({"close", openTemplate()}));
    EXPECT_EQ(form().RecordCommand->caption(), "录音");
    EXPECT_FALSE(form().UserVoiceCommand->enabled());
}

TEST_F(VoiceRecordingTest, StopPausesTheLessonAndPlayBackBecomesPossible) {
    Form1& f = form();
    ASSERT_TRUE(f.Picture28->visible());
    click(f.RecordCommand);
    EXPECT_EQ(f.RecordCommand->caption(), "停止");
    EXPECT_EQ(recorder().calls, QStringList({"close", openTemplate(), "record"}));

    click(f.RecordCommand);
    EXPECT_EQ(f.RecordCommand->caption(), "录音");
    EXPECT_TRUE(f.UserVoiceCommand->enabled());
    EXPECT_EQ(recorder().calls.last(), "stop");
    EXPECT_EQ(lessonPlayer_.calls.last(), "Pause");
    EXPECT_FALSE(f.Timer1->isActive());
    EXPECT_FALSE(f.Timer2->isActive());

    recorder().calls.clear();
    click(f.UserVoiceCommand);
    EXPECT_EQ(recorder().calls, QStringList({playTake(1)}));
}

TEST_F(VoiceRecordingTest, PlayWhileRecordingStopsTheRecordingFirst) {
    click(form().RecordCommand);
    click(form().RecordCommand); // a first recording makes "播放" possible
    click(form().RecordCommand);
    click(form().UserVoiceCommand);
    EXPECT_EQ(form().RecordCommand->caption(), "录音");
    EXPECT_EQ(recorder().calls.mid(recorder().calls.size() - 2),
              QStringList({"stop", playTake(2)}));
}

TEST_F(VoiceRecordingTest, TheOriginalPlaysTheSentenceAgain) {
    lessonPlayer_.position = 1.7;
    click(form().SoftwareVoiceCommand);
    EXPECT_DOUBLE_EQ(lessonPlayer_.position, 1);
    EXPECT_EQ(lessonPlayer_.calls.last(), "Play");
    EXPECT_TRUE(form().Timer1->isActive());
}

} // namespace
