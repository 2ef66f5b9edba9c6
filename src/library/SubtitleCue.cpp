/*
 * Formats subtitle problems as located messages and splits decoded text into lines.
 */
#include "SubtitleCue.h"

namespace lumeport {

QString SubtitleProblem::text() const {
    if (file.isEmpty()) return message;
    const QString place = line <= 0 ? file : file + u':' + QString::number(line);
    return place + QStringLiteral(": ") + message;
}

SubtitleProblem UnreadableTimes(const QString& file, int line, QStringView lineText) {
    constexpr qsizetype kQuoted = 80;
    return {file, line,
            QStringLiteral("cannot read the times in \"%1\"")
                .arg(lineText.trimmed().left(kQuoted).toString())};
}

QList<QStringView> TextLines(const QString& text) {
    // The views point into `text`, which must outlive them.
    return QStringView(text).split(u'\n');
}

} // namespace lumeport
