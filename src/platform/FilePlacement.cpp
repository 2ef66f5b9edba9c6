/*
 * Puts files in place on disk. New files are opened NewOnly, so an existing file is never
 * overwritten, then written unbuffered, fsynced, and removed again if anything fails.
 * PlaceFileCopy hard-links the source when it can and otherwise copies it in chunks with progress.
 * MoveOver renames. Results tell a hard link and a cancelled copy apart from a plain success or a
 * failure.
 */
#include "FilePlacement.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace lumeport {

namespace {

// 4 << 20 is 4,194,304 bytes, 4 MiB per read.
constexpr qint64 kChunk = 4 << 20;

PlacementResult failed(const QString& error) {
    return {false, false, false, error};
}

bool hardLink(const QString& source, const QString& target) {
    return ::link(QFile::encodeName(source).constData(), QFile::encodeName(target).constData()) ==
           0;
}

// flush hands Qt's buffered bytes to the system and fsync forces them to disk; both must succeed.
bool flushedToDisk(QFile& file) {
    return file.flush() && ::fsync(file.handle()) == 0;
}

PlacementResult copyInChunks(const QString& source, const QString& target,
                             const CopyProgress& progress) {
    QFile in(source), out(target);
    if (!in.open(QIODevice::ReadOnly))
        return failed(QStringLiteral("%1: cannot be read (%2)").arg(source, in.errorString()));
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
        return failed(QStringLiteral("%1: cannot be written (%2)").arg(target, out.errorString()));
    const qint64 total = in.size();
    for (qint64 done = 0; done < total;) {
        const QByteArray chunk = in.read(kChunk);
        // An empty chunk before the total is reached means the read failed or the file shrank, so
        // the read's error is the one reported.
        const bool written = !chunk.isEmpty() && out.write(chunk) == chunk.size();
        if (!written) {
            const QString why = chunk.isEmpty() ? in.errorString() : out.errorString();
            out.remove();
            return failed(QStringLiteral("%1: copy to %2 failed (%3)").arg(source, target, why));
        }
        done += chunk.size();
        // A progress callback that returns false cancels the copy; the partial target is removed
        // and the result is marked cancelled rather than failed.
        if (progress && !progress(done, total)) {
            out.remove();
            return {false, false, true, QStringLiteral("%1: copy cancelled").arg(source)};
        }
    }
    if (!flushedToDisk(out)) {
        out.remove();
        return failed(QStringLiteral("%1: cannot be written (%2)").arg(target, out.errorString()));
    }
    return {true, false, false, {}};
}

} // namespace

PlacementResult WriteNewFile(const QString& path, const QByteArray& bytes) {
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
        return failed(QStringLiteral("%1: cannot be written (%2)").arg(path, out.errorString()));
    // A short write or a failed sync removes the partial file, so no half-written file stays.
    if (out.write(bytes) != bytes.size() || !flushedToDisk(out)) {
        const QString why = out.errorString();
        out.remove();
        return failed(QStringLiteral("%1: cannot be written (%2)").arg(path, why));
    }
    return {true, false, false, {}};
}

PlacementResult MoveOver(const QString& from, const QString& to) {
    // On one file system rename replaces an existing target in a single step; errno's text gives
    // the cause of a refusal.
    if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
        return failed(QStringLiteral("%1: cannot be moved to %2 (%3)")
                          .arg(from, to, QString::fromLocal8Bit(std::strerror(errno))));
    return {true, false, false, {}};
}

PlacementResult PlaceFileCopy(const QString& source, const QString& target,
                              const CopyProgress& progress) {
    if (!QFileInfo(source).isFile()) return failed(QStringLiteral("%1: no such file").arg(source));
    if (QFileInfo::exists(target)) return failed(QStringLiteral("%1: already exists").arg(target));
    // A link shares the source's data without copying bytes, so progress is reported once as
    // complete (1 of 1). When linking fails, for example across file systems, the chunked copy
    // follows.
    if (hardLink(source, target)) {
        if (progress) progress(1, 1);
        return {true, true, false, {}};
    }
    return copyInChunks(source, target, progress);
}

} // namespace lumeport
