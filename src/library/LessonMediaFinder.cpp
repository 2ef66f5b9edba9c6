#include "LessonMediaFinder.h"

#include "CoursePaths.h"

#include <QDir>
#include <QFileInfo>

namespace lumeport {

namespace {

bool isFile(const QString& path) {
    return QFileInfo(path).isFile();
}

// The first <n>.<extension> in the course's folder, in the order of the extensions, as the
// rule names it; empty when none is there. The folder is listed once, not once per extension.
QString firstOtherMedia(const QString& folder, int lessonNo) {
    const QStringList entries = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    const QString stem = QString::number(lessonNo) + u'.';
    for (const QString& extension : OtherMediaExtensions())
        for (const QString& entry : entries)
            if (entry.compare(stem + extension, Qt::CaseInsensitive) == 0) return stem + extension;
    return {};
}

} // namespace

FoundLessonMedia FindLessonMedia(const QString& programDir, const QString& course, int lessonNo) {
    const LessonMedia media = MediaForLesson(course, lessonNo);
    if (media.relativePath.isEmpty()) return {};
    const QString path = ProgramPath(programDir, {media.relativePath});
    if (isFile(path)) return {path, media.relativePath, MissingMediaNotice::None};
    if (!HasNamedMediaRule(course)) {
        const QString other = firstOtherMedia(CourseMediaFolder(programDir, course), lessonNo);
        if (!other.isEmpty()) {
            const QString named = QStringLiteral("Sound/") + course + u'/' + other;
            return {ProgramPath(programDir, {named}), named, MissingMediaNotice::None};
        }
    }
    return {path, media.relativePath, media.noticeWhenMissing};
}

} // namespace lumeport
