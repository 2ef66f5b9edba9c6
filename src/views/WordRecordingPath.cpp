#include "WordRecordingPath.h"

#include "CoursePaths.h"

#include <QDir>

namespace lumeport {

QString WordRecordingPath(const QString& programDir, const QString& headword) {
    if (headword.isEmpty() || headword.contains(u'/') || headword.contains(u'\\') ||
        headword.contains(QLatin1String("..")) || headword.contains(QChar(0)))
        return {};
    const QString path = ProgramPath(
        programDir, {QStringLiteral("Word"), headword.left(1), headword + QStringLiteral(".wav")});
    const QString root = QDir(programDir).absolutePath() + u'/';
    return QDir::cleanPath(QDir(programDir).absoluteFilePath(path)).startsWith(root) ? path
                                                                                     : QString();
}

} // namespace lumeport
