#include "ImportJournal.h"

#include "CourseCatalogue.h"
#include "CoursePaths.h"
#include "DocumentText.h"
#include "FileLock.h"
#include "FilePlacement.h"
#include "JsonStateFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

namespace lumeport {

namespace {

QJsonArray arrayOf(const QStringList& list) {
    return QJsonArray::fromStringList(list);
}

QStringList listOf(const QJsonValue& value) {
    QStringList list;
    for (const QJsonValue& v : value.toArray())
        list << v.toString();
    return list;
}

// A journal's path never leaves the ProgramDir, whatever a damaged journal says.
bool insideProgramDir(const QString& relative) {
    return !relative.isEmpty() && !QDir::isAbsolutePath(relative) &&
           !QDir::cleanPath(relative).startsWith(QStringLiteral(".."));
}

int catalogueTitleCount(const QString& programDir, const QString& course) {
    const DocumentRead read = readDocument(CataloguePath(programDir, course));
    return read.ok ? static_cast<int>(CatalogueTitles(read.text).size()) : 0;
}

} // namespace

QString ImportJournalPath(const QString& programDir) {
    return ProgramPath(programDir, {"SETTING", "import-journal.json"});
}

// Written under a fixed name first and moved into place, so a crash leaves either no journal
// or a whole one, and never a stray file of unknown name.
bool WriteImportJournal(const QString& programDir, const ImportJournal& journal) {
    const QJsonObject object{{"course", journal.course},
                             {"titlesBefore", journal.titlesBefore},
                             {"files", arrayOf(journal.files)},
                             {"folders", arrayOf(journal.folders)}};
    const QString path = ImportJournalPath(programDir);
    const QString draft = path + QStringLiteral(".draft");
    QDir().mkpath(QFileInfo(path).path());
    QFile::remove(draft);
    return WriteNewFile(draft, QJsonDocument(object).toJson()).ok && MoveOver(draft, path).ok;
}

void RemoveImportJournal(const QString& programDir) {
    const QString path = ImportJournalPath(programDir);
    QFile::remove(path + QStringLiteral(".draft"));
    QFile::remove(path);
}

void UndoImport(const QString& programDir, const ImportJournal& journal) {
    const QDir root(programDir);
    for (const QString& file : journal.files)
        if (insideProgramDir(file)) QFile::remove(root.filePath(file));
    for (auto it = journal.folders.crbegin(); it != journal.folders.crend(); ++it)
        if (insideProgramDir(*it)) root.rmdir(*it); // only when left empty
    RemoveImportJournal(programDir);
}

QString ImportLockPath(const QString& programDir) {
    return ProgramPath(programDir, {"SETTING", "import.lock"});
}

void RecoverInterruptedImport(const QString& programDir) {
    const QString journal = ImportJournalPath(programDir);
    if (!QFile::exists(journal) && !QFile::exists(journal + QStringLiteral(".draft"))) return;
    FileLock lock(ImportLockPath(programDir));
    if (lock.tryLock(0)) RecoverInterruptedImportLocked(programDir);
}

void RecoverInterruptedImportLocked(const QString& programDir) {
    const QString path = ImportJournalPath(programDir);
    if (!QFile::exists(path)) {
        QFile::remove(path + QStringLiteral(".draft")); // cut short before it made anything
        return;
    }
    const QJsonObject object = ReadJsonStateFile(path);
    const ImportJournal journal{object.value("course").toString(),
                                object.value("titlesBefore").toInt(), listOf(object.value("files")),
                                listOf(object.value("folders"))};
    const bool committed = !journal.course.isEmpty() &&
                           catalogueTitleCount(programDir, journal.course) > journal.titlesBefore;
    if (committed)
        RemoveImportJournal(programDir);
    else
        UndoImport(programDir, journal);
}

} // namespace lumeport
