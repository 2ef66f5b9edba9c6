/*
 * Adds one lesson to the end of a course under an import lock. ImportLesson makes the ProgramDir
 * absolute, adopts the existing spelling of the course name and takes the lock; importUnderLock
 * then first recovers any import a crash cut short. It checks the course name and media, plans the
 * lesson's paths from the catalogue's current title count and reads the subtitles. It writes a
 * journal of every draft, file and folder before touching the disk. writeLesson makes the folders,
 * places media and script through hidden drafts and moves the catalogue draft over last; a failure
 * undoes what the journal lists, and success removes the journal.
 */
#include "LessonImport.h"

#include "CourseCatalogue.h"
#include "CourseLibrary.h"
#include "CourseNames.h"
#include "CoursePaths.h"
#include "DocumentText.h"
#include "FileLock.h"
#include "ImportJournal.h"
#include "MediaRules.h"
#include "SubtitleImport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace lumeport {

namespace {

// A draft sits beside its target as "." + file name + this suffix, e.g. Sound/C/3.mp3 drafts as
// Sound/C/.3.mp3.import.
const QString DraftSuffix = QStringLiteral(".import");

// The status stays at its default, Failed, with only the error set.
ImportOutcome failure(const QString& error) {
    ImportOutcome outcome;
    outcome.error = error;
    return outcome;
}

// Where the new lesson's files go, as found case-insensitively in the ProgramDir.
struct LessonFiles {
    int lesson = 0;
    QStringList titles; // the catalogue's titles before the import
    QString catalogue, script, media;
    // Used both to make the folders and to list them in the journal, which undo reads to remove
    // them.
    QStringList newFolders; // absolute, parents first
};

QString draftOf(const QString& path) {
    const QFileInfo info(path);
    return info.dir().filePath(u'.' + info.fileName() + DraftSuffix);
}

QString mediaExtension(const QString& media) {
    return QFileInfo(media).suffix().toLower();
}

// Why the course cannot take this media as a new lesson, if it cannot.
std::optional<QString> mediaProblem(const QString& course, const QString& media, int lesson) {
    const QString extension = mediaExtension(media);
    if (PlaysSharedTracks(course))
        return QStringLiteral("\"%1\": its lessons play shared tracks, not a file each")
            .arg(course);
    // A course whose rule names its media only needs the same extension: rule "Sound/C/7.wmv" with
    // media "talk.WMV" gives "wmv", and the name ends in ".wmv", so it passes.
    if (HasNamedMediaRule(course)) {
        const QString named = MediaForLesson(course, lesson).relativePath;
        if (!named.endsWith(u'.' + extension))
            return QStringLiteral("%1: lesson %2 of \"%3\" plays %4")
                .arg(media)
                .arg(lesson)
                .arg(course, named);
        return std::nullopt;
    }
    // Every other course takes only the importable kinds, compared lower-cased.
    if (!ImportableMediaExtensions().contains(extension))
        return QStringLiteral("%1: a lesson plays a file ending in .%2")
            .arg(media, ImportableMediaExtensions().join(QStringLiteral(", .")));
    return std::nullopt;
}

// The folders below the ProgramDir that a path needs and that are not there yet.
void noteMissingFolders(const QString& programDir, const QString& folder, QStringList& folders) {
    // Walks upward until a folder exists or the ProgramDir is reached, prepending each one so the
    // chain is parents first: with neither Sound nor Sound/New there, it gives [Sound, Sound/New].
    QStringList chain;
    for (QString f = folder; f.size() > programDir.size() && !QFileInfo(f).isDir();
         f = QFileInfo(f).path())
        chain.prepend(f);
    // The catalogue, script and media can share parents, so a folder is noted once.
    for (const QString& f : chain)
        if (!folders.contains(f)) folders << f;
}

// A media file of the same lesson number would be played instead of the new one.
bool lessonMediaExists(const QString& folder, int lesson) {
    // The dot after the number makes "3." match "3.MP3" or "3.wmv" in any case, but never
    // "30.mp3".
    const QString stem = QString::number(lesson) + u'.';
    for (const QString& entry : QDir(folder).entryList(QDir::Files | QDir::Hidden))
        if (entry.startsWith(stem, Qt::CaseInsensitive) &&
            ImportableMediaExtensions().contains(entry.mid(stem.size()).toLower()))
            return true;
    return false;
}

std::optional<QString> planFiles(const ImportRequest& r, LessonFiles& files) {
    files.catalogue = CataloguePath(r.programDir, r.course);
    // With no catalogue the course is new, titles stay empty and the lesson is 1.
    if (QFileInfo::exists(files.catalogue)) {
        const DocumentRead read = readDocument(files.catalogue);
        if (!read.ok) return read.error;
        files.titles = CatalogueTitles(read.text);
    }
    // The new lesson follows the last title: 4 titles give lesson 4 + 1 = 5.
    files.lesson = static_cast<int>(files.titles.size()) + 1;
    if (const auto problem = mediaProblem(r.course, r.media, files.lesson)) return problem;
    files.script = LessonScriptPath(r.programDir, r.course, files.lesson);
    const QString mediaName = QString::number(files.lesson) + u'.' + mediaExtension(r.media);
    files.media = ProgramPath(r.programDir, {"Sound", r.course, mediaName});
    // A script already at that number means the files and the catalogue disagree; the import
    // refuses rather than replace it.
    if (QFileInfo::exists(files.script))
        return QStringLiteral("%1: already there, though the catalogue lists %2 lessons; move it "
                              "away or add its title to the catalogue")
            .arg(files.script)
            .arg(files.titles.size());
    // Any importable kind counts, since the finder could play that file instead of the new one.
    if (lessonMediaExists(QFileInfo(files.media).path(), files.lesson))
        return QStringLiteral("%1: lesson %2 of \"%3\" has a media file already")
            .arg(QFileInfo(files.media).path())
            .arg(files.lesson)
            .arg(r.course);
    for (const QString& path : {files.catalogue, files.script, files.media})
        noteMissingFolders(r.programDir, QFileInfo(path).path(), files.newFolders);
    return std::nullopt;
}

QString lessonTitle(const ImportRequest& r, const QString& subtitleTitle, int lesson) {
    // The title comes from the request, else the subtitle's title, else the media's base name,
    // else "Lesson n". For example, a blank title for lesson 5 gives "Lesson 5".
    QString title = r.title.trimmed();
    if (title.isEmpty()) title = subtitleTitle.trimmed();
    if (title.isEmpty()) title = QFileInfo(r.media).completeBaseName();
    for (QChar& c : title)
        if (c.unicode() < 0x20) c = u' ';
    title.replace(u'^', QChar(0xFF3E)).squeeze();
    title = title.simplified();
    return title.isEmpty() ? QStringLiteral("Lesson %1").arg(lesson) : title;
}

QString catalogueText(const QStringList& titles) {
    // Titles {"A", "B"} give "^A^B^".
    return u'^' + titles.join(u'^') + u'^';
}

QString relative(const QString& programDir, const QString& path) {
    return QDir(programDir).relativeFilePath(path);
}

struct ReadSubtitles {
    LessonFromSubtitles lesson;
    std::optional<QString> error;
};

ReadSubtitles readSubtitles(const ImportRequest& r, const ImportHooks& hooks) {
    std::vector<SubtitleFile> files;
    // Each subtitle file is read whole, and the first one that will not open ends the import with
    // its path and the reason.
    for (const QString& path : r.subtitles) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {{}, QStringLiteral("%1: cannot be read (%2)").arg(path, file.errorString())};
        files.push_back({path, file.readAll()});
    }
    std::optional<double> seconds;
    // Without the hook, seconds stays empty and the reader alone decides where the last line ends.
    if (hooks.measureDuration) seconds = hooks.measureDuration(r.media);
    ReadSubtitles read{ReadLessonFromSubtitles(files, seconds), std::nullopt};
    if (read.lesson.error) read.error = read.lesson.error->text();
    return read;
}

