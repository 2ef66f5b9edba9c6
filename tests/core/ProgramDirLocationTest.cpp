// Which folder the program uses, and how the installed sample reaches the learner's data folder:
// first start, upgrade, read-only sample, a copy killed halfway.

#include "ProgramDirLocation.h"

#include "support/PermissionOverrides.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace lumeport;

namespace {

// Parent folders are made first. The file is truncated, so a second write fully replaces the
// earlier content.
void write(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(bytes);
}

// A missing file reads as "<missing>", so comparing it against a real copy fails visibly instead
// of matching an empty file.
QByteArray read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Files only, hidden ones included, as sorted paths relative to dir. This lets whole trees be
// compared as lists.
QStringList filesBelow(const QString& dir) {
    QStringList found;
    for (QDirIterator it(dir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
         it.hasNext();)
        found << QDir(dir).relativeFilePath(it.next());
    found.sort();
    return found;
}

// An installed layout in a temporary folder: <root>/bin, <root>/share/lumeport/ProgramDir with a
// small sample, and a home folder of its own.
class InstalledLayout : public ::testing::Test {
protected:
    // The sample has four files, one of them 3 MiB.
    void SetUp() override {
        ASSERT_TRUE(QDir().mkpath(bin()));
        write(sample() + "/SETTING/BookList/Wandervale.dat", "1,Meeting\r\n");
        write(sample() + "/Book/Wandervale/1.dat", "sample script 1");
        write(sample() + "/Sound/Wandervale/1.wmv", QByteArray(3 << 20, 'v'));
        write(sample() + "/lib.dll", "dictionary");
    }
    QString bin() const { return root_.filePath("usr/bin"); }
    QString sample() const { return root_.filePath("usr/share/lumeport/ProgramDir"); }
    QString home() const { return root_.filePath("home/learner"); }
    QString learnerDir() const { return home() + "/.local/share/lumeport"; }
    // No XDG data folder is given, so the learner folder is derived from home() alone, as
    // learnerDir() spells out.
    UserDirs learner() const { return {home(), {}}; }

    QTemporaryDir root_;
};

// Each case names an executable folder and the user folders, and gives the expected ProgramDir. An
// empty path means none could be chosen.
TEST(ProgramDirLocation, ChoosesTheFolderByTheRules) {
    QTemporaryDir tmp;
    const QString portable = tmp.filePath("portable"), installed = tmp.filePath("bin");
    // Only the portable folder has SETTING/. The installed one is a bare bin folder.
    ASSERT_TRUE(QDir().mkpath(portable + "/SETTING") && QDir().mkpath(installed));
    const QString home = tmp.filePath("home"), data = tmp.filePath("data");
    const struct {
        const char* what;
        QString executableDir;
        UserDirs user;
        QString expected; // empty: no ProgramDir
    } cases[] = {
        {"portable: its own folder with SETTING/", portable, {home, data}, portable},
        {"installed, the XDG data folder", installed, {home, data}, data + "/lumeport"},
        {"installed, no XDG_DATA_HOME", installed, {home, {}}, home + "/.local/share/lumeport"},
        {"installed, a relative XDG_DATA_HOME is ignored",
         installed,
         {home, "rel/data"},
         home + "/.local/share/lumeport"},
        {"installed, XDG_DATA_HOME without HOME", installed, {{}, data}, data + "/lumeport"},
        {"installed, no HOME and no XDG_DATA_HOME", installed, {}, {}},
        {"installed, a relative HOME alone", installed, {"learner", {}}, {}},
    };
    for (const auto& c : cases) {
        const ProgramDirChoice choice = locateProgramDir(c.executableDir, c.user);
        EXPECT_EQ(choice.path, c.expected) << c.what;
        // A choice counts as installed only when a path was found outside the portable folder.
        // Problems are reported exactly when no path was found.
        EXPECT_EQ(choice.installed, !c.expected.isEmpty() && c.executableDir == installed)
            << c.what;
        EXPECT_EQ(choice.problems.isEmpty(), !c.expected.isEmpty()) << c.what;
        // Locating never creates the home or data folders.
        EXPECT_FALSE(QFileInfo::exists(home) || QFileInfo::exists(data)) << c.what;
    }
}

TEST(ProgramDirLocation, AFolderTheProgramMayNotWriteIsNoPortableProgramDir) {
    QTemporaryDir tmp;
    const QString bin = tmp.filePath("bin");
    ASSERT_TRUE(QDir().mkpath(bin + "/SETTING"));
    // The folder has SETTING/ but cannot be written, so it is not taken as portable and the
    // home-derived folder is used.
    ASSERT_TRUE(QFile::setPermissions(bin, QFile::ReadOwner | QFile::ExeOwner));
    AsAnOrdinaryUser learner(tmp.path());
    const ProgramDirChoice choice = locateProgramDir(bin, {tmp.filePath("home"), {}});
    EXPECT_TRUE(choice.installed);
    EXPECT_EQ(choice.path, tmp.filePath("home/.local/share/lumeport"));
    // Write permission is given back so the temporary folder can be removed afterwards.
    QFile::setPermissions(bin, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST_F(InstalledLayout, TheFirstStartCopiesTheWholeSample) {
    const ProgramDirChoice choice = prepareProgramDir(bin(), learner());
    EXPECT_TRUE(choice.installed);
    EXPECT_EQ(choice.path, learnerDir());
    EXPECT_EQ(choice.problems, QStringList());
    // Seeded counts the four sample files copied. seeded-files.txt is added beside them.
    EXPECT_EQ(choice.seeded, 4);
    // Beside the sample's files, the list of those offered, so none is offered twice.
    QStringList expected = filesBelow(sample()) << "SETTING/seeded-files.txt";
    expected.sort();
    EXPECT_EQ(filesBelow(learnerDir()), expected);
    for (const QString& f : filesBelow(sample()))
        EXPECT_EQ(read(learnerDir() + '/' + f), read(sample() + '/' + f)) << f.toStdString();
}

TEST_F(InstalledLayout, AnUpgradeAddsNewSampleFilesAndKeepsTheLearnersOwn) {
    ASSERT_EQ(prepareProgramDir(bin(), learner()).seeded, 4);
    // The learner's note in a lesson script, their study record, a course they took out.
    write(learnerDir() + "/Book/Wandervale/1.dat", "script with the learner's note");
    write(learnerDir() + "/SETTING/study.db", "study record");
    ASSERT_TRUE(QFile::remove(learnerDir() + "/lib.dll"));
    // A dangling link replaces lib.dll and must survive the upgrade untouched.
    ASSERT_TRUE(QFile::link("/nonexistent", learnerDir() + "/lib.dll"));
    // A sample file the learner deleted: theirs to have deleted.
    ASSERT_TRUE(QFile::remove(learnerDir() + "/Sound/Wandervale/1.wmv"));
    // The new version's sample: that script changed, a lesson added.
    write(sample() + "/Book/Wandervale/1.dat", "sample script 1, corrected");
    write(sample() + "/Book/Wandervale/2.dat", "sample script 2");

    const ProgramDirChoice upgraded = prepareProgramDir(bin(), learner());
    EXPECT_EQ(upgraded.problems, QStringList());
    // Only the new 2.dat is copied. Files the learner changed, removed or replaced stay as they
    // are, because every file already offered is on the seeded list. A third run then copies
    // nothing.
    EXPECT_EQ(upgraded.seeded, 1);
    EXPECT_EQ(read(learnerDir() + "/Book/Wandervale/2.dat"), "sample script 2");
    EXPECT_EQ(read(learnerDir() + "/Book/Wandervale/1.dat"), "script with the learner's note");
    EXPECT_EQ(read(learnerDir() + "/SETTING/study.db"), "study record");
    EXPECT_TRUE(QFileInfo(learnerDir() + "/lib.dll").isSymLink());
    EXPECT_FALSE(QFileInfo::exists(learnerDir() + "/Sound/Wandervale/1.wmv"));
    EXPECT_EQ(prepareProgramDir(bin(), learner()).seeded, 0);
}

TEST_F(InstalledLayout, CopiesOfAReadOnlySampleAreTheLearnersToChange) {
    for (const QString& f : filesBelow(sample()))
        ASSERT_TRUE(QFile::setPermissions(sample() + '/' + f, QFile::ReadOwner | QFile::ReadOther));
    ASSERT_TRUE(QFile::setPermissions(sample() + "/Book", QFile::ReadOwner | QFile::ExeOwner));
    const ProgramDirChoice choice = prepareProgramDir(bin(), learner());
    EXPECT_EQ(choice.seeded, 4);
    for (const QString& f : filesBelow(learnerDir()))
        EXPECT_TRUE(QFileInfo(learnerDir() + '/' + f).permission(QFile::WriteOwner))
            << f.toStdString();
    EXPECT_TRUE(QFileInfo(learnerDir() + "/Book").permission(QFile::WriteOwner));
    // Write permission on Book is given back so the temporary folder can be cleaned up.
    QFile::setPermissions(sample() + "/Book",
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST_F(InstalledLayout, APortableProgramDirIsNeverSeeded) {
    ASSERT_TRUE(QDir().mkpath(bin() + "/SETTING"));
    const ProgramDirChoice choice = prepareProgramDir(bin(), learner());
    EXPECT_FALSE(choice.installed);
    EXPECT_EQ(choice.seeded, 0);
    // A portable folder is left empty and no home folder is made.
    EXPECT_EQ(filesBelow(bin()), QStringList());
    EXPECT_FALSE(QFileInfo::exists(home()));
}

TEST_F(InstalledLayout, AMissingSampleIsReportedNotPassedOverInSilence) {
    ASSERT_TRUE(QDir(sample()).removeRecursively());
    const ProgramDirChoice choice = prepareProgramDir(bin(), learner());
    EXPECT_EQ(choice.path, learnerDir()); // the learner's folder is theirs all the same
    ASSERT_EQ(choice.problems.size(), 1);
    // The single problem names the missing sample folder.
    EXPECT_TRUE(choice.problems[0].contains(sample())) << choice.problems[0].toStdString();
}

TEST_F(InstalledLayout, WhatCannotBeMadeIsReportedAndTheRestIsCopied) {
    // A file blocks the Sound folder. The other three files are still copied, and one problem
    // names the file that could not be placed.
    write(learnerDir() + "/Sound", "a file where the sample has a folder");
    const ProgramDirChoice partly = prepareProgramDir(bin(), learner());
    EXPECT_EQ(partly.seeded, 3);
    ASSERT_EQ(partly.problems.size(), 1);
    EXPECT_TRUE(partly.problems[0].contains("Sound/Wandervale/1.wmv"))
        << partly.problems[0].toStdString();

    write(root_.filePath("data"), "a file where the data folder should be");
    // Here the data folder path is itself a file, so no ProgramDir is chosen at all.
    const ProgramDirChoice none = prepareProgramDir(bin(), {home(), root_.filePath("data")});
    EXPECT_TRUE(none.path.isEmpty());
    EXPECT_EQ(none.problems.size(), 1);
}

// The first start killed in the middle of copying a large file: every file that has its name is
// whole, and the next start completes the copy.
TEST_F(InstalledLayout, AFirstStartKilledHalfwayLeavesNoHalfFile) {
    // A 16 MiB file makes the copy last long enough to be killed in the middle.
    write(sample() + "/Sound/Wandervale/2.wmv", QByteArray(16 << 20, 'w'));
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        prepareProgramDir(bin(), learner());
        // _exit ends the child without running the test framework's or Qt's exit work in the
        // copied process.
        _exit(0);
    }
    int status = 0;
    bool running = true;
    // The loop polls every 200 µs, up to 50000 times, until the learner folder appears or the
    // child exits. It then waits 20 ms more so the kill lands during copying.
    for (int i = 0; i < 50000 && running && !QFileInfo::exists(learnerDir()); ++i) {
        running = waitpid(child, &status, WNOHANG) == 0;
        usleep(200);
    }
    if (running) {
        usleep(20000);
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
    }

    // Each file that exists under its final name must match the sample. seeded-files.txt has no
    // sample counterpart, so it is skipped.
    for (const QString& f : filesBelow(learnerDir()))
        if (f != "SETTING/seeded-files.txt") {
            EXPECT_EQ(read(learnerDir() + '/' + f), read(sample() + '/' + f)) << f.toStdString();
        }
    // The next start completes the copy with no problems, including the whole 16 MiB file.
    const ProgramDirChoice again = prepareProgramDir(bin(), learner());
    EXPECT_EQ(again.problems, QStringList());
    // Beside the sample's files, the list of those offered, so none is offered twice.
    QStringList expected = filesBelow(sample()) << "SETTING/seeded-files.txt";
    expected.sort();
    EXPECT_EQ(filesBelow(learnerDir()), expected);
    EXPECT_EQ(read(learnerDir() + "/Sound/Wandervale/2.wmv").size(), 16 << 20);
}

} // namespace
