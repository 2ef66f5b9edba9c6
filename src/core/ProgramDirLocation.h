#pragma once
// Where the program keeps everything it reads and writes. A program that runs from a folder of
// its own, which it may write and which holds SETTING/ (the build tree, a copy on a stick), uses
// that folder, as it always has. An installed program uses the learner's data folder,
// $XDG_DATA_HOME/lumeport (~/.local/share/lumeport), filled on the first start from the sample
// installed beside it and topped up with the sample's new files after an upgrade. A file the
// learner already has, changed or not, is never touched. QtCore only: the program and the course
// tool share it.

#include <QString>
#include <QStringList>

namespace lumeport {

// The two variables the learner's data folder comes from; empty when unset.
struct UserDirs {
    QString home;        // HOME
    QString xdgDataHome; // XDG_DATA_HOME
};

UserDirs userDirsFromEnvironment();

struct ProgramDirChoice {
    QString path;           // empty when there is none
    bool installed = false; // the learner's data folder, not the program's own
    int seeded = 0;         // sample files copied into it this time
    QStringList problems;   // why there is no ProgramDir, or the sample files not copied
};

// Decides which folder is the ProgramDir; creates and copies nothing.
ProgramDirChoice locateProgramDir(const QString& executableDir, const UserDirs& user);

// The read-only sample installed with the program: <executableDir>/../share/lumeport/ProgramDir.
QString installedSampleDir(const QString& executableDir);

// Copies every file below `sampleDir` that `programDir` lacks, making folders as needed. A path
// that exists already, whatever it holds, is left alone. A file gets its name only once it is
// whole, so a copy cut short (a crash, a kill, a full disk) is never taken for the learner's
// own, and the next start copies it again. The copies are the learner's to change, whatever the
// sample's permissions. Counts into `choice.seeded`; a file that fails adds a line to
// `choice.problems`, and the rest are still copied.
void seedProgramDir(const QString& sampleDir, ProgramDirChoice& choice);

// What the program and the course tool do at start: the ProgramDir located and, when it is the
// learner's data folder, made and seeded from the installed sample.
ProgramDirChoice prepareProgramDir(const QString& executableDir, const UserDirs& user);

} // namespace lumeport
