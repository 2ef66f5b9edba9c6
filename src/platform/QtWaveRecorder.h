#pragma once
// The wave-audio device on Qt Multimedia: the system's default microphone and loudspeaker, the
// recording held in memory in the template's format. Without a device nothing is recorded or
// heard, and nothing fails either.

#include "WaveFileFormat.h"
#include "WaveRecorder.h"

#include <QAudioFormat>
#include <QBuffer>
#include <QByteArray>
#include <memory>

class QAudioSink;
class QAudioSource;
class QIODevice;

namespace lumeport {

class QtWaveRecorder : public WaveRecorder {
public:
    QtWaveRecorder();
    ~QtWaveRecorder() override;

    void Close() override;
    void Open(const QString& templatePath) override;
    void Record() override;
    void Stop() override;
    void PlayFromStart() override;
    bool IsRecording() const override;
    QByteArray RecordingAsWave() const override;
    void PlayFile(const QString& path) override;
    bool IsPlaying() const override;
    double PlayedSeconds() const override;

    // What was recorded (for tests) and what has been handed to the loudspeaker.
    QByteArray recording() const { return recording_; }
    QAudioFormat format() const { return format_; }
    qint64 playedBytes() const;

private:
    void takeRecorded();
    void play(const QByteArray& samples, const WaveFormat& format);

    WaveFormat wave_;     // the template's format, as a wave file declares it
    QAudioFormat format_; // the same, as the sound library takes it
    QByteArray recording_;
    QBuffer playBuffer_;
    double playingSeconds_ = 0; // the length of what plays
    std::unique_ptr<QAudioSource> source_;
    std::unique_ptr<QAudioSink> sink_;
    QIODevice* microphone_ = nullptr; // the source's, while it records
};

} // namespace lumeport
