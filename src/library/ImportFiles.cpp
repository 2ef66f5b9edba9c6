#include "ImportFiles.h"

#include "LessonImport.h"

#include <QDir>
#include <QFileInfo>

namespace lumeport {

namespace {

const QStringList SubtitleExtensions = {"srt", "vtt", "ass", "ssa", "lrc"};
const QStringList EnglishTags = {"en", "eng", "english", "en-us", "en-gb"};
const QStringList ChineseTags = {"zh", "chs",   "cht",     "chi",   "zho",     "cn",     "sc",
                                 "tc", "zh-cn", "zh-hans", "zh-tw", "zh-hant", "chinese"};

QString extensionOf(const QString& path) {
    return QFileInfo(path).suffix().toLower();
}

} // namespace

bool IsImportableMedia(const QString& path) {
    return ImportableMediaExtensions().contains(extensionOf(path));
}

bool IsSubtitleFile(const QString& path) {
    return SubtitleExtensions.contains(extensionOf(path));
}

QStringList SubtitlesBeside(const QString& media) {
    const QFileInfo info(media);
    const QString stem = info.completeBaseName() + u'.';
    QString plain, english, chinese;
    for (const QString& entry : info.dir().entryList(QDir::Files, QDir::Name)) {
        if (!entry.startsWith(stem, Qt::CaseInsensitive) || !IsSubtitleFile(entry)) continue;
        const QString rest = entry.mid(stem.size()); // "srt", "en.srt"
        const QString tag = rest.left(std::max<qsizetype>(rest.lastIndexOf(u'.'), 0)).toLower();
        const QString path = info.dir().filePath(entry);
        if (tag.isEmpty()) {
            if (plain.isEmpty()) plain = path;
        } else if (EnglishTags.contains(tag) && english.isEmpty()) {
            english = path;
        } else if (ChineseTags.contains(tag) && chinese.isEmpty()) {
            chinese = path;
        }
    }
    QStringList found;
    for (const QString& path : {english.isEmpty() ? plain : english, chinese})
        if (!path.isEmpty()) found << path;
    return found;
}

ImportFileChoice ChooseImportFiles(const QStringList& paths) {
    ImportFileChoice choice;
    for (const QString& path : paths) {
        if (choice.media.isEmpty() && IsImportableMedia(path)) choice.media = path;
        if (IsSubtitleFile(path) && choice.subtitles.size() < 2) choice.subtitles << path;
    }
    if (choice.subtitles.isEmpty() && !choice.media.isEmpty())
        choice.subtitles = SubtitlesBeside(choice.media);
    return choice;
}

} // namespace lumeport
