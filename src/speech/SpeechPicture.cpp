/*
 * Turns two sounds, their tracks and the warp between them into data the card can draw. Picture
 * pairs a waveform, whose columns are placed by a map from axis time into the sound, with a melody
 * placed by a map from sound time onto the axis. The original and take views use the identity map
 * for both. The take-on-original view uses the warp both ways. A shared semitone range fitting
 * both melodies is set last.
 */
#include "SpeechPicture.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace lumeport {

namespace {

// Half of the narrowest drawn range, so the range spans at least an octave even when both melodies
// are flat or absent.
constexpr float kLeastHalfRangeSemitones = 6;

// Turns a time of the picture's axis into a time of the sound drawn.
using TimeMap = std::function<double(double)>;

WaveColumn ColumnOver(const std::vector<float>& samples, double fromSeconds, double toSeconds,
                      int sampleRate) {
    const auto n = std::ptrdiff_t(samples.size());
    const auto index = [&](double seconds, std::ptrdiff_t least, std::ptrdiff_t most) {
        return std::clamp(std::ptrdiff_t(std::lround(seconds * sampleRate)), least, most);
    };
    // At least one sample, so a column the take passes through in no time still shows it.
    const std::ptrdiff_t from = index(std::min(fromSeconds, toSeconds), 0, n - 1);
    const std::ptrdiff_t to = index(std::max(fromSeconds, toSeconds), from + 1, n);
    // Starts inverted (low 1, high -1) so the first sample sets both. The loop runs at least once,
    // since to is at least from + 1 and from is at most n - 1.
    WaveColumn column{1, -1};
    for (std::ptrdiff_t i = from; i < to; ++i) {
        const float s = std::isfinite(samples[i]) ? std::clamp(samples[i], -1.0f, 1.0f) : 0.0f;
        column.low = std::min(column.low, s);
        column.high = std::max(column.high, s);
    }
    return column;
}

std::vector<WaveColumn> Wave(const DecodedAudio& audio, double axisSeconds, int width,
                             const TimeMap& toSound) {
    std::vector<WaveColumn> wave;
    if (audio.samples.empty() || audio.sampleRate <= 0 || axisSeconds <= 0) return wave;
    wave.reserve(std::size_t(width));
    // Column c covers axis times c/width to (c+1)/width of axisSeconds; with 2 s and 800 columns,
    // column 0 spans 0 to 2.5 ms. ColumnOver orders the two mapped ends itself.
    for (int c = 0; c < width; ++c)
        wave.push_back(ColumnOver(audio.samples, toSound(axisSeconds * c / width),
                                  toSound(axisSeconds * (c + 1) / width), audio.sampleRate));
    return wave;
}

std::vector<MelodyRun> Melody(const SpeechTrack& track, const TimeMap& toAxis) {
    std::vector<MelodyRun> runs;
    for (int k = 0; k < track.frameCount; ++k) {
        if (!track.voiced(k)) continue;
        // A run opens at frame 0 or after an unvoiced frame, so runs.back() exists whenever a
        // point is added.
        if (k == 0 || !track.voiced(k - 1)) runs.emplace_back();
        runs.back().push_back({toAxis(track.secondsAt(k)), *track.semitones[std::size_t(k)]});
    }
    return runs;
}

SoundPicture Picture(const DecodedAudio& audio, const SpeechTrack& track, double axisSeconds,
                     int width, const TimeMap& toSound, const TimeMap& toAxis) {
    SoundPicture picture;
    picture.seconds = axisSeconds;
    picture.wave = Wave(audio, axisSeconds, width, toSound);
    picture.melody = Melody(track, toAxis);
    if (track.hasSpeech()) {
        picture.speechStart = toAxis(track.secondsAt(track.speechBegin));
        // speechEnd is exclusive, so the last speech frame's time marks the end.
        picture.speechEnd = toAxis(track.secondsAt(track.speechEnd - 1));
    }
    return picture;
}

void FitSemitoneRange(SpeechPicture& picture, const SpeechTrack& a, const SpeechTrack& b) {
    float low = -kLeastHalfRangeSemitones, high = kLeastHalfRangeSemitones;
    for (const SpeechTrack* track : {&a, &b})
        for (const auto& value : track->semitones)
            if (value) {
                // Bounds are widened to whole semitones: a value of 7.3 raises high to 8.
                low = std::min(low, std::floor(*value));
                high = std::max(high, std::ceil(*value));
            }
    picture.lowSemitones = low;
    picture.highSemitones = high;
}

} // namespace

SpeechPicture DrawSpeech(const DecodedAudio& original, const SpeechTrack& originalTrack,
                         const DecodedAudio& take, const SpeechTrack& takeTrack,
                         const TimeWarp& warp, int width) {
    // A negative width draws no columns.
    width = std::max(width, 0);
    const TimeMap same = [](double seconds) { return seconds; };
    const TimeMap toOriginal = [&](double seconds) { return warp.takeToOriginal(seconds); };
    const TimeMap toTake = [&](double seconds) { return warp.originalToTake(seconds); };
    SpeechPicture picture;
    picture.original = Picture(original, originalTrack, original.seconds(), width, same, same);
    picture.take = Picture(take, takeTrack, take.seconds(), width, same, same);
    // The axis spans the original's length. Column times go through the warp into the take, and
    // take melody frames come back onto the original's time.
    picture.takeOnOriginal =
        Picture(take, takeTrack, original.seconds(), width, toTake, toOriginal);
    FitSemitoneRange(picture, originalTrack, takeTrack);
    return picture;
}

} // namespace lumeport