// Makes every file of the lesson; the catalogue last, which commits the import.
std::optional<QString> writeLesson(const ImportRequest& r, const ImportHooks& hooks,
                                   const LessonFiles& files, const QString& scriptText,
                                   const QString& title, bool& cancelled) {
    // Folders are listed parents first, so each mkdir finds its parent already made.
    for (const QString& folder : files.newFolders)
        if (!QDir().mkdir(folder)) return QStringLiteral("%1: cannot be made").arg(folder);
    // The media goes into its draft first; the copy's progress callback can cancel, and that is
    // reported through cancelled.
    const PlacementResult media = PlaceFileCopy(r.media, draftOf(files.media), hooks.copyProgress);
    cancelled = media.cancelled;
    if (!media.ok) return media.error;
    // A braced list builds its elements in order: media moved into place, script draft written
    // then moved, catalogue draft written.
    const PlacementResult steps[] = {
        MoveOver(draftOf(files.media), files.media),
        WriteNewFile(draftOf(files.script), rtfFromPlainText(scriptText)),
        MoveOver(draftOf(files.script), files.script),
        WriteNewFile(draftOf(files.catalogue),
                     rtfFromPlainText(catalogueText(files.titles + QStringList{title}))),
    };
    for (const PlacementResult& step : steps)
        if (!step.ok) return step.error;
    // Until this move the catalogue does not name the lesson, so everything before can still be
    // undone.
    const PlacementResult commit = MoveOver(draftOf(files.catalogue), files.catalogue);
    return commit.ok ? std::nullopt : std::optional<QString>(commit.error);
}

