// Comparing a learner's take with the original sentence: analysis, alignment, scores and the
// picture for an 800-pixel card, for a 5 s sentence and a 5 s take. And all the card's speaking
// panel does once a take is recorded: both sounds decoded from their files, compared, and the
// panel painted at its size in the window.

#include "SpeakingDrawing.h"
#include "SpeechComparison.h"
#include "TakeAnalysis.h"
#include "WaveFileFormat.h"
#include "support/BenchProgram.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QtEndian>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cmath>
#include <numbers>
#include <random>

using namespace lumeport;

namespace {

constexpr double kSentenceSeconds = 5;
constexpr double kSyllableSeconds = 0.25;
constexpr double kHissSeconds = 0.06; // a consonant's noise after each vowel
constexpr int kKeptTakesShown = 5;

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

// 16-bit mono, as the recorder writes a take.
void writeWave(const QString& path, const DecodedAudio& audio) {
    QByteArray samples(qsizetype(audio.samples.size() * 2), '\0');
    for (std::size_t i = 0; i < audio.samples.size(); ++i) {
        const auto value = qint16(std::lround(std::clamp(audio.samples[i], -1.f, 1.f) * 32767));
        qToLittleEndian(value, samples.data() + 2 * i);
    }
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(WaveFileBytes({audio.sampleRate, 1, WaveSampleFormat::Int16}, samples));
}

// The lesson's sound at 44.1 kHz, the take at the recorder's 16 kHz; the panel as large as the
// card shows it, with five takes listed.
void BM_DecodeAnalyseAndPaintThePanel(benchmark::State& state) {
    BenchProgram program(GeneratedScript(3, 8));
    const PictureBox& picture = *program.form().SpeakingPicture;
    const QSize size = picture.widget()->size();
    const SpeakingLayout layout = LayOutSpeaking(size, picture.qtFont());
    QTemporaryDir dir;
    TakeAnalysisRequest request;
    request.media = dir.filePath("lesson.wav");
    request.start = 0;
    request.end = kSentenceSeconds;
    request.shownTake = dir.filePath("take.wav");
    request.pictureWidth = layout.original.width();
    writeWave(request.media, SentenceLike(44100, 110, 1.0));
    writeWave(request.shownTake, SentenceLike(16000, 210, 0.85));
    SpeakingScene scene;
    scene.withTake = true;
    scene.shownRow = 0;
    for (int k = 0; k < kKeptTakesShown; ++k)
        scene.rows.push_back(QStringLiteral("12-0%1 20:1%1  语调 78 · 节奏 64").arg(k + 1));
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        const TakeAnalysis analysis = AnalyseTakes(request);
        if (!analysis.shown || !analysis.error.isEmpty()) state.SkipWithError("no analysis");
        scene.picture = analysis.shown ? &analysis.shown->picture : nullptr;
        scene.scoreLine = QStringLiteral("语调 78 · 节奏 64");
        QPainter painter(&image);
        painter.setFont(picture.qtFont());
        DrawSpeaking(painter, layout, scene);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["width"] = size.width();
    state.counters["height"] = size.height();
}
BENCHMARK(BM_DecodeAnalyseAndPaintThePanel)->Unit(benchmark::kMillisecond);

} // namespace
