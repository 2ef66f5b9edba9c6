#pragma once
// lumeport-course due [PROGRAMDIR] [--at TIME]: the sentences and words due for review, one JSON
// line each, the longest overdue first.

#include "StudyTypes.h"

#include <QByteArray>
#include <QStringList>

namespace lumeport {

// {"kind":"sentence","course":…,"lesson":…,"sentence":…,"due":…,"stability":…,
//  "difficulty":…,"reviews":…} and a newline; a word has "kind":"word" and "word":… in place of
// "sentence", with the course and lesson it was last met in. "due" is UTC, ISO 8601.
QByteArray DueJsonLine(const StudyCard& card);

// Runs the verb on its arguments (those after "due"); returns the exit code: 0 (also when
// nothing is due), 2 when the study record cannot be read or the arguments are wrong. TIME is
// ISO 8601 and defaults to now; without an offset it is local time.
int RunDue(const QStringList& arguments);

} // namespace lumeport
