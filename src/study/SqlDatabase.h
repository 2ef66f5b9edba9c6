#pragma once
// A thin layer over SQLite for the study record: one connection, statements with their values
// bound in one call, and transactions that roll back unless committed. This header names
// SQLite's types without including it, so nothing outside study/ sees the library.

#include <QString>
#include <cstddef>
#include <memory>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace lumeport {

using SqlValue = std::variant<std::nullptr_t, qint64, double, QString>;

// What went wrong with a call, as SQLite reports it.
struct SqlFailure {
    int code = 0; // the primary result code (SQLITE_CORRUPT, SQLITE_CANTOPEN, ...)
    QString message;
};

class SqlDatabase {
public:
    enum class Mode { ReadWriteCreate, ReadWrite, ReadOnly };

    // The connection, or nothing with the failure in `failure`.
    static std::unique_ptr<SqlDatabase> open(const QString& path, Mode mode, SqlFailure* failure);
    ~SqlDatabase();
    SqlDatabase(const SqlDatabase&) = delete;
    SqlDatabase& operator=(const SqlDatabase&) = delete;

    // Runs statements without values (a schema step, a pragma that sets something).
    bool exec(const char* sql);
    bool isReadOnly() const;
    // Whether closing the last connection folds the write-ahead log into the file and deletes
    // it (the default). Off, closing leaves the file and its log exactly as they are.
    void setCheckpointOnClose(bool on);
    SqlFailure lastFailure() const;

    sqlite3* handle() const { return db_; }

private:
    explicit SqlDatabase(sqlite3* db)
        : db_(db) {}
    sqlite3* db_;
};

// One statement with its values bound; step through its rows with next().
class SqlQuery {
public:
    SqlQuery(SqlDatabase& db, const char* sql, const std::vector<SqlValue>& values = {});
    ~SqlQuery();
    SqlQuery(const SqlQuery&) = delete;
    SqlQuery& operator=(const SqlQuery&) = delete;

    // True while there is a row; false at the end or on a failure (then ok() is false).
    bool next();
    // Steps to the end; true when the statement succeeded.
    bool run();
    bool ok() const { return ok_; }

    qint64 integer(int column) const;
    double real(int column) const;
    QString text(int column) const;
    bool isNull(int column) const;

private:
    sqlite3_stmt* statement_ = nullptr;
    bool ok_ = false;
};

// BEGIN IMMEDIATE on construction, so a writer waits for the lock before it reads what it will
// change; rolled back on destruction unless committed.
class SqlTransaction {
public:
    explicit SqlTransaction(SqlDatabase& db);
    ~SqlTransaction();
    SqlTransaction(const SqlTransaction&) = delete;
    SqlTransaction& operator=(const SqlTransaction&) = delete;

    bool began() const { return open_; }
    bool commit();

private:
    SqlDatabase& db_;
    bool open_ = false;
};

} // namespace lumeport
