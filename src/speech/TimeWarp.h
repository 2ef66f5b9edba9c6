#pragma once
// Which moment of the take says what a moment of the original says: dynamic time warping over
// the two sounds' mel-cepstra between their speech starts and ends, and the mapping of times
// that follows from it, so that the card can draw the same words over each other.

#include "SpeechTrack.h"

#include <vector>

namespace lumeport {

struct AlignedFrames {
    int original = 0; // frame of the original
    int take = 0;     // frame of the take said at the same point of the sentence
    bool operator==(const AlignedFrames&) const = default;
};

class TimeWarp {
public:
    // No alignment: both mappings are the identity, kept within each sound's length.
    TimeWarp() = default;
    TimeWarp(double originalSeconds, double takeSeconds);
    // `path` runs from the two speech starts to the two speech ends; each step advances one
    // sound or both by one frame.
    TimeWarp(std::vector<AlignedFrames> path, const SpeechTrack& original, const SpeechTrack& take);

    const std::vector<AlignedFrames>& path() const { return path_; }
    bool aligned() const { return !path_.empty(); }

    // The time in the other sound that says the same thing. Inside the speech the path is
    // followed (a frame the path holds still on maps to the middle of what it stands against);
    // before and after it the time moves one for one, within the other sound's length.
    double takeToOriginal(double takeSeconds) const;
    double originalToTake(double originalSeconds) const;

private:
    struct Anchor {
        double from = 0;
        double to = 0;
    };
    static std::vector<Anchor> Anchors(const std::vector<AlignedFrames>& path, bool fromTake,
                                       double fromFrameSeconds, double toFrameSeconds);
    static double Follow(const std::vector<Anchor>& anchors, double seconds, double limit);

    std::vector<AlignedFrames> path_;
    std::vector<Anchor> toOriginal_;
    std::vector<Anchor> toTake_;
    double originalSeconds_ = 0;
    double takeSeconds_ = 0;
};

// Speech longer than this is no sentence; the alignment's cost grows with the product of the
// two lengths.
inline constexpr double kLongestAlignedSpeechSeconds = 60;

// Aligns the speech of the two sounds. Nothing is aligned when either has no speech or more
// than kLongestAlignedSpeechSeconds of it.
TimeWarp AlignSpeech(const SpeechFrames& originalFrames, const SpeechTrack& original,
                     const SpeechFrames& takeFrames, const SpeechTrack& take);

} // namespace lumeport
