#pragma once
// The clock times subtitle files write: "01:02:03,456" (SubRip), "01:02:03.456" and
// "02:03.456" (WebVTT), "1:02:03.45" (ASS), "02:03.45" and "02:03" (LRC).

#include <QString>
#include <QStringView>
#include <optional>

namespace lumeport {

// A clock time as whole milliseconds: two or three fields of digits split by ":", the last
// with an optional fraction after "." or ",". The first field is the largest unit and may run
// past 59 (an LRC counts minutes on); the others are below 60. Fraction digits past the third
// are dropped. Anything else, blanks included, is no time.
std::optional<qint64> ClockTimeMs(QStringView text);

// The timing line of a SubRip or WebVTT cue, "start --> end" and whatever follows the end
// (WebVTT cue settings, SubRip box coordinates).
struct CueTiming {
    qint64 startMs = 0;
    qint64 endMs = 0;
};
std::optional<CueTiming> ParseCueTiming(QStringView line);

// A line a SubRip reader takes for a timing line: it holds "-->" after a leading digit. Such a
// line whose times do not read makes the file unreadable rather than turning into text.
bool LooksLikeTimingLine(QStringView line);

// Milliseconds as "h:mm:ss.mmm", for messages.
QString ClockTimeText(qint64 ms);

} // namespace lumeport
