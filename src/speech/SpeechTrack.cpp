#include "SpeechTrack.h"

#include <algorithm>
#include <cmath>

namespace lumeport {

namespace {

// Levels are judged against the sound's own loud parts (its 95th percentile, so one click
// does not set the scale): a quiet recording is as analysable as a loud one.
constexpr double kLoudPercentile = 0.95;
constexpr float kSpeechBelowLoudDb = 35; // quieter than this is silence or room noise
constexpr float kVoicedBelowLoudDb = 30;
constexpr float kSilenceFloorDb = -55; // whatever the scale, this is no speech
constexpr int kSpeechMarginFrames = 3; // kept either side of the speech: soft onsets, releases
constexpr float kLowestVoiceHz = 65;
constexpr float kHighestVoiceHz = 600;
// Hysteresis: a stretch of frames the tracker is fairly sure of counts as voiced when it is
// very sure of at least one of them, so a low voice's weaker frames around a clear vowel stay
// in while scattered guesses in noise stay out.
constexpr float kFairConfidence = 0.5f;
constexpr float kHighConfidence = 0.8f;
constexpr int kShortestVoicedRun = 4; // 40 ms; shorter voicing is a blip, not a syllable

float LoudLevel(std::vector<float> levels) {
    const auto at = levels.begin() + std::ptrdiff_t(kLoudPercentile * (levels.size() - 1));
    std::nth_element(levels.begin(), at, levels.end());
    return *at;
}

void TrimSilence(SpeechTrack& track, const SpeechFrames& frames, float speechDb) {
    const auto loud = [&](float level) { return level >= speechDb; };
    const auto first = std::find_if(frames.levelDb.begin(), frames.levelDb.end(), loud);
    if (first == frames.levelDb.end()) return;
    const auto last = std::find_if(frames.levelDb.rbegin(), frames.levelDb.rend(), loud);
    track.speechBegin = std::max(0, int(first - frames.levelDb.begin()) - kSpeechMarginFrames);
    track.speechEnd =
        std::min(frames.count(), int(frames.levelDb.rend() - last) + kSpeechMarginFrames);
}

Contour RawContour(const SpeechTrack& track, const SpeechFrames& frames, float voicedDb) {
    const auto candidate = [&](int k) {
        const float hz = frames.pitchHz[k];
        return hz >= kLowestVoiceHz && hz <= kHighestVoiceHz &&
               frames.confidence[k] >= kFairConfidence && frames.levelDb[k] >= voicedDb;
    };
    Contour contour(std::size_t(frames.count()));
    for (int begin = track.speechBegin; begin < track.speechEnd;) {
        int end = begin;
        bool sure = false;
        for (; end < track.speechEnd && candidate(end); ++end)
            sure = sure || frames.confidence[end] >= kHighConfidence;
        for (int k = begin; sure && k < end; ++k)
            contour[k] = 12 * std::log2(frames.pitchHz[k]);
        begin = std::max(end, begin + 1);
    }
    return contour;
}

} // namespace

SpeechTrack TrackSpeech(const SpeechFrames& frames) {
    SpeechTrack track;
    track.frameSeconds = frames.frameSeconds();
    track.frameCount = frames.count();
    track.seconds = frames.seconds;
    track.semitones.resize(std::size_t(frames.count()));
    if (frames.count() == 0) return track;
    const float loud = LoudLevel(frames.levelDb);
    TrimSilence(track, frames, std::max(loud - kSpeechBelowLoudDb, kSilenceFloorDb));
    Contour contour =
        RawContour(track, frames, std::max(loud - kVoicedBelowLoudDb, kSilenceFloorDb));
    RepairOctaveJumps(contour);
    DropShortRuns(contour, kShortestVoicedRun);
    SmoothRuns(contour);
    const std::optional<float> median = MedianOf(contour);
    if (!median) return track;
    int voiced = 0;
    for (auto& value : contour)
        if (value) {
            *value -= *median;
            ++voiced;
        }
    track.semitones = std::move(contour);
    track.medianHz = std::exp2(*median / 12);
    track.voicedShare = double(voiced) / (track.speechEnd - track.speechBegin);
    return track;
}

} // namespace lumeport
