#include "LessonScript.h"

#include <cmath>

namespace lumeport {

int CountSentences(const QString& scriptText) {
    return std::max<qsizetype>(scriptText.count(RecordMark) - 1, 0);
}

QStringList CutRecords(const QString& scriptText) {
    QStringList records;
    qsizetype previous = scriptText.indexOf(RecordMark);
    while (previous >= 0) {
        const qsizetype next = scriptText.indexOf(RecordMark, previous + 1);
        if (next < 0) break;
        records.append(scriptText.mid(previous + 1, next - previous - 1));
        previous = next;
    }
    return records;
}

QString RecordField(const QString& record, int k) {
    qsizetype begin = 0;
    for (int field = 1; field <= k; ++field) {
        const qsizetype mark = record.indexOf(FieldMark, begin);
        if (mark < 0) return {};
        if (field == k) return record.mid(begin, mark - begin);
        begin = mark + 1;
    }
    return {};
}

QStringList WordTokens(const QString& englishField) {
    // The first character is the leading "^"; every token runs to the next "^".
    QStringList tokens;
    qsizetype p = 0;
    while (p < englishField.size() - 1) {
        const qsizetype q = englishField.indexOf(TokenMark, p + 1);
        if (q < 0) break;
        tokens.append(englishField.mid(p + 1, q - p - 1));
        p = q;
    }
    return tokens;
}

// By character code: a letter that only lower-cases to one (the Kelvin sign, a dotted capital
// I) is not one of the 26.
bool IsAsciiLetter(QChar c) {
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z');
}

QString EnglishTextOf(const QString& englishField) {
    QString text = englishField;
    text.remove(TokenMark);
    return text;
}

QString JoinRecords(const QStringList& records) {
    QString text;
    qsizetype size = 1;
    for (const QString& r : records)
        size += r.size() + 1;
    text.reserve(size);
    text.append(RecordMark);
    for (const QString& r : records) {
        text.append(r);
        text.append(RecordMark);
    }
    return text;
}

QString ScriptWithRecord(const QString& scriptText, int i, const QString& record) {
    qsizetype open = scriptText.indexOf(RecordMark);
    for (int n = 1; n < i && open >= 0; ++n)
        open = scriptText.indexOf(RecordMark, open + 1);
    const qsizetype close = open >= 0 ? scriptText.indexOf(RecordMark, open + 1) : -1;
    if (i < 1 || close < 0) return scriptText;
    QString text = scriptText;
    text.replace(open + 1, close - open - 1, record);
    return text;
}

static QString StorableNote(QString note) {
    note.replace(FieldMark, u'＃');
    note.replace(RecordMark, u'＊');
    return note;
}

QString AnnotationAsTyped(const QString& noteField) {
    QString note = noteField;
    note.replace(u'＃', FieldMark);
    note.replace(u'＊', RecordMark);
    return note;
}

QString RecordWithAnnotation(const QString& record, const QString& note) {
    QString head = record;
    qsizetype h4 = -1;
    for (int found = 0; found < 4; ++found) {
        const qsizetype mark = head.indexOf(FieldMark, h4 + 1);
        if (mark < 0) {
            head.append(QString(4 - found, FieldMark));
            h4 = head.size() - 1;
            break;
        }
        h4 = mark;
    }
    return head.left(h4 + 1) + StorableNote(note) + QStringLiteral("#####");
}

namespace {
// Beyond this a count of milliseconds no longer fits the arithmetic below; no medium is that
// long, so such a time is written without its fraction.
constexpr double kLargestExactSeconds = 1e12;
} // namespace

QString ScriptTimeText(double seconds) {
    if (!std::isfinite(seconds)) return QStringLiteral("0");
    if (std::abs(seconds) >= kLargestExactSeconds) return QString::number(seconds, 'f', 0);
    const qint64 ms = std::llround(seconds * 1000);
    const qint64 whole = std::abs(ms) / 1000;
    const qint64 fraction = std::abs(ms) % 1000;
    QString text = QString::number(whole);
    if (ms < 0) text.prepend(u'-');
    if (fraction != 0) {
        QString decimals = QStringLiteral("%1").arg(fraction, 3, 10, QChar(u'0'));
        while (decimals.endsWith(u'0'))
            decimals.chop(1);
        text += u'.' + decimals;
    }
    return text;
}

std::optional<QString> RecordWithTimes(const QString& record, double start, double end) {
    qsizetype marks[4];
    qsizetype from = 0;
    for (qsizetype& mark : marks) {
        mark = record.indexOf(FieldMark, from);
        if (mark < 0) return std::nullopt;
        from = mark + 1;
    }
    return record.left(marks[1] + 1) + ScriptTimeText(start) + FieldMark + ScriptTimeText(end) +
           record.mid(marks[3]);
}

} // namespace lumeport
