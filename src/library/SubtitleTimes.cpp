/*
 * Parses the clock times and "start --> end" lines of subtitle files into whole milliseconds, and
 * writes milliseconds back as a clock for messages. ClockTimeMs splits off the fraction, then
 * reads the h:m:s fields through clockSeconds and the fraction through fractionMs. ParseCueTiming
 * applies ClockTimeMs to both sides of the arrow.
 */
#include "SubtitleTimes.h"

#include <QList>
#include <QString>

namespace lumeport {

namespace {

// Nine digits of hours is more than any medium; the limit keeps every time, and every time
// plus the few seconds the import adds, exact in a double.
constexpr qsizetype kMaxLeadingDigits = 9;
constexpr qsizetype kMaxFieldDigits = 2;
constexpr qsizetype kFractionDigits = 3;

bool allDigits(QStringView text) {
    for (const QChar c : text)
        if (c < u'0' || c > u'9') return false;
    return !text.isEmpty();
}

std::optional<qint64> digitsValue(QStringView digits, qsizetype maxDigits) {
    // Rejects a field that is too long as well as empty or non-digit text, so "" and "1a" give no
    // value.
    if (digits.size() > maxDigits || !allDigits(digits)) return std::nullopt;
    qint64 value = 0;
    for (const QChar c : digits)
        value = value * 10 + (c.unicode() - u'0');
    return value;
}

// ".5" is 500 ms, ".05" 50 ms, ".1239" 123 ms.
std::optional<qint64> fractionMs(QStringView digits) {
    // Empty digits, as in "12:34.", are no time.
    if (!allDigits(digits)) return std::nullopt;
    qint64 ms = 0;
    for (qsizetype i = 0; i < kFractionDigits; ++i)
        ms = ms * 10 + (i < digits.size() ? digits[i].unicode() - u'0' : 0);
    return ms;
}

// "h:mm:ss" or "m:ss" as seconds.
std::optional<qint64> clockSeconds(QStringView clock) {
    const QList<QStringView> fields = clock.split(u':');
    if (fields.size() < 2 || fields.size() > 3) return std::nullopt;
    std::optional<qint64> seconds = digitsValue(fields.front(), kMaxLeadingDigits);
    for (qsizetype i = 1; i < fields.size() && seconds; ++i) {
        const std::optional<qint64> field = digitsValue(fields[i], kMaxFieldDigits);
        // Each later field must be below 60 and is folded in base 60: "01:02:03" gives
        // (1*60+2)*60+3 = 3723 s.
        if (!field || *field >= 60) return std::nullopt;
        seconds = *seconds * 60 + *field;
    }
    return seconds;
}

} // namespace

std::optional<qint64> ClockTimeMs(QStringView text) {
    // A "." is looked for first, then ",". "01:02:03,456" splits at the comma into 3723 s and 456
    // ms, giving 3723456 ms.
    qsizetype point = text.indexOf(u'.');
    if (point < 0) point = text.indexOf(u',');
    const std::optional<qint64> fraction = point < 0 ? 0 : fractionMs(text.mid(point + 1));
    const std::optional<qint64> seconds = clockSeconds(point < 0 ? text : text.left(point));
    if (!fraction || !seconds) return std::nullopt;
    return *seconds * 1000 + *fraction;
}

std::optional<CueTiming> ParseCueTiming(QStringView line) {
    const qsizetype arrow = line.indexOf(u"-->");
    if (arrow < 0) return std::nullopt;
    const QStringView afterArrow = line.mid(arrow + 3).trimmed();
    qsizetype endLength = 0;
    // The end time is only the first word after the arrow, so WebVTT settings such as
    // "align:start" that follow it are ignored.
    while (endLength < afterArrow.size() && !afterArrow[endLength].isSpace())
        ++endLength;
    const std::optional<qint64> start = ClockTimeMs(line.left(arrow).trimmed());
    const std::optional<qint64> end = ClockTimeMs(afterArrow.left(endLength));
    if (!start || !end) return std::nullopt;
    return CueTiming{*start, *end};
}

bool LooksLikeTimingLine(QStringView line) {
    const QStringView trimmed = line.trimmed();
    return !trimmed.isEmpty() && trimmed.front().isDigit() && trimmed.contains(u"-->");
}

QString ClockTimeText(qint64 ms) {
    return QStringLiteral("%1:%2:%3.%4")
        .arg(ms / 3600000)
        .arg(ms / 60000 % 60, 2, 10, QChar(u'0'))
        .arg(ms / 1000 % 60, 2, 10, QChar(u'0'))
        .arg(ms % 1000, 3, 10, QChar(u'0'));
}

} // namespace lumeport
