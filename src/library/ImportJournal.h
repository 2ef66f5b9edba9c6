#pragma once
// The journal of an import in progress, SETTING/import-journal.json: every file and folder the
// import is about to make, written before it makes any of them. The import commits when the
// course's catalogue names the new lesson; an import cut short before that (a crash, a power
// cut) is undone by the next import or the next start, one cut short after it is finished.

#include <QString>
#include <QStringList>

namespace lumeport {

struct ImportJournal {
    QString course;
    int titlesBefore = 0; // the catalogue's titles before the import; one more once committed
    QStringList files;    // relative to the ProgramDir, in the order they are made
    QStringList folders;  // the folders the import makes, parents first
};

QString ImportJournalPath(const QString& programDir);
bool WriteImportJournal(const QString& programDir, const ImportJournal& journal);
void RemoveImportJournal(const QString& programDir);

// Removes what the journal lists (files, then folders left empty, deepest first), then the
// journal itself.
void UndoImport(const QString& programDir, const ImportJournal& journal);

// Finishes or undoes an import that a crash cut short; does nothing when none was, or while an
// import of another process is still running.
void RecoverInterruptedImport(const QString& programDir);
// The same, for the import that holds the ProgramDir's import lock already.
void RecoverInterruptedImportLocked(const QString& programDir);

// The lock that keeps two imports (the program's and the course tool's) apart; its file stays,
// empty, once an import has made it.
QString ImportLockPath(const QString& programDir);

} // namespace lumeport
