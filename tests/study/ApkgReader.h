#pragma once
// An exported deck read back the way an outsider would: unpacked with the `unzip` tool and
// queried with the `sqlite3` tool, so the tests see the files as written, not as our own code
// thinks it wrote them.

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <vector>

namespace lumeport {

struct ApkgNote {
    qint64 id = 0;
    QString guid;
    qint64 typeId = 0;
    QStringList fields; // the stored HTML, split at the field separator
};

class ApkgReader {
public:
    explicit ApkgReader(const QString& package);

    // Empty when the package was unpacked; else what went wrong.
    const QString& error() const { return error_; }
    const QStringList& entries() const { return entries_; }
    QByteArray file(const QString& entry) const;
    QJsonObject mediaMap() const;
    // The rows of a query on the collection, the columns of each joined by "|".
    QStringList query(const QString& sql) const;
    // A JSON column of the collection row ("models", "decks", ...).
    QJsonObject collectionJson(const QString& column) const;
    std::vector<ApkgNote> notes() const; // in id order

private:
    QString run(const QString& program, const QStringList& arguments) const;

    QTemporaryDir dir_;
    QString error_;
    QStringList entries_;
    mutable QString lastError_;
};

} // namespace lumeport
