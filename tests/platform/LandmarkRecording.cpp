#include "LandmarkRecording.h"

#include "MpvPlayer.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <random>

namespace lumeport {

namespace {

constexpr double kBurstAmplitude = 0.5;
constexpr float kOnsetThreshold = 0.25f; // half the burst; the noise peaks well below it
constexpr double kBurstFrequency = 1000.0;

// The loudness of the noise in each minute (then again from the first): loud first frames, some
// minutes near silence.
constexpr double kMinuteLevels[] = {0.08,  0.002, 0.06,  0.0005, 0.03, 0.08,
                                    0.001, 0.05,  0.004, 0.07,   0.0,  0.06};

// How long the player plays past the jump's target before it stops by itself.
constexpr double kListenSeconds = 1.0;
// Generous: a loaded two-core machine may take seconds to open and decode a long file.
constexpr int kTimeoutMs = 60000;
// The player's output is the decoder's own floats, so the stretch it played from the start
// matches the reference sample for sample.
constexpr float kSameSample = 1e-6f;

// Noise with syllable-like swells, its colour drifting from dull to bright and back.
class SpeechLikeNoise {
public:
    float next(double seconds, double level) {
        const double swell =
            0.5 + 0.5 * std::sin(2 * M_PI * 3.1 * seconds) * std::sin(2 * M_PI * 0.37 * seconds);
        const double brightness = 0.05 + 0.9 * (0.5 + 0.5 * std::sin(2 * M_PI * 0.05 * seconds));
        filtered_ += float(brightness) * (white_(generator_) - filtered_);
        return float(level * swell * filtered_ * 0.5);
    }

private:
    std::mt19937 generator_{7};
    std::normal_distribution<float> white_{0.0f, 1.0f};
    float filtered_ = 0;
};

float landmarkSample(double seconds, SpeechLikeNoise& noise) {
    const int minute = int(seconds / 60);
    const double intoMinute = seconds - minute * 60.0;
    if (minute > 0 && intoMinute < kLandmarkBurst)
        return float(kBurstAmplitude * std::sin(2 * M_PI * kBurstFrequency * intoMinute));
    const float sound = noise.next(seconds, kMinuteLevels[minute % std::size(kMinuteLevels)]);
    return 60.0 - intoMinute <= kLandmarkSilence ? 0.0f : sound;
}

bool waitFor(const std::function<bool()>& condition) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > kTimeoutMs) return false;
        QCoreApplication::processEvents();
        QThread::msleep(2);
    }
    return true;
}

// mpv writes the floats it plays, mono at the file's rate, and stops (holding the position, as
// at the end of a file) at `stopAt`.
MpvSettings writingWhatItPlays(const QString& output, int rate, double stopAt) {
    return MpvSettings{.video = false,
                       .vo = "null",
                       .ao = "pcm",
                       .mpvOptions = {
                           {"ao-pcm-file", output.toUtf8()},
                           {"ao-pcm-waveheader", "no"},
                           {"audio-format", "float"},
                           {"audio-channels", "mono"},
                           {"audio-samplerate", QByteArray::number(rate)},
                           {"end", QByteArray::number(stopAt, 'f', 6)},
                       }};
}

std::vector<float> readFloats(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = file.readAll();
    std::vector<float> samples(std::size_t(bytes.size()) / sizeof(float));
    std::memcpy(samples.data(), bytes.constData(), samples.size() * sizeof(float));
    return samples;
}

// How much of the file's start the player played before the jump took hold: the stretch at
// the start of what it played that is the reference. The match ends at its last sound, since
// the silence a jump lands in matches the encoder's silent delay at the very start too.
std::size_t playedBeforeJump(const std::vector<float>& played,
                             const std::vector<float>& reference) {
    const std::size_t common = std::min(played.size(), reference.size());
    std::size_t lastSound = 0;
    for (std::size_t i = 0; i < common && std::abs(played[i] - reference[i]) <= kSameSample; ++i)
        if (std::abs(reference[i]) > kSameSample) lastSound = i + 1;
    return lastSound;
}

} // namespace

DecodedAudio LandmarkRecording(int minutes, int sampleRate) {
    DecodedAudio audio;
    audio.sampleRate = sampleRate;
    // A second past the last minute, so the last landmark's burst is whole.
    audio.samples.resize(std::size_t((minutes * 60.0 + 1.0) * sampleRate));
    SpeechLikeNoise noise;
    for (std::size_t i = 0; i < audio.samples.size(); ++i)
        audio.samples[i] = landmarkSample(double(i) / sampleRate, noise);
    return audio;
}

std::optional<std::size_t> BurstOnset(const std::vector<float>& samples, std::size_t from) {
    for (std::size_t i = from; i < samples.size(); ++i)
        if (std::abs(samples[i]) > kOnsetThreshold) return i;
    return std::nullopt;
}

std::optional<JumpLanding> MeasureJump(const JumpProbe& probe, double target, QString* why) {
    const int rate = probe.reference.sampleRate;
    const QString output = QDir(probe.workDir).filePath("played.f32");
    QFile::remove(output);
    double reported = 0;
    {
        MpvPlayer player(writingWhatItPlays(output, rate, target + kListenSeconds));
        player.SetFile(probe.file);
        player.SetPosition(target);
        if (!waitFor([&] { return !player.IsPlaying(); })) {
            *why = "the player never stopped after the jump";
            return std::nullopt;
        }
        reported = player.Position();
    } // mpv closes its output file as it ends
    const std::vector<float> played = readFloats(output);
    const std::size_t before = playedBeforeJump(played, probe.reference.samples);
    const auto onsetPlayed = BurstOnset(played, before);
    const auto onsetTrue = BurstOnset(probe.reference.samples, std::size_t(target * rate));
    if (!onsetPlayed || !onsetTrue) {
        *why = QStringLiteral("no burst after the jump (%1 samples played)").arg(played.size());
        return std::nullopt;
    }
    const double truth = double(*onsetTrue) / rate;
    JumpLanding landing;
    landing.heardMs = (target + double(*onsetPlayed - before) / rate - truth) * 1000;
    landing.positionMs = (reported - double(played.size() - *onsetPlayed) / rate - truth) * 1000;
    return landing;
}

} // namespace lumeport
