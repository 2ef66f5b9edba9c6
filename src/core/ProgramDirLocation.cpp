#include "ProgramDirLocation.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>

namespace lumeport {

namespace {

constexpr qint64 kChunk = 1 << 20;

// A value the XDG rules accept: a relative path in a variable is ignored as unset.
QString absoluteOrEmpty(const QString& path) {
    return QDir::isAbsolutePath(path) ? QDir::cleanPath(path) : QString();
}

bool isPortable(const QString& executableDir) {
    const QFileInfo dir(executableDir);
    return dir.isDir() && dir.isWritable() && QFileInfo(executableDir + "/SETTING").isDir();
}

QString userDataDir(const UserDirs& user) {
    const QString xdg = absoluteOrEmpty(user.xdgDataHome);
    if (!xdg.isEmpty()) return xdg;
    const QString home = absoluteOrEmpty(user.home);
    return home.isEmpty() ? QString() : home + "/.local/share";
}

// Anything at the path, a dangling link included, is the learner's.
bool occupied(const QString& path) {
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// The file written under a name of its own and renamed to `to` only once it is whole.
// QSaveFile gives the copy fresh permissions, not the read-only sample's. Empty on success.
QString copyWhole(const QString& from, const QString& to) {
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly)) return in.errorString();
    QSaveFile out(to);
    if (!out.open(QIODevice::WriteOnly)) return out.errorString();
    while (!in.atEnd()) {
        const QByteArray chunk = in.read(kChunk);
        if (chunk.isEmpty()) {
            out.cancelWriting();
            return in.errorString();
        }
        if (out.write(chunk) != chunk.size()) {
            out.cancelWriting();
            return out.errorString();
        }
    }
    return out.commit() ? QString() : out.errorString();
}

// One sample file into the ProgramDir unless the learner has the path. True when the path is
// the learner's now, copied or theirs already.
bool seedFile(const QString& relative, const QString& from, const QString& programDir,
              ProgramDirChoice& choice) {
    const QString to = programDir + '/' + relative;
    if (occupied(to)) return true;
    QString error;
    if (!QDir().mkpath(QFileInfo(to).path()))
        error = QStringLiteral("cannot make its folder");
    else
        error = copyWhole(from, to);
    if (error.isEmpty()) {
        ++choice.seeded;
        return true;
    }
    choice.problems << QStringLiteral("%1: not copied from the sample (%2)").arg(to, error);
    return false;
}

// The sample files offered to this ProgramDir before, one relative path a line: a file the
// learner deleted since is theirs to have deleted, and is not brought back.
QString seededListPath(const QString& programDir) {
    return programDir + QStringLiteral("/SETTING/seeded-files.txt");
}

QSet<QString> readSeededList(const QString& programDir) {
    QFile file(seededListPath(programDir));
    QSet<QString> seeded;
    if (!file.open(QIODevice::ReadOnly)) return seeded;
    for (const QByteArray& line : file.readAll().split('\n'))
        if (!line.isEmpty()) seeded.insert(QString::fromUtf8(line));
    return seeded;
}

void writeSeededList(const QString& programDir, const QSet<QString>& seeded,
                     ProgramDirChoice& choice) {
    QStringList lines(seeded.begin(), seeded.end());
    lines.sort();
    QSaveFile file(seededListPath(programDir));
    if (!QDir().mkpath(QFileInfo(file.fileName()).path()) || !file.open(QIODevice::WriteOnly) ||
        file.write((lines.join('\n') + '\n').toUtf8()) < 0 || !file.commit())
        choice.problems << QStringLiteral("%1: cannot be written (%2)")
                               .arg(file.fileName(), file.errorString());
}

} // namespace

UserDirs userDirsFromEnvironment() {
    return {qEnvironmentVariable("HOME"), qEnvironmentVariable("XDG_DATA_HOME")};
}

QString installedSampleDir(const QString& executableDir) {
    return QDir::cleanPath(executableDir + "/../share/lumeport/ProgramDir");
}

ProgramDirChoice locateProgramDir(const QString& executableDir, const UserDirs& user) {
    ProgramDirChoice choice;
    if (isPortable(executableDir)) {
        choice.path = QDir::cleanPath(executableDir);
        return choice;
    }
    const QString dataDir = userDataDir(user);
    if (dataDir.isEmpty()) {
        choice.problems << QStringLiteral(
            "no folder for the learner's files: neither HOME nor XDG_DATA_HOME names one");
        return choice;
    }
    choice.path = dataDir + "/lumeport";
    choice.installed = true;
    return choice;
}

void seedProgramDir(const QString& sampleDir, ProgramDirChoice& choice) {
    if (!QFileInfo(sampleDir).isDir()) {
        choice.problems << QStringLiteral("%1: the sample course is missing, so nothing was "
                                          "copied; the program is not installed whole")
                               .arg(sampleDir);
        return;
    }
    const QDir sample(sampleDir);
    QSet<QString> offered = readSeededList(choice.path);
    const qsizetype before = offered.size();
    QDirIterator files(sampleDir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString from = files.next();
        const QString relative = sample.relativeFilePath(from);
        if (offered.contains(relative)) continue;
        if (seedFile(relative, from, choice.path, choice)) offered.insert(relative);
    }
    if (offered.size() != before) writeSeededList(choice.path, offered, choice);
}

ProgramDirChoice prepareProgramDir(const QString& executableDir, const UserDirs& user) {
    ProgramDirChoice choice = locateProgramDir(executableDir, user);
    if (!choice.installed) return choice;
    if (!QDir().mkpath(choice.path)) {
        choice.problems << choice.path + QStringLiteral(": the folder cannot be made");
        choice.path.clear();
        return choice;
    }
    seedProgramDir(installedSampleDir(executableDir), choice);
    return choice;
}

} // namespace lumeport
