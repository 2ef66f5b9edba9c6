/*
 * Wraps one SQLite connection, which SqlDatabase owns and closes on destruction. SqlQuery prepares
 * and binds against that connection and keeps a single ok_ flag. A failed prepare, bind or step
 * clears that flag, after which next() stops stepping. SqlTransaction holds the connection by
 * reference, so it must end before the SqlDatabase it was given.
 */
#include "SqlDatabase.h"

#include <QFile>
#include <sqlite3.h>

namespace lumeport {

namespace {

int openFlags(SqlDatabase::Mode mode) {
    switch (mode) {
    case SqlDatabase::Mode::ReadWriteCreate:
        return SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    case SqlDatabase::Mode::ReadWrite:
        return SQLITE_OPEN_READWRITE;
    case SqlDatabase::Mode::ReadOnly:
        break;
    }
    return SQLITE_OPEN_READONLY;
}

// Picks the bind call by the variant's held type; std::nullptr_t, the only type left, binds NULL.
bool bind(sqlite3_stmt* statement, int index, const SqlValue& value) {
    if (const auto* i = std::get_if<qint64>(&value))
        return sqlite3_bind_int64(statement, index, *i) == SQLITE_OK;
    if (const auto* d = std::get_if<double>(&value))
        return sqlite3_bind_double(statement, index, *d) == SQLITE_OK;
    if (const auto* s = std::get_if<QString>(&value)) {
        const QByteArray utf8 = s->toUtf8();
        // SQLITE_TRANSIENT makes SQLite copy the bytes, since utf8 is destroyed when this function
        // returns.
        return sqlite3_bind_text64(statement, index, utf8.constData(), sqlite3_uint64(utf8.size()),
                                   SQLITE_TRANSIENT, SQLITE_UTF8) == SQLITE_OK;
    }
    return sqlite3_bind_null(statement, index) == SQLITE_OK;
}

} // namespace

std::unique_ptr<SqlDatabase> SqlDatabase::open(const QString& path, Mode mode,
                                               SqlFailure* failure) {
    sqlite3* db = nullptr;
    const int code = sqlite3_open_v2(QFile::encodeName(path).constData(), &db,
                                     openFlags(mode) | SQLITE_OPEN_NOMUTEX, nullptr);
    if (code != SQLITE_OK) {
        if (failure) {
            // Only the low byte is kept, the primary result code, so extended codes compare equal
            // to SQLITE_CORRUPT and the like.
            failure->code = code & 0xff;
            failure->message = QString::fromUtf8(db ? sqlite3_errmsg(db) : sqlite3_errstr(code));
        }
        // sqlite3_open_v2 may hand back a handle even on failure; it must still be closed, and
        // closing null is harmless.
        sqlite3_close_v2(db);
        return nullptr;
    }
    sqlite3_extended_result_codes(db, 0);
    return std::unique_ptr<SqlDatabase>(new SqlDatabase(db));
}

SqlDatabase::~SqlDatabase() {
    sqlite3_close_v2(db_);
}

bool SqlDatabase::exec(const char* sql) {
    return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool SqlDatabase::isReadOnly() const {
    return sqlite3_db_readonly(db_, "main") == 1;
}

void SqlDatabase::setCheckpointOnClose(bool on) {
    // The config option is the inverse of this setting, hence 0 when on.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, on ? 0 : 1, nullptr);
}

SqlFailure SqlDatabase::lastFailure() const {
    return {sqlite3_errcode(db_) & 0xff, QString::fromUtf8(sqlite3_errmsg(db_))};
}

SqlQuery::SqlQuery(SqlDatabase& db, const char* sql, const std::vector<SqlValue>& values) {
    ok_ = sqlite3_prepare_v2(db.handle(), sql, -1, &statement_, nullptr) == SQLITE_OK;
    int index = 1;
    for (const SqlValue& value : values)
        ok_ = ok_ && bind(statement_, index++, value);
}

SqlQuery::~SqlQuery() {
    sqlite3_finalize(statement_);
}

bool SqlQuery::next() {
    if (!ok_) return false;
    const int code = sqlite3_step(statement_);
    if (code == SQLITE_ROW) return true;
    // Any other step code is a failure; it also makes later next() calls return false without
    // stepping.
    ok_ = code == SQLITE_DONE;
    return false;
}

bool SqlQuery::run() {
    while (next()) {
    }
    return ok_;
}

qint64 SqlQuery::integer(int column) const {
    return sqlite3_column_int64(statement_, column);
}

double SqlQuery::real(int column) const {
    return sqlite3_column_double(statement_, column);
}

QString SqlQuery::text(int column) const {
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    return QString::fromUtf8(bytes, sqlite3_column_bytes(statement_, column));
}

bool SqlQuery::isNull(int column) const {
    return sqlite3_column_type(statement_, column) == SQLITE_NULL;
}

SqlTransaction::SqlTransaction(SqlDatabase& db)
    : db_(db)
    , open_(db.exec("BEGIN IMMEDIATE")) {}

SqlTransaction::~SqlTransaction() {
    if (open_) db_.exec("ROLLBACK");
}

bool SqlTransaction::commit() {
    // After a failed COMMIT open_ stays true, so the destructor still issues ROLLBACK.
    if (!open_ || !db_.exec("COMMIT")) return false;
    open_ = false;
    return true;
}

} // namespace lumeport