ImportJournal journalOf(const ImportRequest& r, const LessonFiles& files) {
    // titlesBefore lets recovery tell whether the catalogue already names the lesson, since it
    // then holds one more title.
    ImportJournal journal{r.course, static_cast<int>(files.titles.size()), {}, {}};
    // Media and script list both draft and final file; the catalogue lists only its draft, so undo
    // never removes the catalogue itself.
    for (const QString& path : {files.media, files.script})
        journal.files << relative(r.programDir, draftOf(path)) << relative(r.programDir, path);
    journal.files << relative(r.programDir, draftOf(files.catalogue));
    for (const QString& folder : files.newFolders)
        journal.folders << relative(r.programDir, folder);
    return journal;
}

ImportOutcome importUnderLock(const ImportRequest& r, const ImportHooks& hooks) {
    // Recovery runs under the lock this import already holds and before planning, so an earlier
    // import's leftovers are finished or gone before the title count is read.
    RecoverInterruptedImportLocked(r.programDir);
    if (const auto problem = CourseNameProblem(r.course))
        return failure(QStringLiteral("\"%1\": %2").arg(r.course, *problem));
    if (!QFileInfo(r.media).isFile())
        return failure(QStringLiteral("%1: no such file").arg(r.media));
    LessonFiles files;
    if (const auto problem = planFiles(r, files)) return failure(*problem);
    const ReadSubtitles read = readSubtitles(r, hooks);
    if (read.error) return failure(*read.error);
    ImportOutcome outcome;
    outcome.warnings = read.lesson.warnings;
    // Nothing has been made yet, and the subtitle warnings still go back with this status.
    if (read.lesson.sentences.empty()) {
        outcome.status = ImportStatus::NoUsableCue;
        outcome.error = QStringLiteral("%1: no cue with text").arg(r.subtitles.join(", "));
        return outcome;
    }
    // The journal is written before any folder or file exists; if it cannot be written, nothing is
    // made.
    const ImportJournal journal = journalOf(r, files);
    if (!WriteImportJournal(r.programDir, journal))
        return failure(
            QStringLiteral("%1: cannot be written").arg(ImportJournalPath(r.programDir)));
    const QString title = lessonTitle(r, read.lesson.title, files.lesson);
    const std::optional<QString> error =
        writeLesson(r, hooks, files, LessonScriptFromSentences(read.lesson.sentences), title,
                    outcome.cancelled);
    if (error) {
        // Any failure, cancellation included, removes the drafts, files and empty folders the
        // journal lists.
        UndoImport(r.programDir, journal);
        outcome.error = *error;
        return outcome;
    }
    RemoveImportJournal(r.programDir);
    outcome.status = ImportStatus::Imported;
    outcome.place = {r.course, files.lesson};
    outcome.sentences = static_cast<int>(read.lesson.sentences.size());
    outcome.script = relative(r.programDir, files.script);
    outcome.media = relative(r.programDir, files.media);
    return outcome;
}

} // namespace

QStringList ImportableMediaExtensions() {
    return QStringList{"mp3"} + OtherMediaExtensions();
}

ImportOutcome ImportLesson(const ImportRequest& given, const ImportHooks& hooks) {
    ImportRequest request = given;
    // An absolute ProgramDir keeps the path lengths that noteMissingFolders compares consistent,
    // and makes the relative journal paths consistent.
    request.programDir = QFileInfo(given.programDir).absoluteFilePath();
    // A course's files are found whatever the letter case of its name, so a name typed in
    // another case is that course, under the name it already has.
    for (const QString& course : CatalogueCourseNames(request.programDir))
        if (course.compare(request.course, Qt::CaseInsensitive) == 0) request.course = course;
    // SETTING must exist, because the journal is written there.
    QDir().mkpath(ProgramPath(request.programDir, {"SETTING"}));
    FileLock lock(ImportLockPath(request.programDir));
    // If the lock cannot be had, another import holds it, and this one fails without touching the
    // course.
    if (!lock.tryLock(2000))
        return failure(QStringLiteral("%1: another import is running").arg(request.programDir));
    return importUnderLock(request, hooks);
}

} // namespace lumeport
