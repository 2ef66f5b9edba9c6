#pragma once
// A sound measured every 10 ms for speech analysis: the pitch tracker's estimate and its
// confidence, the loudness, and mel-cepstral coefficients. Frame k is centred on k × hop
// samples, so every measure of a frame describes the same instant.

#include "AudioDecoder.h"

#include <array>
#include <vector>

namespace lumeport {

inline constexpr int kCepstralCoefficients = 13;
using Cepstrum = std::array<float, kCepstralCoefficients>;

struct SpeechFrames {
    int sampleRate = 0;
    int hop = 0;                   // samples between frame centres, about 10 ms
    double seconds = 0;            // the sound's length
    std::vector<float> pitchHz;    // the tracker's estimate, 0 where it heard none
    std::vector<float> confidence; // how sure the tracker is of it, 0..1
    std::vector<float> levelDb;    // RMS level around the frame centre, dB re full scale
    std::vector<Cepstrum> cepstrum;

    int count() const { return int(levelDb.size()); }
    double frameSeconds() const { return sampleRate > 0 ? double(hop) / sampleRate : 0; }
    double secondsAt(double frame) const { return frame * frameSeconds(); }
};

// Measures the whole sound at its own sample rate. A sound without samples or rate has no
// frames. Samples that are not finite numbers count as silence.
SpeechFrames MeasureFrames(const DecodedAudio& audio);

} // namespace lumeport
