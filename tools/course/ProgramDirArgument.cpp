#include "ProgramDirArgument.h"

#include "ProgramDirLocation.h"
#include "ToolOutput.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace lumeport {

namespace {

// Whether the default ProgramDir belongs in front: only when the arguments fit the verb without
// one and the first is no existing folder (a course name, a media file or an output file never
// is one).
bool wantsTheDefault(const QStringList& positional, int fewestAfter, int mostAfter) {
    const qsizetype size = positional.size();
    if (size < fewestAfter || size > mostAfter) return false;
    return size == 0 || !QFileInfo(positional.first()).isDir();
}

} // namespace

bool ProgramDirArgument(QStringList& positional, int fewestAfter, int mostAfter) {
    if (!wantsTheDefault(positional, fewestAfter, mostAfter)) return true;
    const ProgramDirChoice choice =
        prepareProgramDir(QCoreApplication::applicationDirPath(), userDirsFromEnvironment());
    for (const QString& problem : choice.problems)
        PrintError(problem);
    if (choice.path.isEmpty()) return false;
    PrintError(QStringLiteral("using the ProgramDir %1").arg(choice.path));
    positional.prepend(choice.path);
    return true;
}

bool IsProgramDir(const QString& programDir) {
    if (QFileInfo(programDir).isDir()) return true;
    PrintError(programDir + QStringLiteral(": not a directory"));
    return false;
}

} // namespace lumeport
