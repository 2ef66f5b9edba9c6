#pragma once
// Wave files for tests and benchmarks to play, decode or cut: 16-bit PCM in the plain layout the
// program writes the learner's takes in.

#include "WaveFileFormat.h"

#include <QByteArray>
#include <QtEndian>
#include <cmath>
#include <vector>

namespace lumeport {

// A wave file whose every channel carries the signal, so its mono mix is the signal again.
inline QByteArray PcmWave(int sampleRate, int channels, const std::vector<qint16>& signal) {
    QByteArray samples(qsizetype(signal.size()) * 2 * channels, '\0');
    char* at = samples.data();
    for (qint16 sample : signal)
        for (int c = 0; c < channels; ++c, at += 2)
            qToLittleEndian(sample, at);
    return WaveFileBytes({sampleRate, channels, WaveSampleFormat::Int16}, samples);
}

// `seconds` of a sine of `hz` at `amplitude` (of 32767), as 16-bit samples.
inline std::vector<qint16> ToneSamples(int sampleRate, double seconds, double hz,
                                       double amplitude) {
    std::vector<qint16> samples(std::size_t(seconds * sampleRate));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = qint16(amplitude * std::sin(2 * M_PI * hz * double(i) / sampleRate));
    return samples;
}

// A mono wave file of a tone.
inline QByteArray ToneWave(int sampleRate, double seconds, double hz, double amplitude) {
    return PcmWave(sampleRate, 1, ToneSamples(sampleRate, seconds, hz, amplitude));
}

} // namespace lumeport
