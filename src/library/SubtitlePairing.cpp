/*
 * Turns ordered cues into sentences and, for two files, attaches each cue of the other file to one
 * English sentence. SentenceFinder keeps a reference to the English cues, which must be sorted by
 * start and must outlive it, plus a running maximum of their ends. PairTranslation builds the
 * sentences first and then appends each found translation at the returned index, so the finder's
 * indices match the sentence order.
 */
#include "SubtitlePairing.h"

#include "BilingualText.h"
#include "SubtitleTimes.h"

#include <algorithm>

namespace lumeport {

namespace {

constexpr qint64 kNearestMs = 1000;

ImportedSentence sentenceOf(const SubtitleCue& cue) {
    const BilingualText text = SplitBilingual(cue.lines);
    return {cue.startMs / 1000.0, cue.endMs / 1000.0, text.english, text.chinese};
}

QString translationOf(const SubtitleCue& cue) {
    const BilingualText text = SplitBilingual(cue.lines);
    return text.chinese.isEmpty() ? text.english : text.chinese;
}

// Finds the sentence a translation cue belongs to among the English cues, sorted by start.
class SentenceFinder {
public:
    explicit SentenceFinder(const std::vector<SubtitleCue>& sentences)
        : sentences_(sentences) {
        // The latest end among the sentences up to each one: the backward search stops where
        // no earlier sentence reaches the cue.
        latestEnd_.reserve(sentences.size());
        qint64 latest = 0;
        for (const SubtitleCue& s : sentences)
            latestEnd_.push_back(latest = std::max(latest, s.endMs));
    }

    // The index of the sentence, or -1.
    qsizetype find(const SubtitleCue& cue) const {
        // This is the first sentence starting more than 1 s after the cue ends; it and every later
        // one are out of reach. The binary search needs the sentences sorted by start.
        const auto after =
            std::partition_point(sentences_.begin(), sentences_.end(), [&](const SubtitleCue& s) {
                return s.startMs <= cue.endMs + kNearestMs;
            });
        qsizetype longest = -1, nearest = -1;
        // The gap limit starts at 1001 ms so that a gap of exactly 1000 ms is still taken.
        qint64 longestOverlap = 0, nearestGap = kNearestMs + 1;
        // Downwards, so that of two equally good sentences the earlier one is kept.
        for (qsizetype i = (after - sentences_.begin()) - 1;
             i >= 0 && latestEnd_[size_t(i)] >= cue.startMs - kNearestMs; --i) {
            const SubtitleCue& s = sentences_[size_t(i)];
            // A positive result is shared time; otherwise it is minus the gap. Cue 5000–6000
            // against 5500–8000 gives 500; against 6800–8000 it gives -800, a gap of 800.
            const qint64 overlap = std::min(cue.endMs, s.endMs) - std::max(cue.startMs, s.startMs);
            if (overlap > 0 && overlap >= longestOverlap) {
                longest = i;
                longestOverlap = overlap;
            }
            if (overlap <= 0 && -overlap <= nearestGap) {
                nearest = i;
                nearestGap = -overlap;
            }
        }
        // An overlap of any length beats a sentence that only lies nearby.
        return longest >= 0 ? longest : nearest;
    }

private:
    const std::vector<SubtitleCue>& sentences_;
    std::vector<qint64> latestEnd_;
};

QString leftOutWarning(const SubtitleCue& cue, const PairingFiles& files) {
    constexpr qsizetype kQuoted = 60;
    const QString text = cue.lines.join(u' ');
    // The message is placed at the translation file and the cue's own line, and quotes at most 60
    // characters of the cue's text.
    const QString message = QStringLiteral("no sentence of %1 within 1 s of %2; \"%3\" is left out")
                                .arg(files.english, ClockTimeText(cue.startMs), text.left(kQuoted));
    return SubtitleProblem{files.other, cue.line, message}.text();
}

} // namespace

std::vector<ImportedSentence> SentencesOfCues(const std::vector<SubtitleCue>& cues) {
    std::vector<ImportedSentence> sentences;
    sentences.reserve(cues.size());
    for (const SubtitleCue& cue : cues)
        sentences.push_back(sentenceOf(cue));
    return sentences;
}

PairedSentences PairTranslation(const std::vector<SubtitleCue>& english,
                                const std::vector<SubtitleCue>& other, const PairingFiles& files) {
    PairedSentences paired{SentencesOfCues(english), {}};
    const SentenceFinder finder(english);
    for (const SubtitleCue& cue : other) {
        const qsizetype i = finder.find(cue);
        if (i >= 0)
            paired.sentences[size_t(i)].chinese += translationOf(cue);
        else
            paired.warnings.append(leftOutWarning(cue, files));
    }
    return paired;
}

} // namespace lumeport
