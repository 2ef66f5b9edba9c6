/*
 * Builds test audio in two ways. Glide synthesises a harmonic tone sample by sample in memory.
 * Spoken runs espeak-ng, then sox when effects are given, inside a temporary directory and reads
 * the wave file back through ReadPcmWave. Both give DecodedAudio with mono float samples. The tool
 * path returns an empty optional at the first step that fails, so callers must check it.
 */
#include "SpeechSounds.h"

#include "WaveFileFormat.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace lumeport::test {

namespace {

// Upper limit on overtones; the harmonic loop also stops earlier once a harmonic would reach half
// the sample rate.
constexpr int kHarmonics = 12;
constexpr double kFadeSeconds = 0.05;
// Each syllable boundary loses kGapShare/2 of a syllable on either side. With 1.2 s voiced and 3
// syllables, each syllable is 0.4 s, so the tone is silent for 0.05 s around 0.4 s and 0.8 s and
// then fades back in over kFadeSeconds.
constexpr double kGapShare = 0.25; // of a syllable, silent
constexpr double kPeak = 0.5;

// The samples of a 16-bit PCM wave file (what espeak-ng and sox write), mixed to mono.
std::optional<DecodedAudio> ReadPcmWave(const QString& path) {
    QFile file(path);
    // Gives nothing when the file cannot be opened, cannot be parsed as a wave, or holds anything
    // but 16-bit integer samples.
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray bytes = file.readAll();
    const std::optional<WaveSound> sound = ReadWaveSound(bytes);
    if (!sound || sound->format.sample != WaveSampleFormat::Int16) return std::nullopt;
    const int channels = sound->format.channels;
    const char* const samples = sound->samples.data();
    DecodedAudio audio{sound->format.sampleRate, {}};
    // Frame count is the byte count over 2 bytes times the channel count; a trailing partial frame
    // is ignored.
    for (qsizetype f = 0; f < sound->samples.size() / (2 * channels); ++f) {
        float sum = 0;
        for (int c = 0; c < channels; ++c)
            sum += qFromLittleEndian<qint16>(samples + 2 * (f * channels + c)) / 32768.0f;
        audio.samples.push_back(sum / channels);
    }
    return audio;
}

bool Run(const QString& program, const QStringList& arguments) {
    // Only an exit code of 0 counts as success; a program that cannot be started or that crashes
    // returns a non-zero code.
    return QProcess::execute(program, arguments) == 0;
}

} // namespace

DecodedAudio Glide(double medianHz, double fromSemitones, double toSemitones, double voicedSeconds,
                   int sampleRate, int syllables, double silenceSeconds) {
    DecodedAudio audio;
    audio.sampleRate = sampleRate;
    const int silence = int(silenceSeconds * sampleRate);
    const int voiced = int(voicedSeconds * sampleRate);
    // The buffer starts all zero, so both silences need no writing. Defaults: 0.2 s at 16000 Hz
    // gives 3200 samples each side, plus 19200 voiced, 25600 in all.
    audio.samples.assign(std::size_t(2 * silence + voiced), 0.0f);
    const double syllableSeconds = voicedSeconds / syllables;
    double phase = 0;
    for (int i = 0; i < voiced; ++i) {
        const double t = double(i) / sampleRate;
        // Pitch moves linearly in semitones, so it moves exponentially in Hz. With a median of 200
        // Hz gliding from -3 to +3, it starts near 168 Hz and ends near 238 Hz.
        const double semitones = fromSemitones + (toSemitones - fromSemitones) * t / voicedSeconds;
        const double hz = medianHz * std::exp2(semitones / 12);
        // Phase is accumulated step by step, not computed as frequency times time, so the changing
        // pitch never makes the wave jump.
        phase += 2 * std::numbers::pi * hz / sampleRate;
        double value = 0;
        for (int h = 1; h <= kHarmonics && h * hz < sampleRate / 2.0; ++h)
            value += std::sin(h * phase) / h;
        const double inSyllable = std::fmod(t, syllableSeconds);
        // fromEdge ramps the whole voiced span in and out. fromGap goes negative near syllable
        // boundaries, and the clamp then zeroes the tone there.
        const double fromEdge = std::min(t, voicedSeconds - t);
        const double fromGap = syllables > 1 ? std::min(inSyllable, syllableSeconds - inSyllable) -
                                                   kGapShare * syllableSeconds / 2
                                             : fromEdge;
        const double edge = std::clamp(std::min(fromEdge, fromGap) / kFadeSeconds, 0.0, 1.0);
        // Samples land after the leading silence, and the harmonic sum is scaled by kPeak/2.
        audio.samples[std::size_t(silence + i)] = float(kPeak / 2 * value * edge);
    }
    return audio;
}

std::optional<DecodedAudio> Spoken(const QString& voice, const QString& text,
                                   const QStringList& soxEffects) {
    QTemporaryDir dir;
    const QString spoken = dir.filePath(QStringLiteral("spoken.wav"));
    if (!dir.isValid() || !Run(QStringLiteral("espeak-ng"), {"-v", voice, "-w", spoken, text}))
        return std::nullopt;
    if (soxEffects.isEmpty()) return ReadPcmWave(spoken);
    const QString changed = dir.filePath(QStringLiteral("changed.wav"));
    if (!Run(QStringLiteral("sox"), QStringList{spoken, changed} + soxEffects)) return std::nullopt;
    return ReadPcmWave(changed);
}

} // namespace lumeport::test
