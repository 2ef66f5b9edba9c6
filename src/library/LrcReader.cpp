/*
 * Parses LRC text line by line into stamped lines, then sorts them and turns each into a cue that
 * ends at the next strictly later stamp. LrcParser gathers stamps in readLine, noting title and
 * offset from ID tags, and finish applies the offset, sorts and makes the cues. ReadLrc stops at
 * the first unreadable stamp and returns the track with no cues and its error set.
 */
#include "LrcReader.h"

#include "CueTimeline.h"
#include "SubtitleCleaning.h"
#include "SubtitleTimes.h"

#include <algorithm>

namespace lumeport {

namespace {

struct Stamped {
    qint64 ms = 0;
    // A view into the source text, so it is valid only while ReadLrc's text is.
    QStringView text;
    int line = 0;
};

// A digit first and a colon inside: a time stamp, or an error. "[ti:...]" and "[Chorus]" are
// not stamps.
bool looksLikeStamp(QStringView tag) {
    return !tag.isEmpty() && tag.front().isDigit() && tag.contains(u':');
}

// "[offset:+250]" in milliseconds; anything that does not read is no offset.
std::optional<qint64> offsetOf(QStringView value) {
    bool ok = false;
    const qint64 ms = value.trimmed().toLongLong(&ok);
    // Offsets beyond ±2^40 ms are refused, keeping the subtraction in finish far from qint64
    // overflow.
    constexpr qint64 kLimit = qint64(1) << 40;
    if (!ok || ms > kLimit || ms < -kLimit) return std::nullopt;
    return ms;
}

class LrcParser {
public:
    LrcParser(const QString& file, SubtitleTrack& track)
        : file_(file)
        , track_(track) {}

    // Returns false, with the track's error set, when a stamp does not read.
    bool readLine(QStringView line, int lineNumber) {
        line = line.trimmed();
        std::vector<qint64> times;
        // Leading tags are read one by one: "[00:01.00][00:05.00]Hi" gives two times, each with
        // the text "Hi".
        while (line.startsWith(u'[')) {
            const qsizetype close = line.indexOf(u']');
            if (close < 0) break;
            const QStringView tag = line.mid(1, close - 1).trimmed();
            if (looksLikeStamp(tag)) {
                const std::optional<qint64> ms = ClockTimeMs(tag);
                if (!ms) {
                    track_.error = UnreadableTimes(file_, lineNumber, line.left(close + 1));
                    return false;
                }
                times.push_back(*ms);
            } else if (times.empty() && readIdTag(tag)) {
                return true;
            } else {
                // Another tag, such as "[Chorus]", ends the run of tags and stays part of the
                // text.
                break;
            }
            line = line.mid(close + 1);
        }
        for (const qint64 ms : times)
            stamped_.push_back({ms, line, lineNumber});
        return true;
    }

    void finish(std::optional<qint64> mediaEndMs) {
        // The offset is applied only here, so an offset tag anywhere in the file moves every
        // stamp, and the last one read wins. With +250, a stamp at 1000 becomes 750 and one at 100
        // becomes 0.
        for (Stamped& s : stamped_)
            s.ms = std::max<qint64>(s.ms - offsetMs_, 0);
        // A stable sort keeps the file order among equal times.
        std::stable_sort(stamped_.begin(), stamped_.end(),
                         [](const Stamped& a, const Stamped& b) { return a.ms < b.ms; });
        qsizetype later = 0;
        for (qsizetype i = 0; i < qsizetype(stamped_.size()); ++i) {
            // later never moves back; it skips stamps at the same time. With stamps 1000, 1000 and
            // 3000, both cues at 1000 end at 3000.
            later = std::max(later, i + 1);
            while (later < qsizetype(stamped_.size()) && stamped_[later].ms <= stamped_[i].ms)
                ++later;
            const qint64 end = later < qsizetype(stamped_.size())
                                   ? stamped_[later].ms
                                   : EndOfLastCue(stamped_[i].ms, mediaEndMs);
            addCue(stamped_[i], end);
        }
    }

private:
    // "[ti:Title]", "[offset:-300]"; other ID tags ("[ar:...]", "[by:...]") are ignored.
    bool readIdTag(QStringView tag) {
        const qsizetype colon = tag.indexOf(u':');
        if (colon <= 0) return false;
        const QStringView name = tag.left(colon).trimmed();
        const QStringView value = tag.mid(colon + 1);
        if (name.compare(u"ti", Qt::CaseInsensitive) == 0)
            track_.title = CleanCueText(value.toString(), SubtitleMarkup::Html).join(u' ');
        if (name.compare(u"offset", Qt::CaseInsensitive) == 0)
            offsetMs_ = offsetOf(value).value_or(offsetMs_);
        return true;
    }

    void addCue(const Stamped& s, qint64 endMs) {
        QStringList lines = CleanCueText(s.text.toString(), SubtitleMarkup::Html);
        // A line whose text cleans to nothing adds no cue, but its stamp has already ended the
        // line before it.
        if (!lines.isEmpty()) track_.cues.push_back({s.ms, endMs, std::move(lines), s.line});
    }

    const QString& file_;
    SubtitleTrack& track_;
    std::vector<Stamped> stamped_;
    qint64 offsetMs_ = 0;
};

} // namespace

SubtitleTrack ReadLrc(const QString& text, const QString& file, std::optional<qint64> mediaEndMs) {
    SubtitleTrack track;
    LrcParser parser(file, track);
    const QList<QStringView> lines = TextLines(text);
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (!parser.readLine(lines[i], int(i + 1))) return track;
    parser.finish(mediaEndMs);
    return track;
}

} // namespace lumeport
