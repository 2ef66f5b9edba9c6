#include "SubRipReader.h"

#include "SubtitleCleaning.h"
#include "SubtitleTimes.h"

namespace lumeport {

namespace {

bool isCueNumber(QStringView line) {
    const QStringView trimmed = line.trimmed();
    if (trimmed.isEmpty()) return false;
    for (const QChar c : trimmed)
        if (c < u'0' || c > u'9') return false;
    return true;
}

struct OpenCue {
    CueTiming timing;
    int line = 0;
    QList<QStringView> text;
};

// The number of the next cue stands on the last line before its timing line. A number right
// under a timing line is the text of that cue, as in a subtitle that only says "42".
void dropNextCueNumber(OpenCue& cue) {
    if (cue.text.size() >= 2 && isCueNumber(cue.text.back())) cue.text.removeLast();
}

void closeCue(const OpenCue& cue, SubtitleTrack& track) {
    QString text;
    for (const QStringView line : cue.text) {
        text += line;
        text += u'\n';
    }
    QStringList lines = CleanCueText(text, SubtitleMarkup::Html);
    if (!lines.isEmpty())
        track.cues.push_back({cue.timing.startMs, cue.timing.endMs, std::move(lines), cue.line});
}

} // namespace

SubtitleTrack ReadSubRip(const QString& text, const QString& file) {
    SubtitleTrack track;
    std::optional<OpenCue> cue;
    const QList<QStringView> lines = TextLines(text);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const int lineNumber = int(i + 1);
        if (!LooksLikeTimingLine(lines[i])) {
            if (cue) cue->text.append(lines[i]);
            continue;
        }
        const std::optional<CueTiming> timing = ParseCueTiming(lines[i]);
        if (!timing) {
            track.error = UnreadableTimes(file, lineNumber, lines[i]);
            return track;
        }
        if (cue) {
            dropNextCueNumber(*cue);
            closeCue(*cue, track);
        }
        cue = OpenCue{*timing, lineNumber, {}};
    }
    if (cue) closeCue(*cue, track);
    return track;
}

} // namespace lumeport
