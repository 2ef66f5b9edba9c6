/*
 * Opens or creates the SQLite file behind the search index. When an open fails with a code that
 * marks the file itself as unusable, it deletes the file along with its WAL, shared-memory and
 * journal companions, opens it again empty and raises the reset notice. Each open registers the
 * custom tokenizer and switches to WAL mode. Then, inside an immediate write transaction, it
 * checks user_version: zero means a fresh file, so the tables are created and the version is
 * stamped, while any other mismatch is reported as SQLITE_SCHEMA, which counts as damage.
 * Statement wraps one reusable prepared statement, and WriteTransaction becomes a savepoint when a
 * transaction is already open, so writes can nest.
 */
#include "SearchDatabase.h"

#include "SearchTokenizer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>
#include <utility>

namespace lumeport {

namespace {

// Raised whenever the tables change, so an index of an older layout is made again.
constexpr int kLayoutVersion = 1;
// How long a statement retries against another connection's lock before it fails with SQLITE_BUSY.
// isDamage does not count that code, so a merely busy file is never deleted.
constexpr int kBusyWaitMs = 2000;

// A sentence's row id says where it is: course key, lesson and sentence (see SearchRowKey.h),
// so the index hands sentences out in the library's order and a lesson is one range of rows.
constexpr const char* kSchema = R"sql(
CREATE TABLE course(
  key INTEGER PRIMARY KEY,
  name TEXT NOT NULL UNIQUE);
CREATE TABLE lesson(
  course_key INTEGER NOT NULL,
  lesson INTEGER NOT NULL,
  script_size INTEGER NOT NULL,
  script_modified_ms INTEGER NOT NULL,
  PRIMARY KEY(course_key, lesson)) WITHOUT ROWID;
CREATE VIRTUAL TABLE sentence USING fts5(
  english, chinese, start_time UNINDEXED, end_time UNINDEXED,
  tokenize = 'lumeport_words', columnsize = 0);
)sql";

// Drops the extended part of a result code: SQLITE_IOERR_SHORT_READ is 522, and 522 & 0xFF gives
// SQLITE_IOERR, 10, so every extended variant lands in its primary case in isDamage.
int primary(int resultCode) {
    return resultCode & 0xFF;
}

} // namespace

SearchDatabase::SearchDatabase(QString path)
    : path_(std::move(path)) {
    open();
}

SearchDatabase::~SearchDatabase() {
    close();
}

// SQLITE_BUSY, SQLITE_ERROR, SQLITE_CONSTRAINT and the rest fall to default, so a failed statement
// or a locked file leaves the index in place.
bool SearchDatabase::isDamage(int resultCode) {
    switch (primary(resultCode)) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_CANTOPEN:
    case SQLITE_IOERR:
    case SQLITE_PERM:
    case SQLITE_READONLY:
    case SQLITE_FORMAT:
    case SQLITE_SCHEMA:
        return true;
    default:
        return false;
    }
}

bool SearchDatabase::open() {
    const int result = tryOpen();
    if (result == SQLITE_OK) return true;
    // A file that another connection keeps busy is left alone; only a damaged one goes.
    if (isDamage(result)) return reset();
    // sqlite3_open_v2 hands out a connection even when it fails, and a later step may fail after
    // opening, so the handle is released and isOpen() reads false.
    close();
    return false;
}

bool SearchDatabase::reset() {
    close();
    removeFiles();
    // Raised before reopening, so the caller hears that the old contents are gone even if the new
    // file cannot be opened.
    resetNotice_ = true;
    if (tryOpen() == SQLITE_OK) return true;
    close();
    return false;
}

int SearchDatabase::tryOpen() {
    // Makes the folder first so that SQLITE_OPEN_CREATE can make the file on a first run.
    QDir().mkpath(QFileInfo(path_).absolutePath());
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    if (sqlite3_open_v2(QFile::encodeName(path_).constData(), &db_, flags, nullptr) != SQLITE_OK)
        return SQLITE_CANTOPEN;
    sqlite3_busy_timeout(db_, kBusyWaitMs);
    // Every connection needs the tokenizer before the schema is read or created, because the
    // sentence table's tokenize option names it.
    if (!registerSearchTokenizer(db_)) return SQLITE_ERROR;
    // The index is made again from the scripts whenever it is lost, so a commit need not wait
    // for the disk.
    if (!execute("PRAGMA journal_mode = WAL") || !execute("PRAGMA synchronous = NORMAL"))
        return sqlite3_extended_errcode(db_);
    return prepareSchema();
}

int SearchDatabase::prepareSchema() {
    // BEGIN IMMEDIATE takes the write lock before user_version is read, so two connections opening
    // a new file at once cannot both create the tables; the second waits, then finds version 1.
    WriteTransaction transaction(*this);
    Statement version(*this, "PRAGMA user_version");
    if (!transaction.isOpen() || !version.step()) return sqlite3_extended_errcode(db_);
    const qint64 found = version.integer(0);
    version.reset();
    // A busy commit reports SQLITE_BUSY, which is not damage, so the file is kept and open() fails
    // instead.
    if (found == kLayoutVersion) return transaction.commit() ? SQLITE_OK : SQLITE_BUSY;
    // SQLITE_SCHEMA is in isDamage's list, so open() deletes the file and reset() builds the
    // current layout; the transaction's destructor rolls back on this early return.
    if (found != 0) return SQLITE_SCHEMA; // an older layout: made again
    const QByteArray setVersion = "PRAGMA user_version = " + QByteArray::number(kLayoutVersion);
    if (!execute(kSchema) || !execute(setVersion.constData())) return sqlite3_extended_errcode(db_);
    return transaction.commit() ? SQLITE_OK : sqlite3_extended_errcode(db_);
}

