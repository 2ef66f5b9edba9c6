#pragma once
// What the sentence card draws of a take beside the original: each sound's waveform as one
// min/max pair per pixel column, its melody as runs of points (unvoiced stretches left blank),
// and the take once more warped onto the original's time, so its words stand under the
// original's. The widget only scales these to its pixels.

#include "AudioDecoder.h"
#include "TimeWarp.h"

#include <vector>

namespace lumeport {

struct WaveColumn {
    float low = 0;  // the lowest sample in the column, -1..1
    float high = 0; // the highest, -1..1
};

struct MelodyPoint {
    double seconds = 0;
    float semitones = 0; // re the speaker's median pitch
};
using MelodyRun = std::vector<MelodyPoint>; // one stretch of voicing, drawn as one line

struct SoundPicture {
    double seconds = 0;            // the time the columns span, from 0
    std::vector<WaveColumn> wave;  // `width` columns evenly over `seconds`; none without sound
    std::vector<MelodyRun> melody; // in the same time as the columns
    double speechStart = 0;        // where the speech starts and ends, in the same time
    double speechEnd = 0;
};

struct SpeechPicture {
    SoundPicture original;       // in the original's time
    SoundPicture take;           // in the take's own time
    SoundPicture takeOnOriginal; // the take in the original's time, word under word
    // A range of semitones both melodies fit in, never narrower than an octave, so a flat
    // voice looks flat rather than stretched to fill the height.
    float lowSemitones = -6;
    float highSemitones = 6;
};

SpeechPicture DrawSpeech(const DecodedAudio& original, const SpeechTrack& originalTrack,
                         const DecodedAudio& take, const SpeechTrack& takeTrack,
                         const TimeWarp& warp, int width);

} // namespace lumeport
