#include "WebVttReader.h"

#include "SubtitleCleaning.h"
#include "SubtitleTimes.h"

#include <array>

namespace lumeport {

namespace {

constexpr std::array<QStringView, 3> kSkippedBlocks{u"NOTE", u"STYLE", u"REGION"};

bool isBlank(QStringView line) {
    return line.trimmed().isEmpty();
}

// "NOTE", "NOTE this is why", but not "NOTES".
bool startsWithKeyword(QStringView line, QStringView keyword) {
    return line.startsWith(keyword) &&
           (line.size() == keyword.size() || line[keyword.size()].isSpace());
}

bool isSkippedBlock(QStringView firstLine) {
    for (const QStringView keyword : kSkippedBlocks)
        if (startsWithKeyword(firstLine, keyword)) return true;
    return false;
}

struct Block {
    qsizetype first = 0; // index of its first line
    qsizetype end = 0;   // one past its last line
};

// Reads one block; returns false with the track's error set when its timing does not read.
bool readBlock(const QList<QStringView>& lines, Block block, const QString& file,
               SubtitleTrack& track) {
    if (isSkippedBlock(lines[block.first])) return true;
    qsizetype timing = block.first;
    if (!lines[timing].contains(u"-->")) ++timing; // an identifier comes first
    if (timing >= block.end || !lines[timing].contains(u"-->")) return true;

    const int lineNumber = int(timing + 1);
    const std::optional<CueTiming> times = ParseCueTiming(lines[timing]);
    if (!times) {
        track.error = UnreadableTimes(file, lineNumber, lines[timing]);
        return false;
    }
    QString text;
    for (qsizetype i = timing + 1; i < block.end; ++i) {
        text += lines[i];
        text += u'\n';
    }
    QStringList cleaned = CleanCueText(text, SubtitleMarkup::Html);
    if (!cleaned.isEmpty())
        track.cues.push_back({times->startMs, times->endMs, std::move(cleaned), lineNumber});
    return true;
}

} // namespace

SubtitleTrack ReadWebVtt(const QString& text, const QString& file) {
    SubtitleTrack track;
    const QList<QStringView> lines = TextLines(text);
    qsizetype i = 0;
    // The header and its metadata lines run to the first blank line.
    if (!lines.isEmpty() && startsWithKeyword(lines[0], u"WEBVTT"))
        while (i < lines.size() && !isBlank(lines[i]))
            ++i;
    while (i < lines.size()) {
        if (isBlank(lines[i])) {
            ++i;
            continue;
        }
        Block block{i, i};
        while (block.end < lines.size() && !isBlank(lines[block.end]))
            ++block.end;
        if (!readBlock(lines, block, file, track)) return track;
        i = block.end;
    }
    return track;
}

} // namespace lumeport
