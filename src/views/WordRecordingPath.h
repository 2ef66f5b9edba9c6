#pragma once
// Where a word's own recording lies: Word/<first letter>/<headword>.wav below the ProgramDir.
// The headword comes from the dictionary file, so a headword that would lead anywhere else
// names no recording at all.

#include <QString>

namespace lumeport {

// The recording's path, or empty for a headword that could leave the ProgramDir (a path
// separator, "..", a NUL) or for no headword.
QString WordRecordingPath(const QString& programDir, const QString& headword);

} // namespace lumeport
