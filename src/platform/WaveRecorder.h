#pragma once
// The learner's voice: a wave-audio device that records from the microphone and plays sound
// back, the recording it holds or a take kept in a wave file. It holds one recording at a time;
// keeping it is the caller's business (RecordingAsWave).

#include <QByteArray>
#include <QString>

namespace lumeport {

class WaveRecorder {
public:
    virtual ~WaveRecorder() = default;
    // Lets go of whatever the device holds: a recording or playback is ended, the recording
    // discarded.
    virtual void Close() = 0;
    // Opens the device on a template wave file, whose format the next recording takes.
    virtual void Open(const QString& templatePath) = 0;
    // Records from the microphone until Stop, replacing the recording held.
    virtual void Record() = 0;
    // Ends recording or playback; the recording stays for PlayFromStart.
    virtual void Stop() = 0;
    // Plays the recording from its beginning, not waiting for it.
    virtual void PlayFromStart() = 0;
    virtual bool IsRecording() const = 0;

    // The recording held, as a whole wave file in the template's format; empty before any.
    virtual QByteArray RecordingAsWave() const = 0;
    // Plays a wave file from its beginning, not waiting for it; whatever played is cut off. A
    // file that cannot be read plays nothing.
    virtual void PlayFile(const QString& path) = 0;
    // Whether sound is playing: a recording or a file, until its last sample is heard.
    virtual bool IsPlaying() const = 0;
    // How far what plays (or last played) has got, in seconds of its sound.
    virtual double PlayedSeconds() const = 0;
};

} // namespace lumeport
