/*
 * Builds the whole comparison in one pass: each sound is measured and tracked on its own, then the
 * two are aligned, and the scores and picture are both derived from those tracks and that
 * alignment.
 */
#include "SpeechComparison.h"

namespace lumeport {

SpeechComparison CompareSpeech(const DecodedAudio& original, const DecodedAudio& take,
                               int pictureWidth) {
    const SpeechFrames originalFrames = MeasureFrames(original);
    const SpeechFrames takeFrames = MeasureFrames(take);
    SpeechComparison comparison;
    comparison.original = TrackSpeech(originalFrames);
    comparison.take = TrackSpeech(takeFrames);
    // The warp needs both frames and tracks, because it aligns cepstra over each track's trimmed
    // speech span.
    comparison.warp = AlignSpeech(originalFrames, comparison.original, takeFrames, comparison.take);
    comparison.scores = ScoreSpeech(comparison.original, comparison.take, comparison.warp);
    comparison.picture = DrawSpeech(original, comparison.original, take, comparison.take,
                                    comparison.warp, pictureWidth);
    return comparison;
}

} // namespace lumeport
