// The wave recorder on a real sound server the test starts for itself: a tone fed in as the
// microphone is recorded, and what is played back reaches the loudspeaker as sound, not
// silence. Where no sound server can be started the test says so and is skipped.

#include "QtWaveRecorder.h"

#include "VirtualSoundServer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QtEndian>
#include <cmath>
#include <gtest/gtest.h>

using namespace lumeport;
using lumeport::test::UseSoundServer;
using lumeport::test::VirtualSoundServer;

namespace {

QCoreApplication& application() {
    static int argc = 1;
    static char name[] = "test_platform_audio";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

void runEventsFor(int milliseconds) {
    for (QDeadlineTimer deadline(milliseconds); !deadline.hasExpired();)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// Root mean square of 16-bit samples, 0 for silence, 1 for full scale.
double Loudness(const QByteArray& samples) {
    const qsizetype count = samples.size() / 2;
    if (count == 0) return 0;
    double sum = 0;
    for (qsizetype k = 0; k < count; ++k) {
        const double v = qFromLittleEndian<qint16>(samples.constData() + 2 * k) / 32768.0;
        sum += v * v;
    }
    return std::sqrt(sum / double(count));
}

class QtWaveRecorderTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        server_ = new VirtualSoundServer;
        UseSoundServer(*server_);
        application();
    }
    static void TearDownTestSuite() {
        delete server_;
        server_ = nullptr;
    }
    void SetUp() override {
        if (!server_->running())
            GTEST_SKIP() << "no virtual audio device: " << server_->whyNot().toStdString();
    }
    // Starts hearing what the loudspeaker plays, 16 kHz mono, until `monitor` ends.
    void listen(QProcess& monitor) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("PULSE_SERVER", server_->address());
        monitor.setProcessEnvironment(env);
        monitor.start("parec", {"--device=speaker.monitor", "--raw", "--format=s16le",
                                "--channels=1", "--rate=16000", "--latency-msec=20"});
        monitor.waitForStarted();
    }

    static VirtualSoundServer* server_;
};

VirtualSoundServer* QtWaveRecorderTest::server_ = nullptr;

TEST_F(QtWaveRecorderTest, ATonesRecordingPlaysBackAsSound) {
    QtWaveRecorder recorder;
    recorder.Open(QStringLiteral(LUMEPORT_DATA_DIR "/Recorder.wav"));
    recorder.Record();
    runEventsFor(1200);
    EXPECT_TRUE(recorder.IsRecording());
    recorder.Stop();
    EXPECT_FALSE(recorder.IsRecording());
    const QByteArray recorded = recorder.recording();
    EXPECT_GT(recorded.size(), 16000 * 2 / 2) << "less than half a second was recorded";
    EXPECT_GT(Loudness(recorded), 0.05) << "the tone was recorded as silence";

    QProcess monitor;
    listen(monitor);
    // The monitor is ready once it hears something (silence, first). A server just started
    // may take a while to get going on a busy machine: the waits are generous.
    for (QDeadlineTimer ready(10000); !ready.hasExpired() && monitor.bytesAvailable() == 0;)
        monitor.waitForReadyRead(100);
    recorder.PlayFromStart();
    for (QDeadlineTimer played(15000);
         !played.hasExpired() && recorder.playedBytes() < recorded.size();)
        runEventsFor(50);
    runEventsFor(500); // the last of it reaches the monitor
    monitor.terminate();
    monitor.waitForFinished(3000);
    const QByteArray heard = monitor.readAllStandardOutput();
    EXPECT_EQ(recorder.playedBytes(), recorded.size());
    EXPECT_GT(Loudness(heard), 0.02)
        << "the loudspeaker played silence (" << heard.size() << " bytes heard)";
}

TEST_F(QtWaveRecorderTest, ClosingMidRecordingOrPlaybackLetsGoCleanly) {
    QtWaveRecorder recorder;
    recorder.Open(QStringLiteral(LUMEPORT_DATA_DIR "/Recorder.wav"));
    recorder.Record();
    runEventsFor(300);
    recorder.PlayFromStart(); // while recording
    runEventsFor(200);
    recorder.Close();
    EXPECT_FALSE(recorder.IsRecording());
    EXPECT_TRUE(recorder.recording().isEmpty());
    recorder.PlayFromStart(); // nothing held: plays nothing, fails nothing
    runEventsFor(100);
}

} // namespace
