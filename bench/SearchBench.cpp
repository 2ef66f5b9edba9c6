// The library's search at full size: 50 courses of 200 lessons of 60 sentences (600,000
// sentences), English and Chinese of a realistic length and word frequency, written as plain
// UTF-8 lesson scripts into a temporary ProgramDir and indexed from there, as the program does.
// Queries run against that index: common, middling and rare words, a phrase, Chinese by one and
// by two characters.

#include "CoursePaths.h"
#include "SearchIndex.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <random>

using namespace lumeport;

namespace {

constexpr int kCourses = 50;
constexpr int kLessons = 200;
constexpr int kSentences = 60;
// One sentence in this many says the phrase the learner looks for.
constexpr int kPhraseEvery = 500;

// The most frequent English words first; generated words make up the long tail.
const char* const kCommonEnglish[] = {
    "the",    "to",   "I",    "you",   "a",     "it",    "and",   "of",     "is",    "that",
    "in",     "we",   "what", "do",    "me",    "this",  "my",    "have",   "not",   "be",
    "for",    "on",   "your", "can",   "he",    "was",   "are",   "go",     "know",  "get",
    "like",   "just", "here", "there", "with",  "all",   "so",    "no",     "at",    "want",
    "they",   "she",  "will", "one",   "come",  "think", "now",   "let",    "right", "how",
    "take",   "see",  "good", "time",  "make",  "out",   "up",    "about",  "would", "did",
    "yes",    "look", "tell", "say",   "well",  "easy",  "back",  "some",   "him",   "her",
    "where",  "who",  "when", "why",   "could", "need",  "very",  "then",   "help",  "really",
    "people", "work", "day",  "home",  "love",  "thank", "sorry", "please", "today", "window",
};
// The most frequent Chinese words first; generated one- and two-character words follow.
const char16_t* const kCommonChinese[] = {
    u"的",   u"我", u"你",   u"是",   u"了",   u"不",   u"我们", u"在",   u"他",   u"这",
    u"有",   u"就", u"什么", u"一个", u"没有", u"她",   u"好",   u"知道", u"会",   u"要",
    u"他们", u"说", u"去",   u"来",   u"吗",   u"看",   u"想",   u"这个", u"时候", u"现在",
    u"可以", u"还", u"很",   u"都",   u"那",   u"怎么", u"谢谢", u"今天", u"工作", u"朋友",
};
constexpr int kEnglishWords = 6000;
constexpr int kChineseWords = 5000;
const char* const kSyllables[] = {"ba", "ke", "lo", "mi", "ru", "sa", "te", "vo", "dan", "per"};

QString generatedEnglishWord(int n) {
    QString word;
    for (int i = 0; i < 4; ++i, n /= 10)
        word += QLatin1String(kSyllables[n % 10]);
    return word;
}

// Word n of a Zipf–Mandelbrot vocabulary: frequency falls as 1 / (rank + 2.7).
std::discrete_distribution<int> zipf(int words) {
    std::vector<double> weights(size_t(words), 0.0);
    for (int rank = 0; rank < words; ++rank)
        weights[size_t(rank)] = 1.0 / (rank + 1 + 2.7);
    return {weights.begin(), weights.end()};
}

class SentenceMaker {
public:
    SentenceMaker() {
        for (const char* word : kCommonEnglish)
            english_ << QString::fromLatin1(word);
        for (int n = english_.size(); n < kEnglishWords; ++n)
            english_ << generatedEnglishWord(n);
        for (const char16_t* word : kCommonChinese)
            chinese_ << QString::fromUtf16(word);
        std::uniform_int_distribution<int> han(0x4E00, 0x9FA5);
        for (int n = chinese_.size(); n < kChineseWords; ++n) {
            QString word(QChar(han(random_)));
            if (n % 3) word += QChar(han(random_));
            chinese_ << word;
        }
    }

    // The English field, tokens between "^" as scripts keep them, and the Chinese.
    std::pair<QString, QString> next(bool sayPhrase) {
        QStringList tokens;
        QString chinese;
        if (sayPhrase) {
            tokens << "Take"
                   << " "
                   << "it"
                   << " "
                   << "easy"
                   << ",";
            chinese = QString::fromUtf16(u"放松点，");
        }
        const int words = std::uniform_int_distribution(5, 13)(random_);
        for (int i = 0; i < words; ++i) {
            if (!tokens.isEmpty()) tokens << " ";
            tokens << english_[englishRank_(random_)];
        }
        tokens.first()[0] = tokens.first()[0].toUpper();
        tokens << (words % 4 ? "." : "?");
        const int characters = std::uniform_int_distribution(8, 18)(random_);
        while (chinese.size() < characters)
            chinese += chinese_[chineseRank_(random_)];
        chinese += QString::fromUtf16(words % 4 ? u"。" : u"？");
        return {"^" + tokens.join(u'^') + "^", chinese};
    }

    QString rareWord() const { return english_.last(); }

private:
    std::mt19937 random_{20240611};
    QStringList english_, chinese_;
    std::discrete_distribution<int> englishRank_ = zipf(kEnglishWords);
    std::discrete_distribution<int> chineseRank_ = zipf(kChineseWords);
};

void writeText(const QString& path, const QString& text) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write(text.toUtf8());
}

// The generated ProgramDir and its index, made once for every benchmark here.
struct GeneratedLibrary {
    QTemporaryDir dir;
    QString rareWord;
    qint64 scriptBytes = 0;

