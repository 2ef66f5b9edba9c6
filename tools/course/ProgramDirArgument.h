#pragma once
// The ProgramDir a verb of the course tool works on, when the author may leave it out: the
// verbs whose first argument is a ProgramDir fall back to the one the installed program uses
// (the learner's data folder, seeded from the installed sample as the program would seed it).

#include <QStringList>

namespace lumeport {

// Makes `positional` (a verb's arguments after the verb, its options taken out) start with a
// ProgramDir when the author left it out. The verb takes `fewestAfter` to `mostAfter` arguments
// after the ProgramDir. The first argument names the ProgramDir when it is an existing folder
// or when the rest would be too many without it. Otherwise, when the arguments fit the verb
// without one, the default is put in front and named on stderr; arguments that fit neither way
// are left for the verb to refuse. False (with a message on stderr) when there is no default.
bool ProgramDirArgument(QStringList& positional, int fewestAfter, int mostAfter);

// True when `programDir` is a folder; otherwise says so on stderr, for the verb to refuse.
bool IsProgramDir(const QString& programDir);

} // namespace lumeport
