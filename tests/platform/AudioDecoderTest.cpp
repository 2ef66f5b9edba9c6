// Decoding stretches of a lesson's sound and measuring its length, on files the test writes:
// a WAV, and MP3 files of a recording with landmarks (with and without the header frame that
// tells players where each part lies).

#include "AudioDecoder.h"

#include "LandmarkRecording.h"
#include "Mp3Encoder.h"
#include "MpvPlayer.h"
#include "support/ToneWave.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <chrono>
#include <cmath>
#include <gtest/gtest.h>
#include <thread>

using namespace lumeport;

namespace {

constexpr int kWavRate = 22050;

QApplication& application() {
    static int argc = 1;
    static char name[] = "test_platform_decoder";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    return app;
}

// A stereo 16-bit WAV whose channels carry the same known signal, so its mono mix is that
// signal again.
QByteArray stereoWav(const std::vector<qint16>& signal) {
    return PcmWave(kWavRate, 2, signal);
}

// A different value at every sample: where a decoded stretch starts shows in its first value.
std::vector<qint16> rampSignal(int samples) {
    std::vector<qint16> signal(std::size_t(samples), 0);
    for (int i = 0; i < samples; ++i)
        signal[std::size_t(i)] = qint16(i % 30000 - 15000);
    return signal;
}

QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly)) return {};
    file.write(bytes);
    return file.fileName();
}

TEST(DecodeAudio, AWavStretchStartsAndEndsOnTheSample) {
    QTemporaryDir dir;
    const std::vector<qint16> signal = rampSignal(3 * kWavRate);
    const QString wav = writeFile(dir, "ramp.wav", stereoWav(signal));

    struct Stretch {
        double start, end;
        std::size_t first, count; // in samples of the signal
    };
    for (const Stretch& s :
         {Stretch{0.0, 0.5, 0, kWavRate / 2}, Stretch{1.25, 1.75, kWavRate * 5 / 4, kWavRate / 2},
          Stretch{2.5, 0.0, kWavRate * 5 / 2, kWavRate / 2}, // to the end
          Stretch{2.5, 99.0, kWavRate * 5 / 2, kWavRate / 2}}) {
        SCOPED_TRACE(testing::Message() << s.start << " to " << s.end);
        const AudioDecodeResult result = DecodeAudio(wav, s.start, s.end, kWavRate);
        ASSERT_TRUE(result.ok) << qPrintable(result.error);
        ASSERT_EQ(result.audio.samples.size(), s.count);
        EXPECT_EQ(result.audio.sampleRate, kWavRate);
        for (std::size_t i : {std::size_t(0), s.count / 2, s.count - 1})
            EXPECT_NEAR(result.audio.samples[i], signal[s.first + i] / 32768.0, 1e-4) << i;
    }
}

// Resampled, each sample still lies where its time says: on the ramp, the value between the
// two input samples around it.
TEST(DecodeAudio, ResamplesToTheRateAskedForInStep) {
    QTemporaryDir dir;
    const std::vector<qint16> signal = rampSignal(2 * kWavRate);
    const QString wav = writeFile(dir, "ramp.wav", stereoWav(signal));
    const AudioDecodeResult result = DecodeAudio(wav, 0.5, 1.25, 16000);
    ASSERT_TRUE(result.ok) << qPrintable(result.error);
    EXPECT_EQ(result.audio.sampleRate, 16000);
    ASSERT_EQ(result.audio.samples.size(), std::size_t(12000));
    for (std::size_t i : {std::size_t(0), std::size_t(5000), std::size_t(11999)}) {
        const double at = (0.5 + double(i) / 16000) * kWavRate; // in input samples
        const auto before = std::size_t(at);
        const double expected = (signal[before] + (at - double(before))) / 32768.0;
        EXPECT_NEAR(result.audio.samples[i], expected, 3.0 / 32768) << i;
    }
}

TEST(DecodeAudio, StopsWhenCancelled) {
    QTemporaryDir dir;
    const QString wav = writeFile(dir, "ramp.wav", stereoWav(rampSignal(kWavRate)));
    const std::atomic_bool cancel{true};
    const AudioDecodeResult result = DecodeAudio(wav, 0, 0, kWavRate, &cancel);
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.error.contains("ramp.wav")) << qPrintable(result.error);
}

