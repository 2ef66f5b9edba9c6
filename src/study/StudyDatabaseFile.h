#pragma once
// Finding, opening and checking SETTING/study.db. A record that cannot be read (not a database,
// damaged pages) is set aside under a new name beside it and a fresh one started; a record that
// cannot be written (a read-only folder or file, one made by a newer program) is left exactly as
// it is and the program goes on without study features.

#include "SqlDatabase.h"
#include "StudyTypes.h"

#include <QDateTime>
#include <QString>
#include <memory>

namespace lumeport {

struct OpenedStudyDatabase {
    std::unique_ptr<SqlDatabase> db; // null when the record is unavailable
    QString path;
    // For the learner: where a damaged record went, or why there is no record. Empty when the
    // record opened as it should.
    QString notice;
};

QString studyDatabasePath(const QString& programDir);

// Opens the record at the latest schema version. `now` names a record set aside. Read-only
// access to a ProgramDir without a record gives an empty record in memory.
OpenedStudyDatabase openStudyDatabase(const QString& programDir, StudyAccess access,
                                      const QDateTime& now);

} // namespace lumeport
