// Flashcard clips: the loudness they come out at, their length, peaks held below full scale,
// and refusals that leave no file behind.

#include "AudioClip.h"

#include "AudioDecoder.h"
#include "Loudness.h"
#include "Mp3Encoder.h"

#include <QDir>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

using namespace lumeport;

namespace {

constexpr int kRate = 44100;

// A 1 kHz sine in one channel reads 3.01 dB below its peak level; the K-weighting leaves 1 kHz
// almost untouched. So a sine of peak amplitude 10^((L + 3.01) / 20) reads L LUFS.
double sineAmplitudeFor(double lufs) {
    return std::pow(10.0, (lufs + 3.01) / 20.0);
}

DecodedAudio tone(double seconds, double amplitude) {
    DecodedAudio audio{kRate, std::vector<float>(std::size_t(seconds * kRate))};
    for (std::size_t i = 0; i < audio.samples.size(); ++i)
        audio.samples[i] = float(amplitude * std::sin(2 * M_PI * 1000.0 * double(i) / kRate));
    return audio;
}

double decibels(double linear) {
    return 20.0 * std::log10(linear);
}

TEST(NormaliseLoudness, ReachesTheTargetAndNeverPassesTheCeiling) {
    struct Case {
        const char* what;
        DecodedAudio audio;
        bool limited;
    };
    DecodedAudio clicks = tone(2.0, sineAmplitudeFor(-40));
    for (std::size_t i = 1000; i < clicks.samples.size(); i += 9000)
        clicks.samples[i] = 0.2f; // +24 dB takes these past full scale
    std::vector<Case> cases;
    cases.push_back({"a quiet tone", tone(2.0, sineAmplitudeFor(-30)), false});
    cases.push_back({"a loud tone", tone(2.0, sineAmplitudeFor(-6)), false});
    cases.push_back({"a tone shorter than a block", tone(0.15, sineAmplitudeFor(-26)), false});
    cases.push_back({"a quiet tone with clicks", clicks, true});
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Normalisation n = NormaliseLoudness(c.audio, -16.0, -1.0);
        ASSERT_TRUE(n.sourceLufs);
        EXPECT_EQ(n.limited, c.limited);
        const LoudnessMeasure after = MeasureLoudness(c.audio);
        ASSERT_TRUE(after.lufs);
        EXPECT_NEAR(*after.lufs, -16.0, 0.5);
        EXPECT_LE(decibels(after.truePeak), -1.0 + 0.01);
    }
}

TEST(NormaliseLoudness, LeavesSilenceSilent) {
    DecodedAudio silence{kRate, std::vector<float>(kRate, 0.0f)};
    const Normalisation n = NormaliseLoudness(silence, -16.0, -1.0);
    EXPECT_FALSE(n.sourceLufs);
    EXPECT_EQ(silence.samples, std::vector<float>(kRate, 0.0f));
}

class AudioClipTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        lesson_ = dir_.filePath("lesson.mp3");
        const FileResult written = EncodeMp3(tone(4.0, sineAmplitudeFor(-30)), lesson_);
        ASSERT_TRUE(written) << qPrintable(written.error);
    }
    QString clipPath() const { return dir_.filePath("clip.mp3"); }

    QTemporaryDir dir_;
    QString lesson_;
};

// A stretch comes out at -16 LUFS and as long as the sentence plus its half-second tail, the
// tail cut short by the end of the media; a whole recording keeps its length.
TEST_F(AudioClipTest, ComesOutAtTheTargetLoudnessAndLength) {
    const double frame = 1152.0 / kRate;
    struct Case {
        double start, end, seconds;
    };
    for (const Case& c : {Case{1.0, 2.0, 1.5}, Case{3.2, 3.8, 0.8}, Case{0.0, 0.0, 4.0}}) {
        SCOPED_TRACE(testing::Message() << c.start << " to " << c.end);
        const AudioClipResult clip = WriteAudioClip(lesson_, c.start, c.end, clipPath());
        ASSERT_TRUE(clip.ok) << qPrintable(clip.error);
        ASSERT_TRUE(clip.sourceLufs);
        EXPECT_NEAR(*clip.sourceLufs, -30.0, 0.3);
        const AudioDecodeResult back = DecodeAudio(clipPath(), 0, 0, 0);
        ASSERT_TRUE(back.ok) << qPrintable(back.error);
        EXPECT_NEAR(back.audio.seconds(), c.seconds, frame);
        const LoudnessMeasure heard = MeasureLoudness(back.audio);
        ASSERT_TRUE(heard.lufs);
        EXPECT_NEAR(*heard.lufs, -16.0, 0.5);
    }
}

TEST_F(AudioClipTest, ARefusedClipNamesTheFileAndLeavesNothing) {
    struct Case {
        QString media;
        double start, end;
        QString named;
    };
    const Case cases[] = {
        {dir_.filePath("missing.mp3"), 0.0, 1.0, "missing.mp3"},
        {lesson_, 10.0, 11.0, "lesson.mp3"}, // beyond the end of the media
    };
    for (const Case& c : cases) {
        const AudioClipResult clip = WriteAudioClip(c.media, c.start, c.end, clipPath());
        EXPECT_FALSE(clip.ok);
        EXPECT_TRUE(clip.error.contains(c.named)) << qPrintable(clip.error);
    }
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList{"lesson.mp3"});
}

} // namespace
