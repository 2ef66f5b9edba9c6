#pragma once
// Which of the learner's files are media and which subtitles, and the subtitles that sit beside
// a film or recording under its name: film.mp4 with film.srt, or film.en.srt and film.zh.srt.

#include <QString>
#include <QStringList>

namespace lumeport {

bool IsImportableMedia(const QString& path);
bool IsSubtitleFile(const QString& path);

// The subtitles beside the media for an import: the English (or untagged) file first and a
// Chinese one second, when there are; empty when none shares the media's name.
QStringList SubtitlesBeside(const QString& media);

struct ImportFileChoice {
    QString media;         // the first media file, if any
    QStringList subtitles; // the subtitle files given, at most two; else those beside the media
};
// Sorts files dropped on the window into what an import needs.
ImportFileChoice ChooseImportFiles(const QStringList& paths);

} // namespace lumeport
