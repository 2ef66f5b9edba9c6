#include "SpeechFrames.h"

#include <algorithm>
#include <aubio/aubio.h>
#include <cmath>
#include <memory>

namespace lumeport {

namespace {

static_assert(sizeof(smpl_t) == sizeof(float), "aubio built for single precision");

constexpr double kHopSeconds = 0.010;
// The pitch tracker needs two periods of the lowest voice (62.5 Hz) in its window.
constexpr double kPitchWindowSeconds = 0.032;
// The spectrum is taken over the usual 20-30 ms: long enough to resolve a man's harmonics,
// short enough that one sound of a word is not smeared into the next.
constexpr double kSpectrumWindowSeconds = 0.025;
// Rates outside this range are not sound a learner speaks into.
constexpr int kLowestRate = 4000;
constexpr int kHighestRate = 384000;
// The tracker answers for every frame; whether a frame is voiced is decided later from its
// confidence and level together.
constexpr smpl_t kTrackerSilenceDb = -90;
// The band that carries speech, the same for every sample rate so that a take recorded at
// 48 kHz compares with a lesson decoded at 16 kHz.
constexpr smpl_t kMelLowHz = 60;
constexpr smpl_t kMelHighHz = 7600;
constexpr int kMelFilters = 26;
constexpr double kSilentPower = 1e-12; // -120 dB, the level of digital silence

template <class T, void (*Delete)(T*)> struct AubioDelete {
    void operator()(T* object) const { Delete(object); }
};
template <class T, void (*Delete)(T*)> using AubioPtr = std::unique_ptr<T, AubioDelete<T, Delete>>;
using Vector = AubioPtr<fvec_t, del_fvec>;
using Spectrum = AubioPtr<cvec_t, del_cvec>;
using PitchTracker = AubioPtr<aubio_pitch_t, del_aubio_pitch>;
using PhaseVocoder = AubioPtr<aubio_pvoc_t, del_aubio_pvoc>;
using Mfcc = AubioPtr<aubio_mfcc_t, del_aubio_mfcc>;

// aubio's analysers take the sound `hop` samples at a time and look at the last `window`
// samples. Starting the sound after `lead` zeros and dropping the first `skipped` answers
// centres answer k on sample k × hop, whatever the window.
struct FrameLayout {
    int hop = 0;
    int window = 0;
    int skipped = 0;
    int lead = 0;
    int count = 0;
};

// Powers of two, which aubio's transforms want: the nearest one in proportion, or the
// smallest one at least as long.
int PowerOfTwoNear(double n) {
    int p = 1;
    while (p * 1.5 < n)
        p *= 2;
    return p;
}

int PowerOfTwoAtLeast(double n) {
    int p = 1;
    while (p < n)
        p *= 2;
    return p;
}

FrameLayout LayoutFor(int sampleRate, std::size_t samples, int window) {
    FrameLayout layout;
    layout.hop = std::max(1, int(std::lround(sampleRate * kHopSeconds)));
    layout.window = window;
    const int half = window / 2;
    layout.skipped = (half + layout.hop - 1) / layout.hop - 1;
    layout.lead = (layout.skipped + 1) * layout.hop - half;
    layout.count = int((samples + layout.hop - 1) / layout.hop);
    return layout;
}

// The samples as they are analysed: beyond full scale clipped, non-numbers silenced, and
// without the DC offset that cheap microphones add, which would count as loudness in every
// frame.
std::vector<float> CleanSamples(const std::vector<float>& samples) {
    std::vector<float> clean(samples.size());
    std::transform(samples.begin(), samples.end(), clean.begin(),
                   [](float s) { return std::isfinite(s) ? std::clamp(s, -1.0f, 1.0f) : 0.0f; });
    double offset = 0;
    for (float s : clean)
        offset += s;
    offset /= double(clean.size());
    for (float& s : clean)
        s = float(s - offset);
    return clean;
}

// Feeds the sound to an analyser block by block, silence around it, and calls
// `frameDone(k)` once the analyser has seen the window centred on frame k.
template <class Analyse, class FrameDone>
void FeedCentred(const std::vector<float>& clean, const FrameLayout& layout, fvec_t* block,
                 Analyse analyse, FrameDone frameDone) {
    for (int b = 0; b < layout.skipped + layout.count; ++b) {
        const std::ptrdiff_t start = std::ptrdiff_t(b) * layout.hop - layout.lead;
        for (int i = 0; i < layout.hop; ++i) {
            const std::ptrdiff_t at = start + i;
            block->data[i] = at >= 0 && at < std::ptrdiff_t(clean.size()) ? clean[at] : 0.0f;
        }
        analyse();
        if (b >= layout.skipped) frameDone(b - layout.skipped);
    }
}

// RMS level in dB over a window centred on each frame, from running sums of squares.
std::vector<float> FrameLevels(const std::vector<float>& clean, const FrameLayout& layout) {
    std::vector<double> energy(clean.size() + 1, 0.0);
    for (std::size_t i = 0; i < clean.size(); ++i)
        energy[i + 1] = energy[i] + double(clean[i]) * clean[i];
    std::vector<float> levels(std::size_t(layout.count));
    const auto within = [&](std::ptrdiff_t at) {
        return std::size_t(std::clamp<std::ptrdiff_t>(at, 0, std::ptrdiff_t(clean.size())));
    };
    for (int k = 0; k < layout.count; ++k) {
        const std::ptrdiff_t centre = std::ptrdiff_t(k) * layout.hop;
        const double sum =
            energy[within(centre + layout.window / 2)] - energy[within(centre - layout.window / 2)];
        levels[k] = float(10 * std::log10(std::max(sum / layout.window, kSilentPower)));
    }
    return levels;
}

bool MeasurePitch(const std::vector<float>& clean, const FrameLayout& layout, int sampleRate,
                  SpeechFrames& frames) {
    const PitchTracker tracker(new_aubio_pitch("yinfast", layout.window, layout.hop, sampleRate));
    const Vector block(new_fvec(layout.hop)), estimate(new_fvec(1));
    if (!tracker || !block || !estimate) return false;
    aubio_pitch_set_unit(tracker.get(), "Hz");
    aubio_pitch_set_silence(tracker.get(), kTrackerSilenceDb);
    frames.pitchHz.resize(std::size_t(layout.count));
    frames.confidence.resize(std::size_t(layout.count));
    FeedCentred(
        clean, layout, block.get(),
        [&] { aubio_pitch_do(tracker.get(), block.get(), estimate.get()); },
        [&](int k) {
            frames.pitchHz[k] = estimate->data[0];
            frames.confidence[k] = aubio_pitch_get_confidence(tracker.get());
        });
    return true;
}

bool MeasureCepstrum(const std::vector<float>& clean, const FrameLayout& layout, int sampleRate,
                     SpeechFrames& frames) {
    const PhaseVocoder vocoder(new_aubio_pvoc(layout.window, layout.hop));
    const Mfcc mfcc(new_aubio_mfcc(layout.window, kMelFilters, kCepstralCoefficients, sampleRate));
    const Vector block(new_fvec(layout.hop)), coefficients(new_fvec(kCepstralCoefficients));
    const Spectrum spectrum(new_cvec(layout.window));
    if (!vocoder || !mfcc || !block || !coefficients || !spectrum) return false;
    aubio_mfcc_set_mel_coeffs_htk(mfcc.get(), kMelLowHz,
                                  std::min(kMelHighHz, smpl_t(0.475 * sampleRate)));
    frames.cepstrum.resize(std::size_t(layout.count));
    FeedCentred(
        clean, layout, block.get(),
        [&] {
            aubio_pvoc_do(vocoder.get(), block.get(), spectrum.get());
            aubio_mfcc_do(mfcc.get(), spectrum.get(), coefficients.get());
        },
        [&](int k) {
            std::copy_n(coefficients->data, kCepstralCoefficients, frames.cepstrum[k].begin());
        });
    return true;
}

} // namespace

SpeechFrames MeasureFrames(const DecodedAudio& audio) {
    const int rate = audio.sampleRate;
    if (rate < kLowestRate || rate > kHighestRate || audio.samples.empty()) return {};
    const std::vector<float> clean = CleanSamples(audio.samples);
    const FrameLayout pitch =
        LayoutFor(rate, clean.size(), PowerOfTwoAtLeast(rate * kPitchWindowSeconds));
    const FrameLayout spectrum =
        LayoutFor(rate, clean.size(), PowerOfTwoNear(rate * kSpectrumWindowSeconds));
    SpeechFrames frames;
    if (!MeasurePitch(clean, pitch, rate, frames) ||
        !MeasureCepstrum(clean, spectrum, rate, frames))
        return {};
    frames.sampleRate = rate;
    frames.hop = pitch.hop;
    frames.seconds = audio.seconds();
    frames.levelDb = FrameLevels(clean, spectrum);
    return frames;
}

} // namespace lumeport
