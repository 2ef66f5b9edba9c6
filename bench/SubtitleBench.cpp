// A learner's film subtitles into a lesson: a two-hour film's 1,500 bilingual cues decoded,
// read, paired, cut into word tokens, written as script text and as the rich-text bytes the
// script file is saved as.

#include "DocumentText.h"
#include "SubtitleImport.h"

#include <QStringEncoder>
#include <benchmark/benchmark.h>

using namespace lumeport;

namespace {

constexpr int kFilmCues = 1500;
constexpr int kCueMs = 4800; // 1,500 cues over two hours

QString srtTime(int ms) {
    return QStringLiteral("%1:%2:%3,%4")
        .arg(ms / 3600000, 2, 10, QChar(u'0'))
        .arg(ms / 60000 % 60, 2, 10, QChar(u'0'))
        .arg(ms / 1000 % 60, 2, 10, QChar(u'0'))
        .arg(ms % 1000, 3, 10, QChar(u'0'));
}

struct Languages {
    bool english = true;
    bool chinese = true;
};

// Cue i with a dozen English words, some formatting as films have it, and its Chinese.
QString filmSubtitles(Languages languages) {
    QString srt;
    for (int i = 0; i < kFilmCues; ++i) {
        const int start = i * kCueMs + 200;
        srt += QStringLiteral("%1\r\n%2 --> %3\r\n")
                   .arg(i + 1)
                   .arg(srtTime(start), srtTime(start + kCueMs - 600));
        if (languages.english)
            srt += QStringLiteral("<i>Well,</i> it's the %1th time we've met here &amp; "
                                  "I don't think it's a well-known place.\r\n")
                       .arg(i);
        if (languages.chinese)
            srt += QStringLiteral(u"这是我们第%1次在这里见面，我觉得这不是一个有名的地方。\r\n")
                       .arg(i);
        srt += QStringLiteral("\r\n");
    }
    return srt;
}

void importLesson(benchmark::State& state, const std::vector<SubtitleFile>& files) {
    for (auto _ : state) {
        const LessonFromSubtitles lesson = ReadLessonFromSubtitles(files, 7200.0);
        const QByteArray rtf = rtfFromPlainText(LessonScriptFromSentences(lesson.sentences));
        if (lesson.sentences.size() != size_t(kFilmCues)) state.SkipWithError("cues were lost");
        benchmark::DoNotOptimize(rtf);
    }
}

void BM_BilingualSrtIntoLesson(benchmark::State& state) {
    importLesson(state, {{"film.srt", filmSubtitles({}).toUtf8()}});
}
BENCHMARK(BM_BilingualSrtIntoLesson)->Unit(benchmark::kMillisecond);

// An older release in GBK: strict UTF-8 fails, so uchardet is asked.
void BM_BilingualGbkSrtIntoLesson(benchmark::State& state) {
    QStringEncoder gbk("GBK");
    importLesson(state, {{"film.srt", gbk.encode(filmSubtitles({}))}});
}
BENCHMARK(BM_BilingualGbkSrtIntoLesson)->Unit(benchmark::kMillisecond);

void BM_EnglishAndChineseSrtIntoLesson(benchmark::State& state) {
    importLesson(state, {{"film.en.srt", filmSubtitles({true, false}).toUtf8()},
                         {"film.zh.srt", filmSubtitles({false, true}).toUtf8()}});
}
BENCHMARK(BM_EnglishAndChineseSrtIntoLesson)->Unit(benchmark::kMillisecond);

} // namespace
