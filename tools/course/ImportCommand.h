#pragma once
// lumeport-course import [PROGRAMDIR] COURSE MEDIA SUBTITLE [SUBTITLE] [--title TEXT]

#include "LessonImport.h"

#include <QByteArray>
#include <QStringList>

namespace lumeport {

// {"course":…,"lesson":…,"sentences":…,"script":…,"media":…,"warnings":[…]} and a newline.
QByteArray ImportJsonLine(const ImportOutcome& outcome);

// Runs the verb on its arguments (those after "import"); returns the exit code: 0 imported,
// 1 the subtitles hold no usable cue, 2 a file cannot be read or written, or bad arguments.
int RunImport(const QStringList& arguments);

} // namespace lumeport
