#include "ImportedScript.h"

#include "EnglishTokens.h"
#include "LessonScript.h"
#include "SubtitleCleaning.h"

#include <cmath>

namespace lumeport {

namespace {

// Beyond this a count of milliseconds no longer fits the arithmetic below; no medium is that
// long, so such a time is written without its fraction.
constexpr double kLargestExactSeconds = 1e12;

QString englishField(const QString& english) {
    QString field(TokenMark);
    for (const QString& token : TokenizeEnglish(WithoutScriptMarks(english))) {
        field += token;
        field += TokenMark;
    }
    return field;
}

QString recordOf(const ImportedSentence& sentence) {
    return englishField(sentence.english) + FieldMark + WithoutScriptMarks(sentence.chinese) +
           FieldMark + ScriptTimeText(sentence.start) + FieldMark + ScriptTimeText(sentence.end) +
           QString(6, FieldMark);
}

} // namespace

QString LessonScriptFromSentences(const std::vector<ImportedSentence>& sentences) {
    QString script(RecordMark);
    for (const ImportedSentence& sentence : sentences) {
        script += recordOf(sentence);
        script += RecordMark;
    }
    return script;
}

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

} // namespace lumeport
