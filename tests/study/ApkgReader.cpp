/*
 * Reads an exported package by running outside tools rather than the program's own code. The
 * constructor lists the archive with `unzip -Z1` and then extracts it into the temporary directory
 * `dir_`, which is deleted along with the reader. `query` runs `sqlite3` on the extracted
 * `collection.anki2`, and `collectionJson` and `notes` build on it. Every tool call goes through
 * `run`, which clears `lastError_` and sets it on failure, so each caller must read it right after
 * its own call, before the next call overwrites it.
 */
#include "ApkgReader.h"

#include <QFile>
#include <QJsonDocument>
#include <QProcess>

namespace lumeport {

namespace {

// A tool still running after a minute counts as a failure, the same as a nonzero exit.
constexpr int kToolTimeoutMs = 60'000;

QString collectionPath(const QTemporaryDir& dir) {
    return dir.filePath("collection.anki2");
}

} // namespace

ApkgReader::ApkgReader(const QString& package) {
    // If the listing fails, the constructor returns before extracting, so `entries_` stays empty
    // and no files can be read.
    const QString listing = run("unzip", {"-Z1", package});
    if (!lastError_.isEmpty()) {
        error_ = lastError_;
        return;
    }
    entries_ = listing.split(u'\n', Qt::SkipEmptyParts);
    run("unzip", {"-q", "-o", package, "-d", dir_.path()});
    error_ = lastError_;
}

QString ApkgReader::run(const QString& program, const QStringList& arguments) const {
    QProcess process;
    process.start(program, arguments);
    // The error is cleared after `start`, so a program that cannot start is still caught:
    // `waitForFinished` then returns false.
    lastError_.clear();
    if (!process.waitForFinished(kToolTimeoutMs) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        // The message holds the command line, Qt's error text and the tool's standard error.
        lastError_ = program + " " + arguments.join(' ') + ": " + process.errorString() + " " +
                     QString::fromUtf8(process.readAllStandardError());
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

QByteArray ApkgReader::file(const QString& entry) const {
    QFile file(dir_.filePath(entry));
    // An entry that is missing or unreadable gives an empty array, and `mediaMap` then gives an
    // empty object.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QJsonObject ApkgReader::mediaMap() const {
    return QJsonDocument::fromJson(file("media")).object();
}

QStringList ApkgReader::query(const QString& sql) const {
    const QString out =
        run("sqlite3", {"-batch", "-noheader", "-separator", "|", collectionPath(dir_), sql});
    // On failure the error text comes back as the only row, so it shows up in whatever a failing
    // test prints.
    return lastError_.isEmpty() ? out.split(u'\n', Qt::SkipEmptyParts) : QStringList{lastError_};
}

QJsonObject ApkgReader::collectionJson(const QString& column) const {
    // `hex` keeps JSON that contains newlines or "|" on one output line. Anything but exactly one
    // row in `col` gives an empty object.
    const QStringList rows = query("select hex(" + column + ") from col");
    if (rows.size() != 1) return {};
    return QJsonDocument::fromJson(QByteArray::fromHex(rows[0].toLatin1())).object();
}

// Guids and fields come back in hexadecimal, so no character of theirs can be taken for the
// tool's separators or line ends.
std::vector<ApkgNote> ApkgReader::notes() const {
    std::vector<ApkgNote> notes;
    for (const QString& row :
         query("select id, hex(guid), mid, hex(flds) from notes order by id")) {
        // Four columns are expected, so a row that does not split into exactly four is skipped.
        const QStringList columns = row.split(u'|');
        if (columns.size() != 4) continue;
        auto text = [&](int column) {
            return QString::fromUtf8(QByteArray::fromHex(columns[column].toLatin1()));
        };
        // Fields are split at U+001F, so two fields "a" and "b" stored as "a\x1fb" become {"a",
        // "b"}.
        notes.push_back({columns[0].toLongLong(), text(1), columns[2].toLongLong(),
                         text(3).split(QChar(0x1f))});
    }
    return notes;
}

} // namespace lumeport