    GeneratedLibrary() {
        SentenceMaker maker;
        QDir().mkpath(dir.filePath("SETTING/BookList"));
        int sentence = 0;
        for (int c = 1; c <= kCourses; ++c) {
            const QString course = QString("Course %1").arg(c, 2, 10, QChar(u'0'));
            writeText(CataloguePath(dir.path(), course),
                      "^" + QString("Lesson^").repeated(kLessons));
            QDir().mkpath(dir.filePath("Book/" + course));
            for (int n = 1; n <= kLessons; ++n) {
                QString script = "*";
                for (int s = 0; s < kSentences; ++s, ++sentence) {
                    const auto [english, chinese] = maker.next(sentence % kPhraseEvery == 7);
                    script += QString("%1#%2#%3#%4######*")
                                  .arg(english, chinese)
                                  .arg(s * 3.5, 0, 'f', 2)
                                  .arg(s * 3.5 + 3, 0, 'f', 2);
                }
                writeText(LessonScriptPath(dir.path(), course, n), script);
                scriptBytes += script.toUtf8().size();
            }
        }
        rareWord = maker.rareWord();
    }

    QString indexPath() const { return SearchIndex::pathIn(dir.path()); }
    void removeIndex() const {
        for (const char* suffix : {"", "-wal", "-shm"})
            QFile::remove(indexPath() + suffix);
    }
    UpdateSummary update(SearchIndex& index) const {
        return index.update(dir.path(), CourseLibrary::Read(dir.path()));
    }
};

GeneratedLibrary& library() {
    static GeneratedLibrary generated;
    return generated;
}

SearchIndex& builtIndex() {
    static SearchIndex* index = [] {
        auto* made = new SearchIndex(library().indexPath());
        library().update(*made);
        return made;
    }();
    return *index;
}

void BM_BuildWholeIndex(benchmark::State& state) {
    const GeneratedLibrary& generated = library();
    UpdateSummary summary;
    for (auto _ : state) {
        state.PauseTiming();
        generated.removeIndex();
        state.ResumeTiming();
        SearchIndex index(generated.indexPath());
        summary = generated.update(index);
    }
    if (!summary.ok || summary.lessonsRead != kCourses * kLessons)
        state.SkipWithError("the library was not indexed");
    state.counters["lessons"] = summary.lessonsRead;
    state.counters["scripts_MB"] = double(generated.scriptBytes) / 1e6;
    state.counters["index_MB"] = double(QFileInfo(generated.indexPath()).size()) / 1e6;
}
BENCHMARK(BM_BuildWholeIndex)->Iterations(1)->Repetitions(3)->Unit(benchmark::kSecond);

// The update at start-up when nothing changed: every script's size and time compared.
void BM_UpdateUnchangedLibrary(benchmark::State& state) {
    SearchIndex& index = builtIndex();
    UpdateSummary summary;
    for (auto _ : state)
        summary = library().update(index);
    if (!summary.ok || summary.lessonsKept != kCourses * kLessons)
        state.SkipWithError("lessons were read again");
}
BENCHMARK(BM_UpdateUnchangedLibrary)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

// An imported lesson of 60 sentences, read from its script and indexed, into the full index.
void BM_IndexNewLesson(benchmark::State& state) {
    SearchIndex& index = builtIndex();
    const QString programDir = library().dir.path();
    const LessonPlace imported{"Course 01", kLessons + 1};
    QString script = "*";
    SentenceMaker maker;
    for (int s = 0; s < kSentences; ++s)
        script +=
            QString("%1#%2#1#2######*").arg(maker.next(false).first, maker.next(false).second);
    writeText(LessonScriptPath(programDir, imported.course, imported.lesson), script);
    for (auto _ : state) {
        state.PauseTiming();
        index.removeLesson(imported);
        state.ResumeTiming();
        if (!index.indexLessonScript(programDir, imported)) state.SkipWithError("not indexed");
    }
    index.removeLesson(imported);
    QFile::remove(LessonScriptPath(programDir, imported.course, imported.lesson));
}
BENCHMARK(BM_IndexNewLesson)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();

void searchFor(benchmark::State& state, const QString& query) {
    SearchIndex& index = builtIndex();
    SearchResults results;
    for (auto _ : state)
        results = index.search(query);
    if (results.total == 0) state.SkipWithError("nothing found");
    state.counters["hits"] = results.total;
    state.counters["kept"] = double(results.hits.size());
}

void BM_Search(benchmark::State& state, const char* query) {
    searchFor(state, QString::fromUtf8(query));
}
BENCHMARK_CAPTURE(BM_Search, EnglishWord, "window")
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();
BENCHMARK_CAPTURE(BM_Search, CommonWord, "the")
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();
BENCHMARK_CAPTURE(BM_Search, EnglishPhrase, "take it easy")
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();
BENCHMARK_CAPTURE(BM_Search, CommonPhrase, "it is the")
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();
BENCHMARK_CAPTURE(BM_Search, OneChineseCharacter, "我")
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();
BENCHMARK_CAPTURE(BM_Search, TwoChineseCharacters, "我们")
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();
BENCHMARK_CAPTURE(BM_Search, ChinesePhrase, "放松点")
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();
BENCHMARK_CAPTURE(BM_Search, WordStart, "take it eas*")
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

void BM_SearchRareWord(benchmark::State& state) {
    searchFor(state, library().rareWord);
}
BENCHMARK(BM_SearchRareWord)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();

} // namespace
