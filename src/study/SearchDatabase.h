#pragma once
// The file the library's search index lives in (SETTING/search.db): a cache made from the
// lesson scripts, so a file that is damaged, unreadable or of an older layout is deleted and
// made again empty rather than ever stopping the program. Also the small wrappers the index
// talks to SQLite through. One connection belongs to one thread.

#include <QString>
#include <optional>
#include <utility>

struct sqlite3;
struct sqlite3_stmt;

namespace lumeport {

class SearchDatabase {
public:
    // Opens the file, making it (and its folder) when missing; a file that cannot be used is
    // replaced by an empty index. isOpen() is false only when no index can be made there.
    explicit SearchDatabase(QString path);
    ~SearchDatabase();
    SearchDatabase(const SearchDatabase&) = delete;
    SearchDatabase& operator=(const SearchDatabase&) = delete;

    bool isOpen() const { return db_ != nullptr; }
    sqlite3* handle() const { return db_; }
    const QString& path() const { return path_; }

    bool execute(const char* sql);
    // The result code of the connection's last failure.
    int lastFailure() const;
    // Deletes the file and starts again with an empty index.
    bool reset();
    // True once after the file was found unusable and replaced.
    bool takeResetNotice() { return std::exchange(resetNotice_, false); }

    // A result code that means the file itself is unusable, not that one statement failed.
    static bool isDamage(int resultCode);

    class Statement;
    class WriteTransaction;

private:
    bool open();
    int tryOpen();
    int prepareSchema();
    void close();
    void removeFiles() const;

    QString path_;
    sqlite3* db_ = nullptr;
    bool resetNotice_ = false;
};

// A prepared statement; binds count from 1, columns from 0.
class SearchDatabase::Statement {
public:
    Statement(const SearchDatabase& db, const char* sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool isReady() const { return statement_ != nullptr; }
    Statement& bind(int index, qint64 value);
    Statement& bind(int index, const QString& value);
    Statement& bind(int index, std::optional<double> value);
    // True while there is a row to read; when it returns false, result() says why.
    bool step();
    // Runs a statement that returns no rows; true when it ran to the end.
    bool run();
    void reset();
    int result() const { return result_; }

    qint64 integer(int column) const;
    QString text(int column) const;
    std::optional<double> real(int column) const;

private:
    sqlite3_stmt* statement_ = nullptr;
    int result_;
};

// Writes that land all together or not at all. Inside a transaction that is already open, it
// is a savepoint of that transaction.
class SearchDatabase::WriteTransaction {
public:
    explicit WriteTransaction(SearchDatabase& db);
    ~WriteTransaction(); // rolls back unless committed
    WriteTransaction(const WriteTransaction&) = delete;
    WriteTransaction& operator=(const WriteTransaction&) = delete;

    bool isOpen() const { return open_; }
    bool commit();

private:
    SearchDatabase& db_;
    bool nested_ = false;
    bool open_ = false;
};

} // namespace lumeport
