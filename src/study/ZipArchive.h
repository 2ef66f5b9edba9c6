#pragma once
// A zip file made of files on disk (through libzip): the envelope of an exported deck.

#include <QString>
#include <vector>

namespace lumeport {

struct ZipEntry {
    QString name; // inside the archive
    QString file; // on disk
    // Sound is compressed already; deflating it again costs time and saves nothing.
    bool deflate = true;
};

// Writes a new archive at `path`, which must not exist yet. Empty when written, else why not;
// a failed write leaves no file at `path`.
QString WriteZipArchive(const QString& path, const std::vector<ZipEntry>& entries);

} // namespace lumeport
