// The speaking round over the real recorder, on a private sound server whose microphone is a
// steady tone: takes recorded by the R key are kept in Recorder.wav's format and scored, a
// round plays its take out and then the original, and a recording left running stops by itself
// once the learner has had one and a half times the sentence and a second more. Where no sound
// server can be started the tests say so and are skipped.

#include "QtWaveRecorder.h"
#include "SpeakingFixture.h"
#include "platform/VirtualSoundServer.h"

#include <QElapsedTimer>
#include <QFile>

using namespace lumeport;
using lumeport::test::VirtualSoundServer;

namespace {

QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

double secondsOf(const WaveSound& sound) {
    return double(sound.samples.size()) /
           (WaveFrameBytes(sound.format) * double(sound.format.sampleRate));
}

class SpeakingRoundDeviceTest : public SpeakingFixture {
protected:
    static void SetUpTestSuite() {
        server_ = new VirtualSoundServer;
        UseSoundServer(*server_);
    }
    static void TearDownTestSuite() {
        delete server_;
        server_ = nullptr;
    }
    void SetUp() override {
        if (!server_->running())
            GTEST_SKIP() << "no virtual audio device: " << server_->whyNot().toStdString();
        writeLesson();
        writeFile("Recorder.wav", contentOf(LUMEPORT_DATA_DIR "/Recorder.wav"));
        program_ = std::make_unique<Program>(platform_, dir_.path());
        program_->Start();
        showCard();
    }
    // The program goes before the recorder it uses.
    void TearDown() override { program_.reset(); }

    bool waitFor(const std::function<bool()>& done, int milliseconds) {
        for (QDeadlineTimer deadline(milliseconds); !deadline.hasExpired() && !done();)
            QTest::qWait(20);
        return done();
    }
    // What take k holds, checked to be a whole wave file in the template's format.
    WaveSound takeSound(int k) {
        held_ = contentOf(takePath(k));
        const std::optional<WaveSound> sound = ReadWaveSound(held_);
        EXPECT_TRUE(sound) << "take " << k << " is no wave file";
        if (!sound) return {};
        EXPECT_EQ(sound->format, WaveFileFormat(contentOf(path("Recorder.wav"))));
        return *sound;
    }

    static VirtualSoundServer* server_;
    QtWaveRecorder recorder_;
    Platform platform_{display_, lessonPlayer_, wordPlayer_, notices_,
                       shell_,   sounds_,       recorder_,   world_.files};
    QByteArray held_;
};

VirtualSoundServer* SpeakingRoundDeviceTest::server_ = nullptr;

TEST_F(SpeakingRoundDeviceTest, TakesRecordedByTheKeyAreKeptPlayedAndScored) {
    for (int k = 1; k <= 3; ++k) {
        pressR();
        ASSERT_EQ(round().stage(), RoundStage::Recording);
        QTest::qWait(700);
        pressR();
        ASSERT_EQ(round().stage(), RoundStage::PlayingFirst) << "take " << k << " was not kept";
        const WaveSound sound = takeSound(k);
        // The server's tone source renders ahead of time, so a take may hold more than was said.
        EXPECT_GT(secondsOf(sound), 0.5) << "take " << k;
        if (k == 1) {
            // The take plays out on the loudspeaker, then the original from the lesson.
            EXPECT_EQ(round().sound(), RoundSound::Take);
            ASSERT_TRUE(waitFor([&] { return round().sound() == RoundSound::Original; }, 10000));
            EXPECT_TRUE(lessonPlayer_.playing);
            lessonPlayer_.position = 2; // the sentence's end
            ASSERT_TRUE(waitFor([&] { return round().stage() == RoundStage::Idle; }, 2000));
        } else {
            pressR(); // enough: the round ends
            EXPECT_EQ(round().stage(), RoundStage::Idle);
        }
    }
    ASSERT_TRUE(waitForScores());
    EXPECT_EQ(listedTakes(), (std::vector<int>{3, 2, 1}));
    for (const SpeakingPanel::Row& row : panel().rows()) {
        // The tone is voiced from end to end: the analysis heard the recording, not silence.
        EXPECT_GT(row.stored->voicedTake, 0.5) << row.file.path.toStdString();
        EXPECT_TRUE(row.stored->intonation) << row.file.path.toStdString();
    }
    EXPECT_TRUE(panel().rowText(0).contains("语调")) << panel().rowText(0).toStdString();
}

TEST_F(SpeakingRoundDeviceTest, ARecordingLeftRunningStopsAfterOneAndAHalfSentencesAndASecond) {
    QElapsedTimer clock;
    clock.start();
    pressR();
    // The first sentence lasts a second: the learner has 2.5 s.
    ASSERT_TRUE(waitFor([&] { return round().stage() != RoundStage::Recording; }, 8000));
    EXPECT_NEAR(clock.elapsed() / 1000.0, 2.5, 0.3);
    EXPECT_EQ(round().stage(), RoundStage::PlayingFirst);
    EXPECT_GT(secondsOf(takeSound(1)), 2.3);
}

} // namespace
