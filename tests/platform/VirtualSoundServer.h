#pragma once
// A private PulseAudio server a test starts for itself: a 440 Hz tone as its only microphone, a
// sink that plays into nothing (its monitor hears what is played) as its loudspeaker. Where it
// cannot start, it says why, and the test skips.

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace lumeport::test {

class VirtualSoundServer {
public:
    VirtualSoundServer() {
        if (QStandardPaths::findExecutable("pulseaudio").isEmpty()) {
            why_ = "pulseaudio is not installed";
            return;
        }
        const QString socket = dir_.filePath("native");
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* var :
             {"HOME", "XDG_RUNTIME_DIR", "PULSE_RUNTIME_PATH", "PULSE_STATE_PATH"})
            env.insert(var, dir_.path());
        server_.setProcessEnvironment(env);
        server_.setProcessChannelMode(QProcess::MergedChannels);
        server_.start("pulseaudio",
                      {"-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
                       "--log-target=stderr", "-L",
                       "module-native-protocol-unix auth-anonymous=1 socket=" + socket, "-L",
                       "module-null-sink sink_name=speaker", "-L",
                       "module-sine-source source_name=tone frequency=440"});
        for (QDeadlineTimer deadline(10000); !deadline.hasExpired() && !QFile::exists(socket);)
            server_.waitForFinished(50);
        if (!QFile::exists(socket)) {
            why_ = "pulseaudio did not start: " + QString::fromLocal8Bit(server_.readAll());
            return;
        }
        address_ = "unix:" + socket;
    }
    ~VirtualSoundServer() {
        server_.terminate();
        server_.waitForFinished(5000);
    }
    bool running() const { return !address_.isEmpty(); }
    QString whyNot() const { return why_; }
    QString address() const { return address_; }

private:
    QTemporaryDir dir_;
    QProcess server_;
    QString address_;
    QString why_;
};

// Makes the sound library of this process use the server; call before Qt first asks for a
// device.
inline void UseSoundServer(const VirtualSoundServer& server) {
    if (server.running()) qputenv("PULSE_SERVER", server.address().toLocal8Bit());
}

} // namespace lumeport::test
