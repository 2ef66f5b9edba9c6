#pragma once
// What the subtitle readers hand on: the timed cues of one file, or the place where the file
// could not be read. Times are whole milliseconds, so that every comparison the pairing makes
// is exact and a time written with three decimals reads back as the same time.

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace lumeport {

// A file that cannot be read as subtitles, or a cue the import leaves out. Line 0 means the
// whole file.
struct SubtitleProblem {
    QString file;
    int line = 0;
    QString message;

    // "file:line: message", or "file: message" for the whole file (the message alone when
    // no file is named).
    QString text() const;
};

struct SubtitleCue {
    qint64 startMs = 0;
    qint64 endMs = 0;  // not after startMs when the file gives no end
    QStringList lines; // cleaned, none empty
    int line = 0;      // where the cue begins in its file, for messages
};

struct SubtitleTrack {
    std::vector<SubtitleCue> cues; // in file order
    QString title;                 // an LRC [ti:] tag
    std::optional<SubtitleProblem> error;
};

// A timing line whose times do not read, quoted in the message.
SubtitleProblem UnreadableTimes(const QString& file, int line, QStringView lineText);

// The lines of a decoded subtitle text (line ends already "\n"); line n of the file is
// element n - 1.
QList<QStringView> TextLines(const QString& text);

} // namespace lumeport
