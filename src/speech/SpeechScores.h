#pragma once
// Two measures of a spoken take against the original, each named for what it measures.
// Neither judges pronunciation: a take can score 100 on both with every vowel wrong.

#include "TimeWarp.h"

#include <optional>

namespace lumeport {

// Scores are whole numbers from 0 to 100, as the card shows them; finer steps would mean
// nothing. "No score" is an empty optional, shown as a dash, never as 0.
struct SpeechScores {
    // How closely the take's melody follows the original's, word for word:
    // 100 × (1 − miss / 4 semitones), so a miss of 1 semitone scores 75. Nothing when too
    // little of the two is voiced at the same words to judge a melody (a silent, noisy or
    // whispered take), rather than a number drawn from noise.
    std::optional<int> intonation;
    // The miss: the root-mean-square distance of the two melodies in semitones, after the
    // take's overall register is moved onto the original's. Present with `intonation`.
    std::optional<double> intonationMissSemitones;
    // How closely the take gives each stretch of the sentence the same share of its length as
    // the original does: 100 × (1 − log(miss factor) / log 2), so stretches 10 % off score 86
    // and stretches twice or half their share score 0. An overall faster or slower take loses
    // nothing. Nothing when either sound holds too little voiced speech to compare, or the
    // original fewer than two syllables.
    std::optional<int> rhythm;
    // The miss factor: by how much a stretch's share of the sentence is typically off (1 is
    // exact, 1.5 is half as long again or two thirds as long). Present with `rhythm`.
    std::optional<double> rhythmMissFactor;
    // The share of each sound's speech that is voiced, 0..1: a take near 0 was silent, noise
    // or a whisper.
    double voicedOriginal = 0;
    double voicedTake = 0;
};

SpeechScores ScoreSpeech(const SpeechTrack& original, const SpeechTrack& take,
                         const TimeWarp& warp);

} // namespace lumeport
