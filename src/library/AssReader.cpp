#include "AssReader.h"

#include "SubtitleCleaning.h"
#include "SubtitleTimes.h"

#include <optional>

namespace lumeport {

namespace {

// Where Start, End and Text stand among an event's columns; no columns before a Format line.
struct EventFormat {
    qsizetype columns = 0;
    qsizetype start = -1;
    qsizetype end = -1;
    qsizetype text = -1;
};

// "Dialogue: 0,0:00:01.00,..." -> "0,0:00:01.00,..." when the line is of that kind.
std::optional<QStringView> valueOf(QStringView line, QStringView kind) {
    if (!line.startsWith(kind, Qt::CaseInsensitive)) return std::nullopt;
    const QStringView rest = line.mid(kind.size()).trimmed();
    if (!rest.startsWith(u':')) return std::nullopt;
    return rest.mid(1).trimmed();
}

std::optional<EventFormat> eventFormatOf(QStringView value) {
    EventFormat format;
    const QList<QStringView> names = value.split(u',');
    format.columns = names.size();
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QStringView name = names[i].trimmed();
        if (name.compare(u"Start", Qt::CaseInsensitive) == 0) format.start = i;
        if (name.compare(u"End", Qt::CaseInsensitive) == 0) format.end = i;
        if (name.compare(u"Text", Qt::CaseInsensitive) == 0) format.text = i;
    }
    if (format.start < 0 || format.end < 0 || format.text < 0) return std::nullopt;
    return format;
}

// The event's columns: the last one takes the rest of the line, commas and all, since the
// text is last and may hold commas.
QList<QStringView> eventColumns(QStringView value, qsizetype columns) {
    QList<QStringView> result;
    qsizetype from = 0;
    while (result.size() + 1 < columns) {
        const qsizetype comma = value.indexOf(u',', from);
        if (comma < 0) return result;
        result.append(value.mid(from, comma - from));
        from = comma + 1;
    }
    result.append(value.mid(from));
    return result;
}

class AssParser {
public:
    AssParser(const QString& file, SubtitleTrack& track)
        : file_(file)
        , track_(track) {}

    // Returns false, with the track's error set, when the file cannot be read on.
    bool readLine(QStringView line, int lineNumber) {
        line = line.trimmed();
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            inStyles_ = line.contains(u"Styles", Qt::CaseInsensitive);
            return true;
        }
        if (inStyles_) return true; // the styles have Format lines of their own
        if (const auto value = valueOf(line, u"Format")) return readFormat(*value, lineNumber);
        if (const auto value = valueOf(line, u"Dialogue")) return readDialogue(*value, lineNumber);
        return true;
    }

private:
    bool readFormat(QStringView value, int lineNumber) {
        const std::optional<EventFormat> format = eventFormatOf(value);
        if (format) {
            format_ = *format;
            return true;
        }
        return fail(lineNumber, QStringLiteral("the Format line names no Start, End or Text"));
    }

    bool readDialogue(QStringView value, int lineNumber) {
        if (format_.columns == 0)
            return fail(lineNumber, QStringLiteral("a Dialogue line before any Format line"));
        const QList<QStringView> columns = eventColumns(value, format_.columns);
        if (columns.size() < format_.columns)
            return fail(lineNumber, QStringLiteral("the Dialogue line has fewer columns than its "
                                                   "Format line"));
        const std::optional<qint64> start = ClockTimeMs(columns[format_.start].trimmed());
        const std::optional<qint64> end = ClockTimeMs(columns[format_.end].trimmed());
        if (!start || !end) {
            track_.error = UnreadableTimes(file_, lineNumber, value);
            return false;
        }
        QStringList lines = CleanCueText(columns[format_.text].toString(), SubtitleMarkup::Ass);
        if (!lines.isEmpty()) track_.cues.push_back({*start, *end, std::move(lines), lineNumber});
        return true;
    }

    bool fail(int lineNumber, const QString& message) {
        track_.error = SubtitleProblem{file_, lineNumber, message};
        return false;
    }

    const QString& file_;
    SubtitleTrack& track_;
    EventFormat format_;
    bool inStyles_ = false;
};

} // namespace

SubtitleTrack ReadAss(const QString& text, const QString& file) {
    SubtitleTrack track;
    AssParser parser(file, track);
    const QList<QStringView> lines = TextLines(text);
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (!parser.readLine(lines[i], int(i + 1))) break;
    return track;
}

} // namespace lumeport
