#pragma once
// The learner's own voice on the sentence card: "录音" records until "停止", "播放" plays the
// newest take of the current sentence from its beginning, "原音" plays the lesson's sentence
// again to compare. Every recording is kept as a take of the sentence it was started on
// (SpokenTakes); the speaking round records and plays through the same steps, so the buttons
// always show what the device does. A device that fails changes nothing the learner sees: the
// buttons behave the same, and a recording that holds nothing is no take.

#include "SentencePlace.h"
#include "SpokenTakes.h"

#include <QObject>

namespace lumeport {

class Form1;
class MediaPlayer;
class Transport;
class WaveRecorder;

inline const QString RecordCaption = QStringLiteral("录音");
inline const QString StopCaption = QStringLiteral("停止");

class VoiceRecording : public QObject, public SentencePlace {
    Q_OBJECT
public:
    VoiceRecording(Form1& form, WaveRecorder& recorder, MediaPlayer& lessonPlayer,
                   Transport& transport, const SpokenTakes& takes);

    // Start-up, and the start of every recording: the device closed, then opened on
    // Recorder.wav, whose format the recording takes.
    void PrepareDevice();
    void ClickRecord(); // RecordCommand: record, or stop recording
    void ClickPlay();   // UserVoiceCommand
    bool recording() const;

    // Records the current sentence's next take.
    void StartRecording();
    // Ends the recording and keeps it as the newest take of the sentence it was started on.
    std::optional<TakeFile> StopRecording();
    // Plays a take from its beginning.
    void PlayTake(const QString& path);
    // The take last played, whether or not it still plays.
    const QString& playedTake() const { return playedTake_; }

    // The current sentence as the place of its takes.
    TakePlace currentPlace() const;
    const SpokenTakes& takes() const { return takes_; }

    // "播放" is there for a sentence that has a take.
    void ShowSentence() override;

signals:
    // A click on "录音"/"停止" or "播放", before the button acts.
    void buttonPressed();
    void takeSaved(const TakePlace& place, const TakeFile& take);
    // The file and why, for the learner.
    void takeNotSaved(const QString& error);
    // The recorder gave no sound at all (no microphone, or one the system would not open).
    void nothingRecorded();
    void takePlaying(const QString& path);

private:
    void stopByButton();

    Form1& form_;
    WaveRecorder& recorder_;
    MediaPlayer& player_;
    Transport& transport_;
    const SpokenTakes& takes_;
    TakePlace recorded_; // the sentence the running recording is a take of
    QString playedTake_;
};

} // namespace lumeport