TEST(DecodeAudio, FilesWithoutSoundAreErrorsNamingTheFile) {
    QTemporaryDir dir;
    const QString text =
        writeFile(dir, "notes.mp3", QByteArray("not a sound at all\n").repeated(50));
    for (const QString& path : {dir.filePath("missing.mp3"), text}) {
        const AudioDecodeResult result = DecodeAudio(path, 0, 1, kWavRate);
        EXPECT_FALSE(result.ok);
        EXPECT_TRUE(result.error.contains(QFileInfo(path).fileName())) << qPrintable(result.error);
        EXPECT_TRUE(result.audio.samples.empty());
        EXPECT_FALSE(MeasureMediaDuration(path)) << qPrintable(path);
    }
}

// MP3 files of a few minutes of the landmark recording, written once for the suite.
class Mp3Files : public testing::Test {
protected:
    static void SetUpTestSuite() {
        dir_ = new QTemporaryDir;
        for (const Mp3Case& c : kCases)
            ASSERT_TRUE(EncodeMp3(LandmarkRecording(kMinutes, c.rate), path(c), c.options))
                << c.name;
    }
    static void TearDownTestSuite() { delete dir_; }

    struct Mp3Case {
        const char* name;
        int rate;
        Mp3Options options;
    };
    static constexpr int kMinutes = 2;
    // 1152 samples a frame at 32 kHz and up, 576 below: 26 ms at both rates used here.
    static constexpr double kFrameSeconds = 1152.0 / 44100;
    static inline const Mp3Case kCases[] = {
        {"vbr-without-table", 44100, {.variableBitrate = true, .seekTable = false}},
        {"vbr-without-table-22k", 22050, {.variableBitrate = true, .seekTable = false}},
        {"vbr-with-table", 44100, {.variableBitrate = true, .seekTable = true}},
        {"cbr", 44100, {.variableBitrate = false, .kilobitsPerSecond = 96, .seekTable = true}},
    };

    static QString path(const Mp3Case& c) { return dir_->filePath(QString(c.name) + ".mp3"); }
    static QString tableless() { return path(kCases[0]); }

    static inline QTemporaryDir* dir_ = nullptr;
};

// Playing from the start is the truth: a stretch decoded after a seek must be the same
// samples, also in a file whose own seeking could only estimate where a time lies.
TEST_F(Mp3Files, AStretchIsExactlyWhatDecodingFromTheStartGives) {
    for (const Mp3Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const AudioDecodeResult whole = DecodeAudio(path(c), 0, 0, 0);
        ASSERT_TRUE(whole.ok) << qPrintable(whole.error);
        // Just before a landmark the decoder must already be in step when the burst comes.
        for (double start : {0.37, 59.9, 61.23, 119.7, 119.95}) {
            const AudioDecodeResult part = DecodeAudio(path(c), start, start + 0.5, 0);
            ASSERT_TRUE(part.ok) << qPrintable(part.error);
            ASSERT_EQ(part.audio.samples.size(), std::size_t(c.rate / 2)) << start;
            const auto first = std::size_t(std::llround(start * c.rate));
            const bool same = std::equal(part.audio.samples.begin(), part.audio.samples.end(),
                                         whole.audio.samples.begin() + std::ptrdiff_t(first));
            EXPECT_TRUE(same) << "from " << start << " s";
        }
    }
}

TEST_F(Mp3Files, TheLengthIsCountedNotGuessedFromTheBitrate) {
    const AudioDecodeResult whole = DecodeAudio(tableless(), 0, 0, 0);
    ASSERT_TRUE(whole.ok) << qPrintable(whole.error);
    const std::optional<double> measured = MeasureMediaDuration(tableless());
    ASSERT_TRUE(measured);
    EXPECT_NEAR(*measured, whole.audio.seconds(), kFrameSeconds);

    // What the container says, as the player shows it: a guess from the first frames' rate.
    application();
    MpvPlayer player(MpvSettings{.video = false, .vo = "null", .ao = "null"});
    player.SetFile(tableless());
    double guessed = 0;
    for (int i = 0; i < 1000 && guessed == 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        guessed = player.mpvProperty("duration").toDouble();
    }
    EXPECT_GT(std::abs(guessed - *measured), 10.0) << "guessed " << guessed;
}

TEST_F(Mp3Files, TheMeasuredLengthIsTheDecodedLength) {
    for (const Mp3Case& c : kCases) {
        const std::optional<double> measured = MeasureMediaDuration(path(c));
        ASSERT_TRUE(measured) << c.name;
        const AudioDecodeResult whole = DecodeAudio(path(c), 0, 0, 0);
        EXPECT_NEAR(*measured, whole.audio.seconds(), kFrameSeconds) << c.name;
    }
    QTemporaryDir dir;
    const QString wav = writeFile(dir, "ramp.wav", stereoWav(rampSignal(kWavRate * 5 / 2)));
    EXPECT_NEAR(MeasureMediaDuration(wav).value_or(0), 2.5, 1e-3);
}

} // namespace
