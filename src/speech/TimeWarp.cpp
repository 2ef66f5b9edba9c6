#include "TimeWarp.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace lumeport {

namespace {

using Features = std::vector<Cepstrum>;

// Each sound's cepstra over its speech, normalised per coefficient to zero mean and unit
// spread: the microphone's and the room's colouring (a constant offset in the cepstrum) and the
// recording level drop out, what was said stays.
Features NormalisedCepstra(const SpeechFrames& frames, const SpeechTrack& track) {
    Features features(frames.cepstrum.begin() + track.speechBegin,
                      frames.cepstrum.begin() + track.speechEnd);
    const double n = double(features.size());
    for (int c = 0; c < kCepstralCoefficients; ++c) {
        double sum = 0, squares = 0;
        for (const Cepstrum& f : features) {
            sum += f[c];
            squares += double(f[c]) * f[c];
        }
        const double mean = sum / n;
        const double spread = std::sqrt(std::max(squares / n - mean * mean, 0.0));
        const double scale = spread > 1e-6 ? 1 / spread : 1;
        for (Cepstrum& f : features)
            f[c] = float((f[c] - mean) * scale);
    }
    return features;
}

float Distance(const Cepstrum& a, const Cepstrum& b) {
    float sum = 0;
    for (int c = 0; c < kCepstralCoefficients; ++c)
        sum += (a[c] - b[c]) * (a[c] - b[c]);
    return std::sqrt(sum);
}

enum class Step : std::uint8_t { Both, Original, Take };

// The cheapest monotone path from the first frame pair to the last, each step costing the
// distance of the pair it lands on. A diagonal step is thus cheaper than the two single steps
// that reach the same pair: the path leaves the diagonal only where the timing of the two
// really differs, which keeps it steady between two different voices.
std::vector<AlignedFrames> CheapestPath(const Features& a, const Features& b) {
    const int n = int(a.size()), m = int(b.size());
    constexpr double kNever = std::numeric_limits<double>::infinity();
    std::vector<Step> steps(std::size_t(n) * m);
    std::vector<double> previous(std::size_t(m), kNever), current(std::size_t(m), kNever);
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < m; ++j) {
            double before = i == 0 && j == 0 ? 0 : kNever;
            Step step = Step::Both;
            if (i > 0 && j > 0) before = previous[j - 1];
            if (i > 0 && previous[j] < before) {
                before = previous[j];
                step = Step::Original;
            }
            if (j > 0 && current[j - 1] < before) {
                before = current[j - 1];
                step = Step::Take;
            }
            current[j] = before + Distance(a[i], b[j]);
            steps[std::size_t(i) * m + j] = step;
        }
        std::swap(previous, current);
    }
    std::vector<AlignedFrames> path;
    for (int i = n - 1, j = m - 1;;) {
        path.push_back({i, j});
        if (i == 0 && j == 0) break;
        const Step step = steps[std::size_t(i) * m + j];
        i -= step != Step::Take ? 1 : 0;
        j -= step != Step::Original ? 1 : 0;
    }
    std::reverse(path.begin(), path.end());
    return path;
}

} // namespace

TimeWarp::TimeWarp(double originalSeconds, double takeSeconds)
    : originalSeconds_(originalSeconds)
    , takeSeconds_(takeSeconds) {}

TimeWarp::TimeWarp(std::vector<AlignedFrames> path, const SpeechTrack& original,
                   const SpeechTrack& take)
    : path_(std::move(path))
    , toOriginal_(Anchors(path_, true, take.frameSeconds, original.frameSeconds))
    , toTake_(Anchors(path_, false, original.frameSeconds, take.frameSeconds))
    , originalSeconds_(original.seconds)
    , takeSeconds_(take.seconds) {}

// One anchor per frame of the sound mapped from: its time, and the mean time of the frames
// the path holds against it.
std::vector<TimeWarp::Anchor> TimeWarp::Anchors(const std::vector<AlignedFrames>& path,
                                                bool fromTake, double fromFrameSeconds,
                                                double toFrameSeconds) {
    std::vector<Anchor> anchors;
    for (std::size_t s = 0; s < path.size();) {
        const int from = fromTake ? path[s].take : path[s].original;
        double sum = 0;
        int count = 0;
        for (; s < path.size() && (fromTake ? path[s].take : path[s].original) == from; ++s) {
            sum += fromTake ? path[s].original : path[s].take;
            ++count;
        }
        anchors.push_back({from * fromFrameSeconds, sum / count * toFrameSeconds});
    }
    return anchors;
}

double TimeWarp::Follow(const std::vector<Anchor>& anchors, double seconds, double limit) {
    double mapped = seconds;
    if (anchors.empty())
        mapped = seconds;
    else if (seconds <= anchors.front().from)
        mapped = anchors.front().to + (seconds - anchors.front().from);
    else if (seconds >= anchors.back().from)
        mapped = anchors.back().to + (seconds - anchors.back().from);
    else {
        const auto after =
            std::upper_bound(anchors.begin(), anchors.end(), seconds,
                             [](double t, const Anchor& anchor) { return t < anchor.from; });
        const Anchor& a = *(after - 1);
        const Anchor& b = *after;
        mapped = a.to + (b.to - a.to) * (seconds - a.from) / (b.from - a.from);
    }
    return std::clamp(mapped, 0.0, std::max(limit, 0.0));
}

double TimeWarp::takeToOriginal(double takeSeconds) const {
    return Follow(toOriginal_, takeSeconds, originalSeconds_);
}

double TimeWarp::originalToTake(double originalSeconds) const {
    return Follow(toTake_, originalSeconds, takeSeconds_);
}

TimeWarp AlignSpeech(const SpeechFrames& originalFrames, const SpeechTrack& original,
                     const SpeechFrames& takeFrames, const SpeechTrack& take) {
    const auto alignable = [](const SpeechTrack& track) {
        return track.hasSpeech() && track.speechSeconds() <= kLongestAlignedSpeechSeconds;
    };
    if (!alignable(original) || !alignable(take)) return TimeWarp(original.seconds, take.seconds);
    std::vector<AlignedFrames> path = CheapestPath(NormalisedCepstra(originalFrames, original),
                                                   NormalisedCepstra(takeFrames, take));
    for (AlignedFrames& step : path) {
        step.original += original.speechBegin;
        step.take += take.speechBegin;
    }
    return TimeWarp(std::move(path), original, take);
}

} // namespace lumeport
