// How late the real player and the real timers change the sentence after each EndTime, and how
// far past EndTime the per-sentence pause lands: the whole program on libmpv (no sound card,
// no picture), a generated WAV, the event loop running as it does for the learner.

#include "DocumentText.h"
#include "FakePlatform.h"
#include "MpvPlayer.h"
#include "Platform.h"
#include "PracticeEngine.h"
#include "PracticeSettings.h"
#include "Program.h"
#include "SentenceDisplay.h"
#include "ToneWave.h"
#include "Transport.h"
#include "support/BenchProgram.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cmath>
#include <vector>

using namespace lumeport;

namespace {

constexpr int Sentences = 20;
constexpr double SentenceLength = 3.0; // each sentence: 2.5 s of speech, then 0.5 s gap

void writeTone(const QString& path, double seconds) {
    const QByteArray wav = ToneWave(22050, seconds, 440, 3000);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write(wav);
}

QString script() {
    QString text = "*";
    for (int i = 0; i < Sentences; ++i)
        text += QString("^Sentence^ ^%1^.^#第%1句。#%2#%3######*")
                    .arg(i + 1)
                    .arg(i * SentenceLength + 0.2)
                    .arg(i * SentenceLength + 2.7);
    return text;
}

struct Figures {
    std::vector<double> late; // ms past EndTime
    void report(benchmark::State& state, const char* name) const {
        if (late.empty()) return;
        std::vector<double> sorted = late;
        std::sort(sorted.begin(), sorted.end());
        state.counters[std::string(name) + "_median_ms"] = sorted[sorted.size() / 2];
        state.counters[std::string(name) + "_worst_ms"] = sorted.back();
        state.counters[std::string(name) + "_count"] = static_cast<double>(sorted.size());
    }
};

class MpvLesson {
public:
    MpvLesson() {
        EnsureApplication();
        QDir(dir_.path()).mkpath("SETTING/BookList");
        QDir(dir_.path()).mkpath("Book/Wandervale");
        QDir(dir_.path()).mkpath("Sound/Wandervale");
        writeDocument(dir_.filePath("SETTING/BookList/Wandervale.dat"), "^第1课：Timing^");
        writeDocument(dir_.filePath("Book/Wandervale/1.dat"), script());
        writeTone(dir_.filePath("Sound/Wandervale/1.wmv"), Sentences * SentenceLength + 1);
        program_ = std::make_unique<Program>(platform_, dir_.path());
    }
    Form1& form() { return program_->form(); }
    Program& program() { return *program_; }
    MpvPlayer& player() { return player_; }
    void start() { program_->Start(); }
    // Runs the event loop, calling `sample` every millisecond, until `done` says so.
    void run(const std::function<void()>& sample, const std::function<bool()>& done, int limitMs) {
        QTimer sampler;
        sampler.setTimerType(Qt::PreciseTimer);
        sampler.setInterval(1);
        QObject::connect(&sampler, &QTimer::timeout, sample);
        sampler.start();
        QElapsedTimer clock;
        clock.start();
        while (!done() && clock.elapsed() < limitMs)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }

private:
    QTemporaryDir dir_;
    MpvPlayer player_{MpvSettings{.video = false, .vo = "null", .ao = "null", .mpvOptions = {}}};
    FakeOutsideWorld world_;
    Platform platform_ = world_.platformWith(player_);
    std::unique_ptr<Program> program_;
};

// The practice speed of a run, from the benchmark's argument in tenths: 10 is the recording's
// pace, 5 half of it, 20 double. Lateness is measured in the file's own time.
void practiseAt(MpvLesson& lesson, benchmark::State& state) {
    PracticeSettings settings;
    settings.speed = double(state.range(0)) / 10;
    lesson.program().practice().SetSettings(settings);
    state.SetLabel(SpeedText(settings.speed).toStdString());
}

// Continuous tracking: at each change of sentence, how far the position is past the end of
// the sentence before.
void BM_SentenceSwitchLateness(benchmark::State& state) {
    Figures figures;
    for (auto _ : state) {
        MpvLesson lesson;
        practiseAt(lesson, state);
        lesson.start();
        FormState& s = lesson.form().state;
        int shown = s.CurrentSentence;
        double previousEnd = s.SentenceEndSeconds;
        lesson.run(
            [&] {
                if (s.CurrentSentence == shown) return;
                figures.late.push_back((lesson.player().Position() - previousEnd) * 1000);
                shown = s.CurrentSentence;
                previousEnd = s.SentenceEndSeconds;
            },
            [&] { return shown >= 12; }, 60000);
    }
    figures.report(state, "switch_late");
}
BENCHMARK(BM_SentenceSwitchLateness)
    ->Arg(10)
    ->Arg(5)
    ->Arg(20)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// Per-sentence tracking: each sentence repeated alone; how far past its end playback rests.
void BM_SentencePauseOvershoot(benchmark::State& state) {
    Figures figures;
    for (auto _ : state) {
        MpvLesson lesson;
        practiseAt(lesson, state);
        lesson.start();
        Form1& form = lesson.form();
        for (int sentence = 2; sentence <= 9; ++sentence) {
            form.state.CurrentSentence = sentence;
            lesson.program().display().SelectSentence();
            lesson.program().transport().Repeat();
            lesson.run([] {}, [&] { return !form.Timer1->isActive(); }, 10000);
            lesson.run([] {}, [] { return false; }, 150); // let the pause settle
            figures.late.push_back((lesson.player().Position() - form.state.SentenceEndSeconds) *
                                   1000);
        }
    }
    figures.report(state, "pause_overshoot");
}
BENCHMARK(BM_SentencePauseOvershoot)
    ->Arg(10)
    ->Arg(5)
    ->Arg(20)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// Pausing keeps the position: at random moments of playback, how far the position read right
// after Pause() lies behind the one read just before it (the progress bar's step back).
void BM_PauseStepBack(benchmark::State& state) {
    Figures figures;
    for (auto _ : state) {
        MpvLesson lesson;
        lesson.start();
        MpvPlayer& player = lesson.player();
        lesson.form().Timer1->stop(); // the player alone: no tracker pauses it
        lesson.form().Timer2->stop();
        std::uint32_t seed = 7;
        for (int pause = 0; pause < 40; ++pause) {
            player.Play();
            seed = seed * 1103515245 + 12345;
            const int playMs = 150 + static_cast<int>(seed >> 16) % 400;
            lesson.run([&] { (void)player.Position(); }, [] { return false; }, playMs);
            const double before = player.Position();
            player.Pause();
            const double after = player.Position();
            figures.late.push_back(std::max(0.0, before - after) * 1000);
        }
    }
    figures.report(state, "pause_step_back");
}
BENCHMARK(BM_PauseStepBack)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
