// Builds the real platform objects and the window, and runs the program.

#include "DocumentText.h"
#include "FontSubstitutes.h"
#include "Form1.h"
#include "MpvPlayer.h"
#include "Platform.h"
#include "Program.h"
#include "ProgramDirLocation.h"
#include "QtSoundPlayer.h"
#include "QtWaveRecorder.h"
#include "TerminationSignals.h"

#include <QApplication>

using namespace lumeport;

namespace {

// The ProgramDir by the portable and installed rules; what went wrong in making or seeding it
// goes to stderr and, in short, into a box, since a program started from the menu has no
// terminal. Empty when there is none: the program cannot run.
QString programDirOrSay(Notices& notices) {
    const ProgramDirChoice choice =
        prepareProgramDir(QCoreApplication::applicationDirPath(), userDirsFromEnvironment());
    if (choice.problems.isEmpty()) return choice.path;
    for (const QString& problem : choice.problems)
        qWarning("%s", qPrintable(problem));
    const QString intro = choice.path.isEmpty() ? QStringLiteral("无法准备学习文件夹：\n")
                                                : QStringLiteral("部分示例文件未能复制：\n");
    QString text = intro + choice.problems.first();
    if (choice.problems.size() > 1)
        text += QStringLiteral("\n……共 %1 项").arg(choice.problems.size());
    notices.Inform(QStringLiteral("Lumeport"), text);
    return choice.path;
}

} // namespace

int main(int argc, char* argv[]) {
    // The video is a native window; only the controls that may lie over it get one as well.
    QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
    QApplication app(argc, argv);
    // The desktop entry and icon the window belongs to, installed under this id.
    QGuiApplication::setDesktopFileName(QStringLiteral("net.lumeport.Lumeport"));
    InstallFontSubstitutes();

    QtDisplay display;
    MpvPlayer lessonPlayer(MpvSettings{.video = true, .vo = {}, .ao = {}, .mpvOptions = {}});
    MpvPlayer wordPlayer(MpvSettings{.video = false, .vo = {}, .ao = {}, .mpvOptions = {}});
    MessageBoxNotices notices;
    DesktopShell shell;
    QtSoundPlayer sounds;
    QtWaveRecorder recorder;
    DialogFileChooser files;
    Platform platform{display, lessonPlayer, wordPlayer, notices, shell, sounds, recorder, files};

    const QString programDir = programDirOrSay(notices);
    if (programDir.isEmpty()) return 1;
    Program program(platform, programDir);
    Form1& form = program.form();
    notices.setWindow(form.widget());
    files.setWindow(form.widget());
    form.setVideoSurface(lessonPlayer.createVideoSurface(form.WindowsMediaPlayer1->widget()));
    TerminationSignals closeOnSignal([&form] { form.Unload(); });
    program.Start();
    return app.exec();
}
