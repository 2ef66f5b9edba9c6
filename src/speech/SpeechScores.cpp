#include "SpeechScores.h"

#include <algorithm>
#include <cmath>

namespace lumeport {

namespace {

// Below this voiced share a sound is not speech that carries a melody.
constexpr double kLeastVoicedShare = 0.15;
// Shorter than a short word, there is no rhythm to speak of.
constexpr double kLeastSpeechSeconds = 0.3;
// A melody needs a quarter of a second voiced in both at the same words.
constexpr int kLeastJointlyVoicedFrames = 25;
// A melody missed by 4 semitones on average (a major third, the span of a whole question rise
// in calm speech) has nothing of the original's shape left, so it scores 0; under about one
// semitone listeners hardly hear a difference, so 1 semitone still scores 75.
constexpr double kSemitonesScoringZero = 4;
// A stretch that takes twice (or half) its share of the sentence, on average, scores 0; 10 %
// too long or short scores 86.
constexpr double kMissFactorScoringZero = 2;

int ScoreFromMiss(double miss, double missScoringZero) {
    return int(std::lround(100 * std::clamp(1 - miss / missScoringZero, 0.0, 1.0)));
}

bool Scorable(const SpeechTrack& track) {
    return track.speechSeconds() >= kLeastSpeechSeconds && track.voicedShare >= kLeastVoicedShare;
}

std::optional<double> MelodyMiss(const SpeechTrack& original, const SpeechTrack& take,
                                 const TimeWarp& warp) {
    std::vector<double> differences;
    for (const AlignedFrames& step : warp.path())
        if (original.voiced(step.original) && take.voiced(step.take))
            differences.push_back(*take.semitones[step.take] - *original.semitones[step.original]);
    if (int(differences.size()) < kLeastJointlyVoicedFrames) return std::nullopt;
    double mean = 0;
    for (double d : differences)
        mean += d / double(differences.size());
    double squares = 0;
    for (double d : differences)
        squares += (d - mean) * (d - mean);
    return std::sqrt(squares / double(differences.size()));
}

// The original cut where its voicing starts or stops, from its first vowel's start to its
// last vowel's end: syllable-sized stretches whose lengths carry the sentence's rhythm. The
// edges of the speech are left out, since a breath or a click before or after it is no part
// of the rhythm.
std::vector<int> StretchBounds(const SpeechTrack& original) {
    std::vector<int> bounds;
    for (int k = original.speechBegin + 1; k < original.speechEnd; ++k)
        if (original.voiced(k) != original.voiced(k - 1)) bounds.push_back(k);
    return bounds;
}

// The mean, weighted by the original's shares, of how far each stretch's share of the take
// is from its share of the original, as a factor.
std::optional<double> TimingMissFactor(const SpeechTrack& original, const SpeechTrack& take,
                                       const TimeWarp& warp) {
    const std::vector<int> bounds = StretchBounds(original);
    if (bounds.size() < 3) return std::nullopt;
    std::vector<double> takeTimes;
    for (int b : bounds)
        takeTimes.push_back(warp.originalToTake(original.secondsAt(b)));
    const double originalTotal = original.secondsAt(bounds.back() - bounds.front());
    const double takeTotal = std::max(takeTimes.back() - takeTimes.front(), take.frameSeconds);
    double miss = 0;
    for (std::size_t k = 0; k + 1 < bounds.size(); ++k) {
        const double originalShare = original.secondsAt(bounds[k + 1] - bounds[k]) / originalTotal;
        const double takeShare =
            std::max(takeTimes[k + 1] - takeTimes[k], take.frameSeconds) / takeTotal;
        miss += originalShare * std::abs(std::log(takeShare / originalShare));
    }
    return std::exp(miss);
}

} // namespace

SpeechScores ScoreSpeech(const SpeechTrack& original, const SpeechTrack& take,
                         const TimeWarp& warp) {
    SpeechScores scores;
    scores.voicedOriginal = original.voicedShare;
    scores.voicedTake = take.voicedShare;
    if (!warp.aligned() || !Scorable(original) || !Scorable(take)) return scores;
    scores.intonationMissSemitones = MelodyMiss(original, take, warp);
    if (scores.intonationMissSemitones)
        scores.intonation = ScoreFromMiss(*scores.intonationMissSemitones, kSemitonesScoringZero);
    scores.rhythmMissFactor = TimingMissFactor(original, take, warp);
    if (scores.rhythmMissFactor)
        scores.rhythm =
            ScoreFromMiss(std::log(*scores.rhythmMissFactor), std::log(kMissFactorScoringZero));
    return scores;
}

} // namespace lumeport
