#pragma once
// A learner's spoken take of a sentence against the lesson's original: the two melodies, the
// alignment that puts the same words over each other, the intonation and rhythm scores, and
// the picture the sentence card draws. Pure computation on the caller's thread: no shared
// state, so comparisons may run on several threads at once.

#include "AudioDecoder.h"
#include "SpeechPicture.h"
#include "SpeechScores.h"
#include "SpeechTrack.h"
#include "TimeWarp.h"

namespace lumeport {

inline constexpr int kDefaultPictureWidth = 800;

struct SpeechComparison {
    SpeechTrack original; // each in its own time: speech span, voicing, melody in semitones
    SpeechTrack take;
    TimeWarp warp; // frame pairs, and times of one sound to the other
    SpeechScores scores;
    SpeechPicture picture;
};

// Both sounds are analysed at their own sample rates (4 kHz to 384 kHz); a sound outside that
// range or without samples counts as silence, and a comparison with silence has no scores.
SpeechComparison CompareSpeech(const DecodedAudio& original, const DecodedAudio& take,
                               int pictureWidth = kDefaultPictureWidth);

} // namespace lumeport
