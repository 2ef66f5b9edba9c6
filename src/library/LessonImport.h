#pragma once
// Adds one lesson of the learner's own media and subtitles at the end of a course, creating the
// course when it is new: the script Book/<course>/<n>.dat, the media Sound/<course>/<n>.<ext>
// (a hard link where the disk allows, else a copy; the original is never moved or changed),
// and the title at the end of the catalogue. All or nothing: the catalogue names the lesson
// last, and a journal lets the next import or start finish or undo one a crash cut short.

#include "FilePlacement.h"
#include "LessonChoice.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace lumeport {

struct ImportRequest {
    QString programDir;
    QString course;
    QString media;
    QStringList subtitles; // one bilingual file, or an English and a Chinese one
    QString title;         // empty: the LRC's title, else the media file's name
};

struct ImportHooks {
    // The media's true length in seconds when it can be measured; it ends an LRC's last line.
    std::function<std::optional<double>(const QString& media)> measureDuration;
    // Told of a copy's progress; answers false to cancel the import.
    CopyProgress copyProgress;
};

enum class ImportStatus { Imported = 0, NoUsableCue = 1, Failed = 2 };

struct ImportOutcome {
    ImportStatus status = ImportStatus::Failed;
    LessonPlace place;
    int sentences = 0;
    QString script, media; // relative to the ProgramDir
    QStringList warnings;
    QString error; // names the file, and the line for a subtitle that cannot be read
    bool cancelled = false;
};

ImportOutcome ImportLesson(const ImportRequest& request, const ImportHooks& hooks = {});

// The media kinds a course of the learner's own can play: ".mp3" and the other media
// extensions, without the dot.
QStringList ImportableMediaExtensions();

} // namespace lumeport
