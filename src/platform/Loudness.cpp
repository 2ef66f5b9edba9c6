#include "Loudness.h"

#include <algorithm>
#include <cmath>
#include <ebur128.h>
#include <memory>

namespace lumeport {

namespace {

// The meter gives an integrated loudness only once a whole 400 ms block has gone through it.
constexpr double kBlockSeconds = 0.4;
// The limiter's gain reaches a peak's dip over this long before it, and recovers over this
// long after: short enough to leave the speech alone, long enough not to click.
constexpr double kAttackSeconds = 0.005;
constexpr double kReleaseSeconds = 0.03;
// Rounds of limiting and making up the loudness it took, and how close to the target is close.
constexpr int kLimiterRounds = 4;
constexpr double kLoudnessTolerance = 0.1;

struct MeterFreer {
    void operator()(ebur128_state* state) const { ebur128_destroy(&state); }
};
using Meter = std::unique_ptr<ebur128_state, MeterFreer>;

double gainOfDb(double db) {
    return std::pow(10.0, db / 20.0);
}

void scale(std::vector<float>& samples, double gain) {
    for (float& s : samples)
        s = float(s * gain);
}

// Holds every sample at or below `ceiling`. Each sample's own limit is the gain that brings it
// to the ceiling; a backward pass lets the gain fall in a straight line towards each dip, so
// it is already down when the peak arrives, and a forward pass lets it recover smoothly. The
// gain never exceeds a sample's own limit, so no sample passes the ceiling.
bool limitPeaks(std::vector<float>& samples, double ceiling, int rate) {
    std::vector<float> limit(samples.size(), 1.0f);
    bool any = false;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double size = std::fabs(samples[i]);
        if (size > ceiling) {
            limit[i] = float(ceiling / size);
            any = true;
        }
    }
    if (!any) return false;
    const float attackStep = 1.0f / float(std::max(1.0, kAttackSeconds * rate));
    for (std::size_t i = limit.size() - 1; i-- > 0;)
        limit[i] = std::min(limit[i], limit[i + 1] + attackStep);
    const double release = 1.0 - std::exp(-1.0 / (kReleaseSeconds * rate));
    double gain = limit.front();
    for (std::size_t i = 0; i < samples.size(); ++i) {
        gain = std::min<double>(limit[i], gain + (1.0 - gain) * release);
        samples[i] = float(samples[i] * gain);
    }
    return true;
}

} // namespace

LoudnessMeasure MeasureLoudness(const DecodedAudio& audio) {
    LoudnessMeasure measure;
    if (audio.samples.empty() || audio.sampleRate <= 0) return measure;
    Meter meter(ebur128_init(1, static_cast<unsigned long>(audio.sampleRate),
                             EBUR128_MODE_I | EBUR128_MODE_TRUE_PEAK));
    if (!meter) return measure;
    // A clip shorter than a block goes through again until one fits: a sound that repeats is
    // as loud as the sound itself.
    const auto needed = std::size_t(std::ceil(kBlockSeconds * audio.sampleRate));
    std::size_t fed = 0;
    do {
        if (ebur128_add_frames_float(meter.get(), audio.samples.data(), audio.samples.size()) !=
            EBUR128_SUCCESS)
            return measure;
        fed += audio.samples.size();
    } while (fed < needed);
    double lufs = 0;
    if (ebur128_loudness_global(meter.get(), &lufs) == EBUR128_SUCCESS && std::isfinite(lufs))
        measure.lufs = lufs;
    ebur128_true_peak(meter.get(), 0, &measure.truePeak);
    return measure;
}

Normalisation NormaliseLoudness(DecodedAudio& audio, double targetLufs, double ceilingDbtp) {
    Normalisation result;
    const LoudnessMeasure before = MeasureLoudness(audio);
    result.sourceLufs = before.lufs;
    if (!before.lufs) return result;
    result.gainDb = targetLufs - *before.lufs;
    const double gain = gainOfDb(result.gainDb);
    scale(audio.samples, gain);
    const double ceiling = gainOfDb(ceilingDbtp);
    if (before.truePeak * gain <= ceiling) return result;
    // Holding the peaks down takes some loudness with them: it is given back and the peaks
    // held down again, until the clip is as loud as asked.
    LoudnessMeasure now;
    for (int round = 1;; ++round) {
        result.limited = limitPeaks(audio.samples, ceiling, audio.sampleRate) || result.limited;
        now = MeasureLoudness(audio);
        if (!now.lufs || std::fabs(targetLufs - *now.lufs) < kLoudnessTolerance ||
            round == kLimiterRounds)
            break;
        scale(audio.samples, gainOfDb(targetLufs - *now.lufs));
    }
    if (now.truePeak > ceiling) scale(audio.samples, ceiling / now.truePeak);
    return result;
}

} // namespace lumeport
