#pragma once
// A learner's media file placed in the ProgramDir without touching the original: a hard link
// where the file system allows, else a copy made in chunks, with progress, that can be
// cancelled. The target must not exist yet; a copy cut short leaves nothing behind.

#include <QString>
#include <QtGlobal>
#include <functional>

namespace lumeport {

// Told the bytes done of the total after each chunk; answers false to cancel.
using CopyProgress = std::function<bool(qint64 done, qint64 total)>;

struct PlacementResult {
    bool ok = false;
    bool linked = false;    // a hard link: no bytes were copied
    bool cancelled = false; // the progress answered false
    QString error;          // names the file and the cause, when not ok
};

PlacementResult PlaceFileCopy(const QString& source, const QString& target,
                              const CopyProgress& progress = {});

// Writes a file that must not exist yet, whole and flushed to the disk before it returns: the
// step before a rename makes it visible. A write cut short removes what it wrote.
PlacementResult WriteNewFile(const QString& path, const QByteArray& bytes);
// Moves a file over another in one step (the old one, if any, is replaced whole or not at all).
PlacementResult MoveOver(const QString& from, const QString& to);

} // namespace lumeport
