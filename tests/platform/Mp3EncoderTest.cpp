// The MP3 writer: what it writes decodes back to the sound it was given, and a write that
// cannot be done leaves no file, or the old one, behind.

#include "Mp3Encoder.h"

#include "AudioDecoder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

using namespace lumeport;

namespace {

DecodedAudio tone(int rate, double seconds) {
    DecodedAudio audio{rate, std::vector<float>(std::size_t(rate * seconds))};
    for (std::size_t i = 0; i < audio.samples.size(); ++i)
        audio.samples[i] = float(0.3 * std::sin(2 * M_PI * 440.0 * double(i) / rate));
    return audio;
}

double loudness(const std::vector<float>& samples) {
    double sum = 0;
    for (float sample : samples)
        sum += double(sample) * sample;
    return samples.empty() ? 0 : std::sqrt(sum / double(samples.size()));
}

// The written file decodes back to the sound it was given: as loud, and as long. With the
// header frame, the decoder drops the encoder's delay and padding; without it they stay, a
// frame or two.
TEST(EncodeMp3, WhatIsWrittenDecodesBackToTheSameLength) {
    QTemporaryDir dir;
    struct Case {
        int rate;
        Mp3Options options;
    };
    const Case cases[] = {
        {44100, {.variableBitrate = true, .quality = 4, .seekTable = true}},
        {44100, {.variableBitrate = false, .kilobitsPerSecond = 64, .seekTable = true}},
        {22050, {.variableBitrate = true, .quality = 7, .seekTable = true}},
        {16000, {.variableBitrate = false, .kilobitsPerSecond = 32, .seekTable = true}},
        {44100, {.variableBitrate = true, .quality = 4, .seekTable = false}},
        {22050, {.variableBitrate = true, .quality = 2, .seekTable = false}},
    };
    for (const Case& c : cases) {
        const int frame = c.rate >= 32000 ? 1152 : 576;
        for (double seconds : {0.01, 2.345}) {
            SCOPED_TRACE(testing::Message() << c.rate << " Hz, " << seconds << " s, "
                                            << (c.options.variableBitrate ? "VBR" : "CBR")
                                            << (c.options.seekTable ? "" : ", no table"));
            const DecodedAudio written = tone(c.rate, seconds);
            const QString path = dir.filePath("clip.mp3");
            const FileResult result = EncodeMp3(written, path, c.options);
            ASSERT_TRUE(result) << qPrintable(result.error);
            const AudioDecodeResult back = DecodeAudio(path, 0, 0, 0);
            ASSERT_TRUE(back.ok) << qPrintable(back.error);
            EXPECT_EQ(back.audio.sampleRate, c.rate);
            const auto length = double(written.samples.size());
            const auto decoded = double(back.audio.samples.size());
            if (c.options.seekTable) {
                EXPECT_NEAR(decoded, length, frame);
            } else {
                EXPECT_GE(decoded, length);
                EXPECT_LE(decoded, length + 3 * frame);
            }
            if (seconds > 1) {
                EXPECT_NEAR(loudness(back.audio.samples), loudness(written.samples), 0.02);
            }
        }
    }
}

TEST(EncodeMp3, AFailedWriteLeavesTheOldFileAndNamesTheFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("clip.mp3");
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("the old clip");
    old.close();

    for (const auto& [audio, target] :
         {std::pair{tone(12345, 1.0), path}, // a rate MP3 cannot hold
          std::pair{tone(44100, 1.0), dir.filePath("no/such/folder/clip.mp3")}}) {
        const FileResult result = EncodeMp3(audio, target);
        EXPECT_FALSE(result);
        EXPECT_TRUE(result.error.contains("clip.mp3")) << qPrintable(result.error);
    }
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "the old clip");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"clip.mp3"});
}

} // namespace
