// Jumps in a learner's own long recording: a 12-minute variable-bitrate MP3 without the header
// frame that tells players where each part lies, with a tone burst after half a second of
// silence at every whole minute. For sentences starting just before minutes 1, 5 and 10, how
// far the burst in what the real player plays after the jump lies from the burst in the file
// played from its start, and how far the position the player reports then lies from it (ms,
// positive late). Also the decoder's speed on the same file: its true length counted from the
// packets, a sentence's sound decoded at minute 10, and the length of a two-hour file.

#include "AudioDecoder.h"
#include "LandmarkRecording.h"
#include "Mp3Encoder.h"
#include "MpvPlayer.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <benchmark/benchmark.h>
#include <cmath>
#include <map>
#include <memory>
#include <string>

using namespace lumeport;

namespace {

constexpr int kMinutes = 12;
constexpr int kSentenceMinutes[] = {1, 5, 10};
// A sentence's start lies this far before the burst it leads to.
constexpr double kLeadIn = 0.1;

QCoreApplication& application() {
    static int argc = 1;
    static char name[] = "bench_exact_jump";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

// The recording at one sample rate, encoded once per run and decoded whole from its start.
struct Lecture {
    QTemporaryDir dir;
    QString file;
    DecodedAudio reference;
};

const Lecture& lecture(int rate) {
    static std::map<int, std::unique_ptr<Lecture>> made;
    std::unique_ptr<Lecture>& lecture = made[rate];
    if (lecture) return *lecture;
    lecture = std::make_unique<Lecture>();
    lecture->file = lecture->dir.filePath("lecture.mp3");
    const FileResult written = EncodeMp3(LandmarkRecording(kMinutes, rate), lecture->file,
                                         {.variableBitrate = true, .seekTable = false});
    if (!written) qFatal("%s", qPrintable(written.error));
    AudioDecodeResult whole = DecodeAudio(lecture->file, 0, 0, 0);
    if (!whole.ok) qFatal("%s", qPrintable(whole.error));
    lecture->reference = std::move(whole.audio);
    return *lecture;
}

// The length the container gives, as the player shows it: a guess from the first frames.
double containersGuess(const QString& file) {
    application();
    MpvPlayer player(MpvSettings{.video = false, .vo = "null", .ao = "null"});
    player.SetFile(file);
    double seconds = 0;
    for (int i = 0; i < 2000 && seconds == 0; ++i) {
        QThread::msleep(5);
        seconds = player.mpvProperty("duration").toDouble();
    }
    return seconds;
}

void BM_JumpToSentenceInTablelessVbrMp3(benchmark::State& state) {
    application();
    const int rate = int(state.range(0));
    const Lecture& source = lecture(rate);
    const JumpProbe probe{source.file, source.reference, source.dir.path()};
    double worstHeard = 0;
    double worstPosition = 0;
    for (auto _ : state) {
        for (int minute : kSentenceMinutes) {
            QString why;
            const auto landing = MeasureJump(probe, minute * 60.0 - kLeadIn, &why);
            if (!landing) {
                state.SkipWithError(qPrintable(why));
                return;
            }
            const std::string at = std::to_string(minute) + "min";
            state.counters["heard_" + at + "_ms"] = landing->heardMs;
            state.counters["position_" + at + "_ms"] = landing->positionMs;
            worstHeard = std::max(worstHeard, std::abs(landing->heardMs));
            worstPosition = std::max(worstPosition, std::abs(landing->positionMs));
        }
    }
    state.counters["heard_worst_ms"] = worstHeard;
    state.counters["position_worst_ms"] = worstPosition;
}
BENCHMARK(BM_JumpToSentenceInTablelessVbrMp3)
    ->Arg(44100)
    ->Arg(22050)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

void BM_MeasureDurationOfTablelessVbrMp3(benchmark::State& state) {
    const Lecture& source = lecture(44100);
    double measured = 0;
    for (auto _ : state)
        measured = MeasureMediaDuration(source.file).value_or(-1);
    state.counters["measured_s"] = measured;
    state.counters["decoded_s"] = source.reference.seconds();
    state.counters["container_guess_s"] = containersGuess(source.file);
}
BENCHMARK(BM_MeasureDurationOfTablelessVbrMp3)->Unit(benchmark::kMillisecond);

// The speech analysis's request: five seconds of a sentence at minute 10, at 16 kHz.
void BM_DecodeSentenceAtMinute10(benchmark::State& state) {
    const Lecture& source = lecture(44100);
    std::size_t samples = 0;
    for (auto _ : state)
        samples = DecodeAudio(source.file, 599.9, 604.9, 16000).audio.samples.size();
    state.counters["samples"] = double(samples);
}
BENCHMARK(BM_DecodeSentenceAtMinute10)->Unit(benchmark::kMillisecond);

// Two hours of the recording's first minute, one copy after another: every packet is read.
void BM_MeasureDurationOfTwoHourMp3(benchmark::State& state) {
    QTemporaryDir dir;
    const QString minute = dir.filePath("minute.mp3");
    if (!EncodeMp3(LandmarkRecording(1, 22050), minute, {.seekTable = false})) return;
    QFile one(minute);
    if (!one.open(QIODevice::ReadOnly)) return;
    const QByteArray bytes = one.readAll();
    QFile two(dir.filePath("two-hours.mp3"));
    if (!two.open(QIODevice::WriteOnly)) return;
    for (int copy = 0; copy < 120; ++copy)
        two.write(bytes);
    two.close();
    const double truth = 120 * DecodeAudio(minute, 0, 0, 0).audio.seconds();
    double measured = 0;
    for (auto _ : state)
        measured = MeasureMediaDuration(two.fileName()).value_or(-1);
    state.counters["measured_s"] = measured;
    state.counters["decoded_s"] = truth;
}
BENCHMARK(BM_MeasureDurationOfTwoHourMp3)->Unit(benchmark::kMillisecond);

} // namespace
