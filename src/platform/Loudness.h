#pragma once
// How loud sound is to a listener (integrated loudness in LUFS and true peak, through
// libebur128), and bringing a clip to a set loudness without letting any peak reach full scale,
// so every clip of an export plays at the same level on the learner's phone.

#include "AudioDecoder.h"

#include <optional>

namespace lumeport {

struct LoudnessMeasure {
    // Integrated loudness in LUFS; nothing for silence. A clip shorter than the 400 ms a
    // measurement needs is measured as if it repeated.
    std::optional<double> lufs;
    double truePeak = 0; // linear, 1.0 is full scale
};

LoudnessMeasure MeasureLoudness(const DecodedAudio& audio);

struct Normalisation {
    std::optional<double> sourceLufs; // as measured before; nothing for silence
    double gainDb = 0;                // the gain applied before any limiting
    bool limited = false;             // whether peaks had to be held down
};

// Scales the sound to `targetLufs`. Where that would lift a peak past `ceilingDbtp` (dB true
// peak), a look-ahead limiter holds the peaks down and keeps the loudness; a final check of the
// true peak lowers the whole clip if the limiter's sample peaks still hide one between samples.
// Silence is left as it is.
Normalisation NormaliseLoudness(DecodedAudio& audio, double targetLufs, double ceilingDbtp);

} // namespace lumeport