void SearchDatabase::close() {
    // sqlite3_close_v2 defers the real close until any statements still alive are finalized, so
    // closing before a Statement is destroyed does not fail.
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

void SearchDatabase::removeFiles() const {
    // The empty suffix removes the database itself; the others are its WAL, shared-memory and
    // rollback-journal companions, which would otherwise be paired with the new file.
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
        QFile::remove(path_ + QLatin1String(suffix));
}

bool SearchDatabase::execute(const char* sql) {
    return db_ && sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

int SearchDatabase::lastFailure() const {
    // With no connection there is nothing to ask, so the code returned is one that isDamage
    // counts.
    return db_ ? sqlite3_extended_errcode(db_) : SQLITE_CANTOPEN;
}

SearchDatabase::Statement::Statement(const SearchDatabase& db, const char* sql)
    : result_(SQLITE_MISUSE) {
    if (db.handle())
        result_ = sqlite3_prepare_v3(db.handle(), sql, -1, SQLITE_PREPARE_PERSISTENT, &statement_,
                                     nullptr);
}

SearchDatabase::Statement::~Statement() {
    sqlite3_finalize(statement_);
}

SearchDatabase::Statement& SearchDatabase::Statement::bind(int index, qint64 value) {
    sqlite3_bind_int64(statement_, index, value);
    return *this;
}

SearchDatabase::Statement& SearchDatabase::Statement::bind(int index, const QString& value) {
    const QByteArray utf8 = value.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because utf8 is destroyed when
    // bind returns.
    sqlite3_bind_text(statement_, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    return *this;
}

SearchDatabase::Statement& SearchDatabase::Statement::bind(int index, std::optional<double> value) {
    // nullopt is stored as SQL NULL, so real() gives nullopt back for the same column.
    if (value)
        sqlite3_bind_double(statement_, index, *value);
    else
        sqlite3_bind_null(statement_, index);
    return *this;
}

bool SearchDatabase::Statement::step() {
    if (!statement_) return false;
    result_ = sqlite3_step(statement_);
    return result_ == SQLITE_ROW;
}

bool SearchDatabase::Statement::run() {
    while (step()) {
    }
    const bool done = result_ == SQLITE_DONE;
    // Clears the bindings as well, so every parameter must be bound again before the next run; no
    // earlier value carries over.
    reset();
    return done;
}

void SearchDatabase::Statement::reset() {
    if (!statement_) return;
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
}

qint64 SearchDatabase::Statement::integer(int column) const {
    return sqlite3_column_int64(statement_, column);
}

QString SearchDatabase::Statement::text(int column) const {
    const auto* utf8 = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    // The text pointer is taken before the byte count, as SQLite requires. A NULL column gives a
    // null pointer with 0 bytes, which becomes an empty QString.
    return QString::fromUtf8(utf8, sqlite3_column_bytes(statement_, column));
}

std::optional<double> SearchDatabase::Statement::real(int column) const {
    // Checks the type first because sqlite3_column_double returns 0.0 for NULL, which could not be
    // told apart from a real time of zero seconds.
    if (sqlite3_column_type(statement_, column) == SQLITE_NULL) return std::nullopt;
    return sqlite3_column_double(statement_, column);
}

SearchDatabase::WriteTransaction::WriteTransaction(SearchDatabase& db)
    : db_(db) {
    // Autocommit being off means a transaction is already open, for example an update batch, so
    // this one becomes a savepoint within it.
    nested_ = db.handle() && !sqlite3_get_autocommit(db.handle());
    // IMMEDIATE takes the write lock at once, so a busy database fails here, after the busy
    // timeout, rather than partway through the writes.
    open_ = db.execute(nested_ ? "SAVEPOINT search_write" : "BEGIN IMMEDIATE");
}

SearchDatabase::WriteTransaction::~WriteTransaction() {
    if (!open_) return;
    // ROLLBACK TO undoes the savepoint's writes but keeps the savepoint, so RELEASE then removes
    // it; the outer transaction stays open.
    if (nested_)
        db_.execute("ROLLBACK TO search_write; RELEASE search_write");
    else
        db_.execute("ROLLBACK");
}

bool SearchDatabase::WriteTransaction::commit() {
    if (!open_) return false;
    // Cleared first, so the destructor never rolls back a second time, whether or not the commit
    // succeeds.
    open_ = false;
    if (db_.execute(nested_ ? "RELEASE search_write" : "COMMIT")) return true;
    // A failed COMMIT or RELEASE can leave the writes pending, so they are rolled back here before
    // reporting failure.
    db_.execute(nested_ ? "ROLLBACK TO search_write; RELEASE search_write" : "ROLLBACK");
    return false;
}

} // namespace lumeport
