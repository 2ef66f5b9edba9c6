#include "StudyDatabaseFile.h"

#include "CoursePaths.h"
#include "StudySchema.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <optional>
#include <sqlite3.h>

namespace lumeport {

namespace {

enum class Verdict { Ready, Broken, Unusable };

struct Attempt {
    std::unique_ptr<SqlDatabase> db;
    Verdict verdict = Verdict::Unusable;
    QString problem; // what is wrong, in SQLite's or our words
};

Attempt refused(Verdict verdict, const QString& problem) {
    return {nullptr, verdict, problem};
}

// Failures that mean the file's contents are not a healthy database, as opposed to failures
// to reach them (permissions, locks, a full disk).
Verdict verdictOf(int code) {
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB ? Verdict::Broken : Verdict::Unusable;
}

// PRAGMA quick_check answers "ok" alone when every page and index is sound.
Attempt checked(std::unique_ptr<SqlDatabase> db) {
    QString problem;
    {
        SqlQuery check(*db, "PRAGMA quick_check(1)");
        while (check.next())
            if (check.text(0) != QLatin1String("ok")) problem = check.text(0);
        if (!check.ok()) {
            const SqlFailure failure = db->lastFailure();
            return refused(verdictOf(failure.code), failure.message);
        }
    }
    if (!problem.isEmpty()) return refused(Verdict::Broken, problem);
    return {std::move(db), Verdict::Ready, {}};
}

// WAL: a kill mid-write leaves the last commit whole; FULL: a commit is on disk when it returns.
bool prepareForWriting(SqlDatabase& db) {
    SqlQuery journal(db, "PRAGMA journal_mode = WAL");
    return journal.next() && journal.text(0) == QLatin1String("wal") &&
           db.exec("PRAGMA synchronous = FULL");
}

// A sound file whose version and tables make it a record this program can use, brought up to
// date when it is to be written.
Attempt usableRecord(Attempt attempt, bool writing) {
    SqlDatabase& db = *attempt.db;
    const std::optional<int> version = studySchemaVersion(db);
    if (!version) return refused(Verdict::Unusable, db.lastFailure().message);
    if (*version > kStudySchemaVersion)
        return refused(
            Verdict::Unusable,
            QStringLiteral("written by a newer version of the program (schema %1)").arg(*version));
    if (*version < 0 || !hasStudySchema(db, *version))
        return refused(Verdict::Broken, QStringLiteral("its tables are not a study record's"));
    if (!writing && *version < kStudySchemaVersion)
        return refused(Verdict::Unusable,
                       QStringLiteral("not yet brought up to date (schema %1)").arg(*version));
    if (writing && !prepareForWriting(db))
        return refused(Verdict::Unusable, db.lastFailure().message);
    if (*version < kStudySchemaVersion && !migrateStudySchema(db))
        return refused(Verdict::Unusable,
                       QStringLiteral("cannot bring it up to date: ") + db.lastFailure().message);
    db.setCheckpointOnClose(true);
    return attempt;
}

Attempt attemptOpen(const QString& path, SqlDatabase::Mode mode) {
    SqlFailure failure;
    std::unique_ptr<SqlDatabase> db = SqlDatabase::open(path, mode, &failure);
    if (!db) return refused(verdictOf(failure.code), failure.message);
    const bool writing = mode != SqlDatabase::Mode::ReadOnly;
    // SQLite opens a write-protected file to read instead; nothing may touch it then.
    if (writing && db->isReadOnly())
        return refused(Verdict::Unusable, QStringLiteral("the file is read-only"));
    // Until the record is known to be sound, closing must not fold a log into it or delete one.
    db->setCheckpointOnClose(false);
    db->exec("PRAGMA busy_timeout = 5000; PRAGMA foreign_keys = ON");
    Attempt attempt = checked(std::move(db));
    if (attempt.verdict != Verdict::Ready) return attempt;
    return usableRecord(std::move(attempt), writing);
}

bool moveIfPresent(const QString& from, const QString& to) {
    return !QFileInfo::exists(from) || QFile::rename(from, to);
}

bool taken(const QString& path) {
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// Renames the record and its write-ahead log to the first free "study.db.broken-<date-time>"
// name; never over an existing file. The shared-memory index is rebuilt from the log, so it
// goes. The new name, or nothing when the record could not be moved.
std::optional<QString> setAside(const QString& path, const QDateTime& now) {
    const QString stem = path + QStringLiteral(".broken-") + now.toString("yyyyMMdd-HHmmss");
    for (int n = 1; n <= 100; ++n) {
        const QString aside = n == 1 ? stem : stem + QStringLiteral("-%1").arg(n);
        if (taken(aside) || taken(aside + "-wal") || taken(aside + "-journal")) continue;
        if (!QFile::rename(path, aside)) return std::nullopt;
        // A fresh record beside the old log or journal would replay them into itself.
        if (!moveIfPresent(path + "-wal", aside + "-wal") ||
            !moveIfPresent(path + "-journal", aside + "-journal"))
            return std::nullopt;
        QFile::remove(path + "-shm");
        return aside;
    }
    return std::nullopt;
}

QString unavailableNotice(const QString& path, const QString& problem) {
    return QStringLiteral("无法使用学习记录 %1（%2）。复习和生词本暂不可用，其他功能照常。")
        .arg(QDir::toNativeSeparators(path), problem);
}

// No record yet is an empty record.
std::unique_ptr<SqlDatabase> emptyRecordInMemory() {
    std::unique_ptr<SqlDatabase> db =
        SqlDatabase::open(QStringLiteral(":memory:"), SqlDatabase::Mode::ReadWriteCreate, nullptr);
    return db && migrateStudySchema(*db) ? std::move(db) : nullptr;
}

OpenedStudyDatabase openForReading(const QString& path) {
    if (!taken(path)) return {emptyRecordInMemory(), path, {}};
    Attempt attempt = attemptOpen(path, SqlDatabase::Mode::ReadOnly);
    if (attempt.verdict == Verdict::Ready) return {std::move(attempt.db), path, {}};
    return {nullptr, path, unavailableNotice(path, attempt.problem)};
}

OpenedStudyDatabase openForWriting(const QString& path, const QDateTime& now) {
    if (!QDir().mkpath(QFileInfo(path).path()))
        return {nullptr, path, unavailableNotice(path, QStringLiteral("cannot create its folder"))};
    Attempt attempt = attemptOpen(path, SqlDatabase::Mode::ReadWriteCreate);
    if (attempt.verdict == Verdict::Ready) return {std::move(attempt.db), path, {}};
    if (attempt.verdict == Verdict::Unusable)
        return {nullptr, path, unavailableNotice(path, attempt.problem)};

    const std::optional<QString> aside = setAside(path, now);
    if (!aside)
        return {
            nullptr, path,
            unavailableNotice(path, attempt.problem + QStringLiteral("; cannot move it aside"))};
    const QString setAsideNotice =
        QStringLiteral("学习记录 %1 已损坏（%2），已改名为 %3 保存；现在开始新的学习记录。")
            .arg(QDir::toNativeSeparators(path), attempt.problem, QDir::toNativeSeparators(*aside));
    Attempt fresh = attemptOpen(path, SqlDatabase::Mode::ReadWriteCreate);
    if (fresh.verdict == Verdict::Ready) return {std::move(fresh.db), path, setAsideNotice};
    return {nullptr, path, setAsideNotice + unavailableNotice(path, fresh.problem)};
}

} // namespace

QString studyDatabasePath(const QString& programDir) {
    return ProgramPath(programDir, {QStringLiteral("SETTING"), QStringLiteral("study.db")});
}

OpenedStudyDatabase openStudyDatabase(const QString& programDir, StudyAccess access,
                                      const QDateTime& now) {
    const QString path = studyDatabasePath(programDir);
    return access == StudyAccess::ReadOnly ? openForReading(path) : openForWriting(path, now);
}

} // namespace lumeport
