// Comparing a learner's take with the original sentence: analysis, alignment, scores and the
// picture for an 800-pixel card, for a 5 s sentence and a 5 s take.

#include "SpeechComparison.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <numbers>
#include <random>

using namespace lumeport;

namespace {

constexpr double kSentenceSeconds = 5;
constexpr double kSyllableSeconds = 0.25;
constexpr double kHissSeconds = 0.06; // a consonant's noise after each vowel

// A sentence-like sound: vowels whose pitch falls across the sentence and whose spectrum
// changes from one to the next, each followed by a burst of noise. `scale` stretches the
// vowels; `voiceHz` sets the speaker.
DecodedAudio SentenceLike(int sampleRate, double voiceHz, double scale) {
    std::mt19937 random(11);
    std::uniform_real_distribution<float> hiss(-0.05f, 0.05f);
    DecodedAudio audio{sampleRate, {}};
    const auto total = std::size_t(kSentenceSeconds * sampleRate);
    double phase = 0;
    for (int syllable = 0; audio.samples.size() < total; ++syllable) {
        const int vowel = int((kSyllableSeconds - kHissSeconds) * scale * sampleRate);
        const double brightness = 1 + syllable % 4; // which harmonics the vowel favours
        for (int i = 0; i < vowel && audio.samples.size() < total; ++i) {
            const double progress = double(audio.samples.size()) / total;
            const double hz = voiceHz * std::exp2((2 - 4 * progress) / 12);
            phase += 2 * std::numbers::pi * hz / sampleRate;
            double value = 0;
            for (int h = 1; h <= 10 && h * hz < sampleRate / 2.0; ++h)
                value += std::sin(h * phase) / (1 + std::abs(h - 2 * brightness));
            audio.samples.push_back(float(0.15 * value * std::sin(std::numbers::pi * i / vowel)));
        }
        for (int i = 0; i < int(kHissSeconds * sampleRate) && audio.samples.size() < total; ++i)
            audio.samples.push_back(hiss(random));
    }
    return audio;
}

void BM_CompareFiveSecondTakeWithPicture(benchmark::State& state) {
    const int rate = int(state.range(0));
    const DecodedAudio original = SentenceLike(rate, 110, 1.0);
    const DecodedAudio take = SentenceLike(rate, 210, 0.85);
    for (auto _ : state) {
        SpeechComparison comparison = CompareSpeech(original, take, 800);
        benchmark::DoNotOptimize(comparison);
    }
}
BENCHMARK(BM_CompareFiveSecondTakeWithPicture)
    ->Arg(16000)
    ->Arg(44100)
    ->Unit(benchmark::kMillisecond);

} // namespace
