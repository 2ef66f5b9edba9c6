/*
 * Lists, finds and saves a sentence's spoken takes in Recordings/<course>/<lesson> below the
 * program directory. Saving numbers the new take one above the highest on disk, writes it through
 * QSaveFile so a failed write leaves no partial file, and then removes the oldest so that with the
 * new one at most kKeptTakes remain.
 */
#include "SpokenTakes.h"

#include "CoursePaths.h"
#include "TakeNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>

namespace lumeport {

bool TakePlace::valid() const {
    // Empty, ".", ".." and names with either slash are refused, so the course stays one folder
    // below Recordings.
    const bool onePiece = !course.isEmpty() && course != u"." && course != u".." &&
                          !course.contains(u'/') && !course.contains(u'\\');
    return onePiece && lesson > 0 && sentence > 0;
}

SpokenTakes::SpokenTakes(QString programDir)
    : programDir_(std::move(programDir)) {}

QString SpokenTakes::folder(const TakePlace& place) const {
    return ProgramPath(programDir_,
                       {QStringLiteral("Recordings"), place.course, QString::number(place.lesson)});
}

QString SpokenTakes::relativePath(const QString& path) const {
    return QDir(programDir_).relativeFilePath(path);
}

std::vector<TakeFile> SpokenTakes::list(const TakePlace& place) const {
    std::vector<TakeFile> takes;
    if (!place.valid()) return takes;
    const QDir dir(folder(place));
    // The pattern only narrows the search; files for which TakeNumberOf gives no number are
    // skipped.
    const QString pattern = QStringLiteral("%1-*.wav").arg(place.sentence);
    for (const QFileInfo& file : dir.entryInfoList({pattern}, QDir::Files)) {
        const std::optional<int> number = TakeNumberOf(file.fileName(), place.sentence);
        if (number) takes.push_back({*number, file.filePath(), file.lastModified()});
    }
    // Sorted by number, highest first; newest and save both rely on the front being the newest.
    std::sort(takes.begin(), takes.end(),
              [](const TakeFile& a, const TakeFile& b) { return a.number > b.number; });
    return takes;
}

std::optional<TakeFile> SpokenTakes::newest(const TakePlace& place) const {
    const std::vector<TakeFile> takes = list(place);
    return takes.empty() ? std::nullopt : std::optional(takes.front());
}

SavedTake SpokenTakes::save(const TakePlace& place, const QByteArray& wave) const {
    SavedTake saved;
    if (!place.valid()) {
        saved.error = QStringLiteral("“%1”第 %2 课第 %3 句：没有存放录音的地方")
                          .arg(place.course)
                          .arg(place.lesson)
                          .arg(place.sentence);
        return saved;
    }
    std::vector<TakeFile> takes = list(place);
    // Numbering goes on from the highest on disk, so numbers of deleted takes are not reused: with
    // takes 3 to 7 the new one is 8.
    const int number = takes.empty() ? 1 : takes.front().number + 1;
    const QString path = QDir(folder(place)).filePath(TakeFileName(place.sentence, number));
    QDir().mkpath(folder(place));
    QSaveFile file(path);
    const bool written =
        file.open(QIODevice::WriteOnly) && file.write(wave) == wave.size() && file.commit();
    if (!written) {
        saved.error =
            QStringLiteral("%1：%2").arg(QDir::toNativeSeparators(path), file.errorString());
        return saved;
    }
    // The written time is read back from the file as saved.
    saved.take = TakeFile{number, path, QFileInfo(path).lastModified()};
    // The new one is the newest of kKeptTakes; the oldest of the others go.
    for (std::size_t i = kKeptTakes - 1; i < takes.size(); ++i)
        if (QFile::remove(takes[i].path)) saved.deleted.push_back(takes[i]);
    return saved;
}

} // namespace lumeport
