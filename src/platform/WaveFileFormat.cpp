#include "WaveFileFormat.h"

#include <QtEndian>
#include <algorithm>

namespace lumeport {

namespace {

constexpr int MaxChannels = 8;
constexpr quint32 MaxSampleRate = 384000;

std::optional<WaveSampleFormat> sampleFormat(quint16 encoding, quint16 bits) {
    if (encoding == 3) // IEEE floats
        return bits == 32 ? std::optional(WaveSampleFormat::Float) : std::nullopt;
    if (encoding != 1) return std::nullopt; // otherwise only plain PCM
    switch (bits) {
    case 8:
        return WaveSampleFormat::UInt8;
    case 16:
        return WaveSampleFormat::Int16;
    case 32:
        return WaveSampleFormat::Int32;
    default:
        return std::nullopt;
    }
}

int sampleBytes(WaveSampleFormat sample) {
    return sample == WaveSampleFormat::UInt8 ? 1 : sample == WaveSampleFormat::Int16 ? 2 : 4;
}

std::optional<WaveFormat> formatChunk(const char* fmt) {
    const quint16 channels = qFromLittleEndian<quint16>(fmt + 2);
    const quint32 rate = qFromLittleEndian<quint32>(fmt + 4);
    const std::optional<WaveSampleFormat> sample =
        sampleFormat(qFromLittleEndian<quint16>(fmt), qFromLittleEndian<quint16>(fmt + 14));
    if (!sample || channels < 1 || channels > MaxChannels || rate < 1 || rate > MaxSampleRate)
        return std::nullopt;
    return WaveFormat{static_cast<int>(rate), channels, *sample};
}

struct Chunk {
    qsizetype body = 0; // where its bytes start
    quint32 size = 0;   // as the chunk claims it
};

// The first chunk with this id. Chunks follow one another, each an id, a size and its bytes
// (padded to an even size); the walk stops at a chunk that claims more than there is.
std::optional<Chunk> findChunk(QByteArrayView wave, QByteArrayView id) {
    if (wave.size() < 12 || !wave.startsWith("RIFF") || wave.sliced(8, 4) != "WAVE")
        return std::nullopt;
    for (qsizetype at = 12; wave.size() - at >= 8;) {
        const quint32 size = qFromLittleEndian<quint32>(wave.data() + at + 4);
        if (wave.sliced(at, 4) == id) return Chunk{at + 8, size};
        const qsizetype left = wave.size() - at - 8;
        if (size > quint64(left)) break;
        at += 8 + qsizetype(size) + qsizetype(size & 1);
    }
    return std::nullopt;
}

template <class T> void append(QByteArray& bytes, T value) {
    char little[sizeof(T)];
    qToLittleEndian(value, little);
    bytes.append(little, sizeof(T));
}

} // namespace

std::optional<WaveFormat> WaveFileFormat(QByteArrayView wave) {
    const std::optional<Chunk> fmt = findChunk(wave, "fmt ");
    if (!fmt || fmt->size < 16 || wave.size() - fmt->body < 16) return std::nullopt;
    return formatChunk(wave.data() + fmt->body);
}

int WaveFrameBytes(const WaveFormat& format) {
    return format.channels * sampleBytes(format.sample);
}

std::optional<WaveSound> ReadWaveSound(QByteArrayView wave) {
    const std::optional<WaveFormat> format = WaveFileFormat(wave);
    const std::optional<Chunk> data = findChunk(wave, "data");
    if (!format || !data) return std::nullopt;
    const qsizetype there = std::min<qsizetype>(data->size, wave.size() - data->body);
    const qsizetype frame = WaveFrameBytes(*format);
    return WaveSound{*format, wave.sliced(data->body, there - there % frame)};
}

QByteArray WaveFileBytes(const WaveFormat& format, QByteArrayView samples) {
    const int frame = WaveFrameBytes(format);
    const auto size = quint32(samples.size() - samples.size() % frame);
    const bool pad = size & 1;
    QByteArray wave;
    wave.reserve(44 + size + pad);
    wave.append("RIFF");
    append<quint32>(wave, 36 + size + pad);
    wave.append("WAVEfmt ");
    append<quint32>(wave, 16);
    append<quint16>(wave, format.sample == WaveSampleFormat::Float ? 3 : 1);
    append<quint16>(wave, quint16(format.channels));
    append<quint32>(wave, quint32(format.sampleRate));
    append<quint32>(wave, quint32(format.sampleRate) * quint32(frame));
    append<quint16>(wave, quint16(frame));
    append<quint16>(wave, quint16(8 * sampleBytes(format.sample)));
    wave.append("data");
    append<quint32>(wave, size);
    wave.append(samples.first(size));
    if (pad) wave.append('\0');
    return wave;
}

} // namespace lumeport
