// Opening the record: a fresh one where there is none, a damaged one set aside (never over
// anything) and a fresh one started, one that cannot be written left exactly as it is, an older
// one brought up to date in one step, and a reading tool that changes nothing.
#include "SqlDatabase.h"
#include "StudyRecord.h"
#include "StudySchema.h"
#include "StudyTestSupport.h"
#include "support/PermissionOverrides.h"

#include <QDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace lumeport {
namespace {

using namespace lumeport::testing;

using StudyOpeningTest = StudyDir;

// Base instant for grading and for asking which cards are due.
const Instant kStart = utc(2025, 3, 14, 8);
// The opening time handed to StudyRecord; it names any record set aside, so fixing it makes that
// name predictable.
const QDateTime kOpenedAt(QDate(2025, 3, 14), QTime(8, 15, 0));
// The record's name followed by the opening time, from year down to second, which kOpenedAt
// yields.
const QString kAsideName = QStringLiteral("study.db.broken-20250314-081500");

// Opens the file directly, outside StudyRecord, creating it when missing; use it only where
// creating the file cannot upset what a test checks.
std::unique_ptr<SqlDatabase> openRaw(const QString& path) {
    return SqlDatabase::open(path, SqlDatabase::Mode::ReadWriteCreate, nullptr);
}

QString pragma(const QString& path, const char* name) {
    const std::unique_ptr<SqlDatabase> db = openRaw(path);
    SqlQuery row(*db, (QByteArray("PRAGMA ") + name).constData());
    return row.next() ? row.text(0) : QStringLiteral("<failed>");
}

// A record whose long sentences fill several pages, closed and checkpointed.
void fillRecord(const QString& programDir, int sentences = 60) {
    StudyRecord record(programDir);
    for (int n = 1; n <= sentences; ++n) {
        // Repeating the line twelve times makes each sentence several hundred characters long, so
        // sixty of them spread over more than six 4096-byte pages, as the page-overwrite damage
        // requires.
        const QString english = QStringLiteral("Line %1 of a long scene. ").arg(n).repeated(12);
        // A card graded Again falls due a minute later, so these cards are due an hour after
        // kStart.
        ASSERT_TRUE(record.gradeSentence(sentence(n, english), Rating::Again, kStart));
    }
}

// Sorted by name and including hidden files, so listings taken before and after an opening compare
// exactly.
QStringList settingEntries(const QString& programDir) {
    return QDir(programDir + "/SETTING").entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// SQLite's own companions of the record (its log and shared index) may appear beside it.
QStringList withoutCompanions(QStringList entries) {
    entries.removeIf([](const QString& name) {
        return name == QLatin1String("study.db-wal") || name == QLatin1String("study.db-shm");
    });
    return entries;
}

// Opening must create the missing SETTING folder and the record, switch it to write-ahead logging
// and stamp the current schema version.
TEST_F(StudyOpeningTest, AProgramDirWithoutARecordGetsAnEmptyOneThatLogsAhead) {
    QDir(setting({})).removeRecursively(); // even its SETTING folder is missing
    StudyRecord record(programDir());
    ASSERT_TRUE(record.available()) << record.notice().toStdString();
    EXPECT_TRUE(record.notice().isEmpty());
    EXPECT_EQ(record.path(), recordPath());
    EXPECT_TRUE(record.dueCards(kStart).empty());
    ASSERT_TRUE(record.gradeSentence(sentence(1), Rating::Good, kStart));
    // Checked after a write, through a separate connection, so the values come from the file
    // itself.
    EXPECT_EQ(pragma(recordPath(), "journal_mode"), "wal");
    EXPECT_EQ(pragma(recordPath(), "user_version"), QString::number(kStudySchemaVersion));
}

// Damage of each kind: what is written where.
struct Damage {
    // Label shown by SCOPED_TRACE when a case fails.
    const char* what;
    // Damages the closed record in place, given the record's path.
    void (*damage)(const QString& path);
};

const Damage kDamages[] = {
    {"not a database", [](const QString& path) { writeBytes(path, "Lesson notes\n"); }},
    {"a page overwritten",
     [](const QString& path) {
         QByteArray bytes = bytesOf(path);
         // 4096 bytes is taken as the page size.
         const qsizetype page = 4096;
         // More than six pages, so the overwritten fourth page lies inside the data rather than
         // past its end.
         ASSERT_GT(bytes.size(), 6 * page);
         bytes.replace(3 * page, page, QByteArray(page, '\x55'));
         writeBytes(path, bytes);
     }},
    {"cut short",
     [](const QString& path) { writeBytes(path, bytesOf(path).left(bytesOf(path).size() / 3)); }},
    {"another program's database",
     [](const QString& path) {
         // A well-formed SQLite file holding only an unrelated table: the damage lies in what the
         // file holds, not in its format.
         QFile::remove(path);
         ASSERT_TRUE(
             SqlDatabase::open(path, SqlDatabase::Mode::ReadWriteCreate, nullptr)
                 ->exec("CREATE TABLE notes (lesson, text); INSERT INTO notes VALUES (1, 'x')"));
     }},
    {"a record whose tables were changed",
     [](const QString& path) {
         // The file stays a valid database, but the words table no longer has the columns the
         // record expects.
         ASSERT_TRUE(SqlDatabase::open(path, SqlDatabase::Mode::ReadWrite, nullptr)
                         ->exec("ALTER TABLE words RENAME COLUMN headword TO word"));
     }},
    {"a stray log beside garbage",
     [](const QString& path) {
         // A log is left beside the garbage, so setting the record aside must move the log with
         // it.
         writeBytes(path, QByteArray(8192, '\x07'));
         writeBytes(path + "-wal", "the log of a record long gone");
     }},
};

// Every case opens at the same kOpenedAt, so the SETTING folder is emptied after each one;
// otherwise the next aside would need a numbered name.
TEST_F(StudyOpeningTest, ADamagedRecordIsSetAsideWholeAndAFreshOneStarted) {
    for (const Damage& damage : kDamages) {
        SCOPED_TRACE(damage.what);
        fillRecord(programDir());
        damage.damage(recordPath());
        // Snapshots taken before opening, so the aside copy can be compared byte for byte with
        // what was damaged.
        const QByteArray damaged = bytesOf(recordPath());
        const bool hadLog = QFileInfo::exists(recordPath() + "-wal");
        const QByteArray log = bytesOf(recordPath() + "-wal");

        StudyRecord record(programDir(), StudyAccess::ReadWrite, kOpenedAt);
        ASSERT_TRUE(record.available()) << record.notice().toStdString();
        // The notice names the aside file in the platform's own separators.
        EXPECT_TRUE(record.notice().contains(QDir::toNativeSeparators(setting(kAsideName))))
            << record.notice().toStdString();
        EXPECT_EQ(bytesOf(setting(kAsideName)), damaged);
        if (hadLog) {
            EXPECT_EQ(bytesOf(setting(kAsideName + "-wal")), log);
        }
        // The fresh record holds none of the sixty cards, yet it accepts a grade.
        EXPECT_TRUE(record.dueCards(kStart + std::chrono::hours{1}).empty());
        EXPECT_TRUE(record.gradeSentence(sentence(1), Rating::Good, kStart));

        for (const QString& name : settingEntries(programDir()))
            QFile::remove(setting(name));
    }
}

// The learner may look into their record with sqlite3: the statistics ANALYZE leaves and a view
// of their own are no damage.
TEST_F(StudyOpeningTest, ARecordTheLearnerAnalysedAndGaveAViewOfTheirOwnStaysInUse) {
    fillRecord(programDir(), 3);
    // ANALYZE adds statistics tables and the view adds a schema entry; neither may count as
    // damage.
    ASSERT_TRUE(openRaw(recordPath())
                    ->exec("ANALYZE; CREATE VIEW hard AS SELECT * FROM cards WHERE lapses > 0"));
    StudyRecord record(programDir(), StudyAccess::ReadWrite, kOpenedAt);
    ASSERT_TRUE(record.available()) << record.notice().toStdString();
    EXPECT_TRUE(record.notice().isEmpty()) << record.notice().toStdString();
    // All three cards are still due, and no copy was set aside.
    EXPECT_EQ(record.dueCards(kStart + std::chrono::hours{1}).size(), 3u);
    EXPECT_FALSE(settingEntries(programDir()).contains(kAsideName));
}

TEST_F(StudyOpeningTest, SettingARecordAsideNeverOverwritesAnEarlierOne) {
    // The base name and suffix 2 are both taken, the second only by a log file, so the next free
    // name is suffix 3.
    writeBytes(setting(kAsideName), "the record broken earlier this second");
    writeBytes(setting(kAsideName + "-2-wal"), "the log of another one");
    writeBytes(recordPath(), "not a database at all");

    StudyRecord record(programDir(), StudyAccess::ReadWrite, kOpenedAt);
    ASSERT_TRUE(record.available());
    EXPECT_EQ(bytesOf(setting(kAsideName)), "the record broken earlier this second");
    EXPECT_EQ(bytesOf(setting(kAsideName + "-2-wal")), "the log of another one");
    // A suffix is skipped when any file, record or log, already uses it, and nothing existing is
    // overwritten.
    EXPECT_EQ(bytesOf(setting(kAsideName + "-3")), "not a database at all");
    EXPECT_TRUE(record.notice().contains(kAsideName + "-3"));
}

// Root writes through permission bits, so each case runs as an ordinary user.
TEST_F(StudyOpeningTest, ARecordThatCannotBeWrittenIsLeftAsItIsAndReportedUnavailable) {
    // Each case sets the modes of the SETTING folder and of the record file.
    const struct {
        const char* what;
        bool record;  // a record is there
        bool damaged; // and it is damaged
        mode_t folderMode;
        mode_t fileMode;
    } cases[] = {
        {"read-only folder, no record", false, false, 0555, 0},
        {"read-only folder, a record", true, false, 0555, 0644},
        {"read-only folder, a damaged record", true, true, 0555, 0644},
        {"read-only record", true, false, 0755, 0444},
        {"unreadable record", true, false, 0755, 0000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts each case from an empty SETTING folder.
        for (const QString& name : settingEntries(programDir()))
            QFile::remove(setting(name));
        if (c.record) fillRecord(programDir(), 20);
        if (c.damaged) writeBytes(recordPath(), "not a database");
        // Listing and bytes taken before the modes change, to prove afterwards that nothing was
        // created, moved or rewritten.
        const QStringList before = settingEntries(programDir());
        const QByteArray bytes = bytesOf(recordPath());
        if (c.record) chmod(QFile::encodeName(recordPath()).constData(), c.fileMode);
        chmod(QFile::encodeName(setting({})).constData(), c.folderMode);
        {
            // The inner block ends before the modes are restored and the folder is checked.
            const AsAnOrdinaryUser learner(programDir());
            StudyRecord record(programDir(), StudyAccess::ReadWrite, kOpenedAt);
            // Unavailable in every case: without a writable folder a missing record cannot be
            // created and a damaged one cannot be set aside.
            EXPECT_FALSE(record.available());
            EXPECT_TRUE(record.notice().contains(QDir::toNativeSeparators(recordPath())))
                << record.notice().toStdString();
            // Writes fail with an error, and reads give empty results instead of failing.
            EXPECT_FALSE(record.gradeSentence(sentence(1), Rating::Good, kStart));
            EXPECT_FALSE(record.lastError().isEmpty());
            EXPECT_TRUE(record.dueCards(kStart + std::chrono::hours{1}).empty());
            EXPECT_FALSE(record.meetWord({"run", "rʌn", "跑"}, sentence(1), kStart));
        }
        chmod(QFile::encodeName(setting({})).constData(), 0755);
        // The record gets 0644 even in the case where there is none; chmod on a missing path just
        // fails.
        chmod(QFile::encodeName(recordPath()).constData(), 0644);
        EXPECT_EQ(settingEntries(programDir()), before);
        EXPECT_EQ(bytesOf(recordPath()), bytes);
    }
}

TEST_F(StudyOpeningTest, ARecordOfANewerProgramIsLeftUntouched) {
    fillRecord(programDir(), 5);
    // A schema version above the program's own: the record is refused, not changed.
    openRaw(recordPath())->exec("PRAGMA user_version = 99");
    const QByteArray bytes = bytesOf(recordPath());

    const StudyRecord record(programDir(), StudyAccess::ReadWrite, kOpenedAt);
    EXPECT_FALSE(record.available());
    EXPECT_TRUE(record.notice().contains("newer")) << record.notice().toStdString();
    EXPECT_EQ(bytesOf(recordPath()), bytes);
    // Nothing is set aside; only the record and any SQLite companions remain.
    EXPECT_EQ(withoutCompanions(settingEntries(programDir())), QStringList{"study.db"});
}

// A record of the first release: its tables and a setting the learner made.
void writeFirstRelease(const QString& path, const char* extra = "") {
    // Builds the schema only up to version 1, then adds a learner's setting and any extra SQL a
    // test passes in.
    const std::unique_ptr<SqlDatabase> db = openRaw(path);
    ASSERT_TRUE(migrateStudySchema(*db, 1));
    ASSERT_TRUE(db->exec("INSERT INTO settings VALUES ('desired_retention', 0.85)"));
    ASSERT_TRUE(db->exec(extra));
}

TEST_F(StudyOpeningTest, AnOlderRecordIsBroughtUpToDateWithItsData) {
    writeFirstRelease(recordPath());
    {
        StudyRecord record(programDir());
        ASSERT_TRUE(record.available()) << record.notice().toStdString();
        // The setting made under version 1 survives the update.
        EXPECT_EQ(record.desiredRetention(), 0.85);
    }
    EXPECT_EQ(pragma(recordPath(), "user_version"), QString::number(kStudySchemaVersion));
    const std::unique_ptr<SqlDatabase> db = openRaw(recordPath());
    // The takes table, with its take and intonation columns, exists only after the update.
    EXPECT_TRUE(SqlQuery(*db, "SELECT take, intonation FROM takes").run());
}

TEST_F(StudyOpeningTest, AnUpdateThatFailsLeavesTheRecordAtItsVersion) {
    // A table in the way of the next step's.
    writeFirstRelease(recordPath(), "CREATE TABLE takes (x); INSERT INTO takes VALUES (1)");
    const std::unique_ptr<SqlDatabase> db = openRaw(recordPath());
    // Without a target version, migration aims at the current one and fails at that step.
    EXPECT_FALSE(migrateStudySchema(*db));
    // The version stays at 1 and both tables keep their rows, so the failed update changed
    // nothing.
    EXPECT_EQ(studySchemaVersion(*db), 1);
    SqlQuery row(*db, "SELECT (SELECT x FROM takes), (SELECT value FROM settings)");
    ASSERT_TRUE(row.next());
    EXPECT_EQ(row.integer(0), 1);
    EXPECT_EQ(row.real(1), 0.85);
}

TEST_F(StudyOpeningTest, ReadingNeverCreatesMovesOrChangesTheRecord) {
    {
        // No record exists: reading reports it available and empty, and creates no file.
        const StudyRecord empty(programDir(), StudyAccess::ReadOnly);
        EXPECT_TRUE(empty.available());
        EXPECT_TRUE(empty.dueCards(kStart).empty());
        EXPECT_EQ(settingEntries(programDir()), QStringList());
    }
    fillRecord(programDir(), 3);
    const QByteArray bytes = bytesOf(recordPath());
    {
        StudyRecord reader(programDir(), StudyAccess::ReadOnly);
        ASSERT_TRUE(reader.available());
        EXPECT_EQ(reader.dueCards(kStart + std::chrono::minutes{1}).size(), 3u);
        // Both writes are refused by a read-only record.
        EXPECT_FALSE(reader.gradeSentence(sentence(9), Rating::Good, kStart));
        EXPECT_FALSE(reader.setDesiredRetention(0.8));
    }
    EXPECT_EQ(bytesOf(recordPath()), bytes);
    writeBytes(recordPath(), "not a database");
    // A damaged record opened for reading is reported, not set aside: study.db stays where it is.
    const StudyRecord damaged(programDir(), StudyAccess::ReadOnly);
    EXPECT_FALSE(damaged.available());
    EXPECT_FALSE(damaged.notice().isEmpty());
    EXPECT_EQ(withoutCompanions(settingEntries(programDir())), QStringList{"study.db"});
}

} // namespace
} // namespace lumeport
