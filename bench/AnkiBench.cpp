// A deck of 500 sentences for the flashcard program, each with its clip cut from a 10-minute
// lesson (a variable-bitrate MP3, as courses ship them): cutting, measuring and normalising
// the loudness, encoding, the collection and the zip.

#include "AnkiPackage.h"
#include "Mp3Encoder.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cmath>
#include <numbers>
#include <random>

using namespace lumeport;

namespace {

constexpr int kRate = 44100;
constexpr double kLessonSeconds = 600;
constexpr int kSentences = 500;

// Speech-like sound: syllables of a few harmonics with a pause after each sentence, louder
// and quieter from sentence to sentence, so every clip needs its own gain.
DecodedAudio lessonSound() {
    std::mt19937 random(7);
    std::uniform_real_distribution<double> level(0.05, 0.6);
    DecodedAudio audio{kRate, std::vector<float>(std::size_t(kLessonSeconds * kRate))};
    const double sentenceSeconds = kLessonSeconds / kSentences;
    double amplitude = level(random);
    for (std::size_t i = 0; i < audio.samples.size(); ++i) {
        const double t = double(i) / kRate;
        const double inSentence = std::fmod(t, sentenceSeconds);
        if (inSentence < 1.0 / kRate) amplitude = level(random);
        if (inSentence > sentenceSeconds - 0.2) continue; // the pause between sentences
        const double syllable = std::pow(std::sin(std::numbers::pi * std::fmod(t, 0.25) / 0.25), 2);
        const double voice = std::sin(2 * std::numbers::pi * 140 * t) +
                             0.5 * std::sin(2 * std::numbers::pi * 280 * t) +
                             0.25 * std::sin(2 * std::numbers::pi * 700 * t);
        audio.samples[i] = float(amplitude * syllable * voice / 1.75);
    }
    return audio;
}

void BM_ExportFiveHundredSentencesWithClips(benchmark::State& state) {
    QTemporaryDir dir;
    const QString lesson = dir.filePath("lesson.mp3");
    if (!EncodeMp3(lessonSound(), lesson)) {
        state.SkipWithError("cannot write the lesson");
        return;
    }
    AnkiExport deck;
    deck.deckName = "Lumeport::Bench";
    deck.outputPath = dir.filePath("deck.apkg");
    const double length = kLessonSeconds / kSentences;
    for (int n = 1; n <= kSentences; ++n)
        deck.sentences.push_back({"Bench", 1, n, QStringLiteral("Sentence number %1.").arg(n),
                                  QStringLiteral("第%1句。").arg(n), "", lesson, (n - 1) * length,
                                  n * length - 0.2});
    for (auto _ : state) {
        const AnkiExportResult result = WriteAnkiPackage(deck);
        if (!result.ok || result.clips != kSentences) {
            state.SkipWithError(qPrintable(result.error));
            return;
        }
    }
}
BENCHMARK(BM_ExportFiveHundredSentencesWithClips)
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true)
    ->UseRealTime();

} // namespace
