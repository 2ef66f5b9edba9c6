#pragma once
// lumeport-course export-anki [PROGRAMDIR] OUT.apkg [--course NAME] [--all]
// A deck for the flashcard program: the notebook's words and the sentences graded in the study
// record, of the course named or of every course; with --all every sentence of those courses
// instead of the graded ones.

#include "AnkiPackage.h"

#include <QByteArray>
#include <QStringList>

namespace lumeport {

// {"sentences":…,"words":…,"clips":…,"file":…} and a newline.
QByteArray AnkiExportJsonLine(const AnkiExportResult& result, const QString& file);

// Runs the verb on its arguments (those after "export-anki"); returns the exit code: 0
// written, 2 when something cannot be read or written, the export was stopped, or the
// arguments are wrong.
int RunExportAnki(const QStringList& arguments);

} // namespace lumeport
