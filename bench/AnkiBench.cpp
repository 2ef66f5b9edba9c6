// A deck of 500 sentences for the flashcard program, each with its clip cut from a 10-minute
// lesson (a variable-bitrate MP3, as courses ship them): cutting, measuring and normalising
// the loudness, encoding, the collection and the zip. And what comes before it: the deck
// gathered from a study record of 500 graded sentences and their lesson scripts.

#include "AnkiDeck.h"
#include "AnkiPackage.h"
#include "CoursePaths.h"
#include "Mp3Encoder.h"
#include "StudyRecord.h"

#include <QDir>
#include <QFile>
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

// 50 lessons of 20 sentences; every second sentence of each lesson graded (500 cards), with
// 200 notebook words met in them. The deck reads every lesson's script once and checks each
// graded sentence against it.
constexpr int kDeckLessons = 50;
constexpr int kDeckSentences = 20;
constexpr int kDeckWords = 200;

QString deckEnglish(int lesson, int n) {
    return QStringLiteral("Sentence %1 of lesson %2 says something.").arg(n).arg(lesson);
}

bool writeText(const QString& path, const QString& text) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) > 0;
}

bool writeDeckProgramDir(const QString& programDir) {
    bool ok = writeText(CataloguePath(programDir, "Bench"),
                        "^" + QStringLiteral("Lesson^").repeated(kDeckLessons));
    const Instant now{std::chrono::sys_days{std::chrono::year{2025} / 3 / 14}};
    StudyRecord record(programDir);
    int words = 0;
    for (int lesson = 1; lesson <= kDeckLessons; ++lesson) {
        QString script = "*";
        for (int n = 1; n <= kDeckSentences; ++n) {
            const QString english = deckEnglish(lesson, n);
            script += QStringLiteral("^%1^#第%2句。#%3#%4#a note#####*")
                          .arg(english)
                          .arg(n)
                          .arg(n * 3)
                          .arg(n * 3 + 2);
            if (n % 2) continue;
            const StudySentence s{"Bench", lesson, n, english, {}, {}, {}};
            ok = ok && record.gradeSentence(s, Rating::Again, now);
            if (words < kDeckWords)
                ok = ok &&
                     record.meetWord({QStringLiteral("word%1").arg(++words), "wɜːd", "词"}, s, now);
        }
        ok = ok && writeText(LessonScriptPath(programDir, "Bench", lesson), script);
    }
    return ok;
}

void BM_DeckFromFiveHundredGradedSentences(benchmark::State& state) {
    QTemporaryDir dir;
    if (!writeDeckProgramDir(dir.path())) {
        state.SkipWithError("cannot write the ProgramDir");
        return;
    }
    const HeadwordLookup lookUp = [](const QString&) { return QString(); };
    for (auto _ : state) {
        const AnkiDeck deck = MakeAnkiDeck(dir.path(), {}, lookUp);
        if (!deck.ok || deck.request.sentences.size() != 500) {
            state.SkipWithError("the deck is not whole");
            return;
        }
        benchmark::DoNotOptimize(deck.request.words.size());
    }
}
BENCHMARK(BM_DeckFromFiveHundredGradedSentences)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

} // namespace
