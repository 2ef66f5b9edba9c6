// The format of the recording template: read from the "fmt " chunk wherever it stands, and
// nothing from a file that declares no format a recording can take. A take's sound: read from
// its "data" chunk as far as the file holds whole frames, and written so it reads back the same.

#include "WaveFileFormat.h"

#include <QByteArray>
#include <QFile>
#include <QtEndian>
#include <gtest/gtest.h>

using namespace lumeport;

namespace {

QByteArray le16(quint16 v) {
    QByteArray b(2, 0);
    qToLittleEndian(v, b.data());
    return b;
}
QByteArray le32(quint32 v) {
    QByteArray b(4, 0);
    qToLittleEndian(v, b.data());
    return b;
}
QByteArray chunk(const char* id, const QByteArray& body) {
    return id + le32(quint32(body.size())) + body + (body.size() % 2 ? QByteArray(1, 0) : "");
}
QByteArray fmt(quint16 encoding, quint16 channels, quint32 rate, quint16 bits) {
    return chunk("fmt ", le16(encoding) + le16(channels) + le32(rate) +
                             le32(rate * channels * bits / 8) + le16(channels * bits / 8) +
                             le16(bits));
}
QByteArray wave(const QByteArray& chunks) {
    return "RIFF" + le32(quint32(chunks.size() + 4)) + "WAVE" + chunks;
}

TEST(WaveFileFormat, TheBundledTemplateIsSixteenKilohertzMono) {
    QFile file(QStringLiteral(LUMEPORT_DATA_DIR "/Recorder.wav"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(WaveFileFormat(file.readAll()), (WaveFormat{16000, 1, WaveSampleFormat::Int16}));
}

TEST(WaveFileFormat, OnlyARecordableDeclaredFormatIsTaken) {
    using S = WaveSampleFormat;
    const struct {
        const char* what;
        QByteArray bytes;
        std::optional<WaveFormat> format;
    } cases[] = {
        {"8-bit stereo", wave(fmt(1, 2, 44100, 8)), WaveFormat{44100, 2, S::UInt8}},
        {"floats", wave(fmt(3, 1, 48000, 32)), WaveFormat{48000, 1, S::Float}},
        {"after an odd-sized chunk", wave(chunk("LIST", "abc") + fmt(1, 1, 8000, 16)),
         WaveFormat{8000, 1, S::Int16}},
        {"24-bit", wave(fmt(1, 1, 44100, 24)), std::nullopt},
        {"compressed", wave(fmt(2, 1, 44100, 4)), std::nullopt},
        {"no channels", wave(fmt(1, 0, 44100, 16)), std::nullopt},
        {"no rate", wave(fmt(1, 1, 0, 16)), std::nullopt},
        {"no fmt chunk", wave(chunk("data", "xy")), std::nullopt},
        {"fmt cut short", wave(fmt(1, 1, 8000, 16)).left(30), std::nullopt},
        {"a chunk claiming more than the file",
         wave(chunk("LIST", "ab")).left(14) + le32(0xFFFFFFF0u), std::nullopt},
        {"not a wave file", "RIFF\0\0\0\0AVI fmt ", std::nullopt},
        {"empty", {}, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WaveFileFormat(c.bytes), c.format) << c.what;
}

TEST(WaveFileFormat, ATakesSoundIsWholeFramesWithinTheFile) {
    const QByteArray stereo16 = fmt(1, 2, 22050, 16); // four bytes a frame
    const struct {
        const char* what;
        QByteArray bytes;
        std::optional<QByteArray> samples;
    } cases[] = {
        {"as written", wave(stereo16 + chunk("data", "abcdefgh")), "abcdefgh"},
        {"after other chunks", wave(chunk("LIST", "x") + stereo16 + chunk("data", "abcd")), "abcd"},
        {"a part frame at the end", wave(stereo16 + chunk("data", "abcdefg")), "abcd"},
        {"claiming more than the file holds", wave(stereo16 + "data" + le32(4000) + "abcdefghij"),
         "abcdefgh"},
        {"no data chunk", wave(stereo16), std::nullopt},
        {"no format", wave(chunk("data", "abcd")), std::nullopt},
    };
    for (const auto& c : cases) {
        const std::optional<WaveSound> sound = ReadWaveSound(c.bytes);
        ASSERT_EQ(sound.has_value(), c.samples.has_value()) << c.what;
        if (sound) {
            EXPECT_EQ(sound->samples.toByteArray(), *c.samples) << c.what;
        }
    }
}

TEST(WaveFileFormat, AWrittenTakeReadsBackInItsFormat) {
    const WaveFormat formats[] = {{16000, 1, WaveSampleFormat::Int16},
                                  {8000, 1, WaveSampleFormat::UInt8},
                                  {48000, 2, WaveSampleFormat::Float}};
    const QByteArray samples = "0123456789abcdefg"; // 17 bytes: a part frame in most formats
    for (const WaveFormat& format : formats) {
        const QByteArray file = WaveFileBytes(format, samples);
        const qsizetype whole = samples.size() - samples.size() % WaveFrameBytes(format);
        EXPECT_EQ(file.size() % 2, 0) << "chunks are padded to an even size";
        EXPECT_EQ(qFromLittleEndian<quint32>(file.constData() + 4), quint32(file.size() - 8));
        const std::optional<WaveSound> sound = ReadWaveSound(file);
        ASSERT_TRUE(sound) << format.sampleRate;
        EXPECT_EQ(sound->format, format);
        EXPECT_EQ(sound->samples.toByteArray(), samples.first(whole));
    }
}

} // namespace
