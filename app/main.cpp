// Builds the real platform objects and the window, and runs the program.

#include "DocumentText.h"
#include "FontSubstitutes.h"
#include "Form1.h"
#include "MpvPlayer.h"
#include "Platform.h"
#include "Program.h"
#include "QtSoundPlayer.h"
#include "QtWaveRecorder.h"
#include "TerminationSignals.h"

#include <QApplication>

using namespace lumeport;

int main(int argc, char* argv[]) {
    // The video is a native window; only the controls that may lie over it get one as well.
    QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
    QApplication app(argc, argv);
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

    Program program(platform, QCoreApplication::applicationDirPath());
    Form1& form = program.form();
    notices.setWindow(form.widget());
    files.setWindow(form.widget());
    form.setVideoSurface(lessonPlayer.createVideoSurface(form.WindowsMediaPlayer1->widget()));
    TerminationSignals closeOnSignal([&form] { form.Unload(); });
    program.Start();
    return app.exec();
}
