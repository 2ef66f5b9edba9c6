#pragma once
// The sound format a wave (RIFF WAVE) file declares: what the recording takes from the
// template file Recorder.wav. And the learner's takes: wave files written in that format and
// read back to be played.

#include <QByteArrayView>
#include <optional>

namespace lumeport {

enum class WaveSampleFormat { UInt8, Int16, Int32, Float };

struct WaveFormat {
    int sampleRate = 0;
    int channels = 0;
    WaveSampleFormat sample = WaveSampleFormat::Int16;
    bool operator==(const WaveFormat&) const = default;
};

// The format of the file's "fmt " chunk, or nothing when it has none that can be recorded:
// plain PCM of 8, 16 or 32 bits or 32-bit floats, 1 to 8 channels, 1 Hz to 384 kHz. Reads
// only within the bytes given, whatever the chunk sizes claim.
std::optional<WaveFormat> WaveFileFormat(QByteArrayView wave);

// The bytes one sample frame takes: a sample of each channel.
int WaveFrameBytes(const WaveFormat& format);

struct WaveSound {
    WaveFormat format;
    QByteArrayView samples; // whole frames, within the bytes given
};

// The format and the sound of a wave file: its "data" chunk, cut to the bytes there are (a file
// written while recording may claim any size) and to whole frames. Nothing without a format
// WaveFileFormat takes or without a data chunk.
std::optional<WaveSound> ReadWaveSound(QByteArrayView wave);

// A wave file holding the samples in the format: the plain 44-byte header, then the samples cut
// to whole frames.
QByteArray WaveFileBytes(const WaveFormat& format, QByteArrayView samples);

} // namespace lumeport
