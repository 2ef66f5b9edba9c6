#pragma once
// The speaking round: one key (R) or one button records the learner saying the current
// sentence; the key again stops it, or it stops by itself once the learner has had one and a
// half times the sentence's length and a second more; then the take and the lesson's sentence
// play one after the other, in the order the practice settings choose. Any other move of the
// learner's (play, another sentence, a button of the recording bar, the key again during the
// plays) ends the round at once, and what it recorded is kept.
//
// A state machine over the recording steps (VoiceRecording), the recorder's playback and the
// lesson player, which plays the original through the one routine that starts a sentence, so it
// pauses at the sentence's end. Its timer handler, Tick, is an ordinary method tests call.

#include "SentencePlace.h"
#include "SentenceStarter.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>

namespace lumeport {

class Form1;
class MediaPlayer;
class VoiceRecording;
class WaveRecorder;

enum class RoundStage { Idle, Recording, PlayingFirst, PlayingSecond };
enum class RoundSound { None, Take, Original };

class SpeakingRound : public QObject, public SentencePlace, public SentenceStartListener {
    Q_OBJECT
public:
    SpeakingRound(Form1& form, VoiceRecording& voice, WaveRecorder& recorder,
                  MediaPlayer& lessonPlayer, SentenceStarter& starter);

    // Whether the original plays before the take; the take first until this is set.
    void SetOriginalFirst(std::function<bool()> originalFirst);

    // R or the button: starts a round, stops its recording, or ends it while it plays.
    void Press();
    // The learner moved: the round ends; a recording is stopped and kept, its take stops.
    void End();
    // Every 30 ms of a round: the recording's time limit, the end of each play.
    void Tick();

    RoundStage stage() const { return stage_; }
    // What the round plays now.
    RoundSound sound() const { return sound_; }
    // The take it plays, once recorded.
    const QString& take() const { return take_; }
    // How long the learner may speak a sentence of this length, in seconds.
    static double RecordingLimit(double sentenceSeconds);

    void SentenceSelected() override;
    void SentenceStarted(int sentence, Follow follow) override;
    void LearnerTookOver() override;

signals:
    void stageChanged(RoundStage stage);

private:
    void startRecording();
    void stopRecording();
    void play(RoundSound sound);
    void playNext();
    bool soundOver() const;
    void quietLesson();
    void finish(bool stopOriginal);
    void setStage(RoundStage stage);
    // Runs the round's own move: what the starter, the buttons and the practice engine tell of
    // it is not the learner's.
    void own(const std::function<void()>& move);

    Form1& form_;
    VoiceRecording& voice_;
    WaveRecorder& recorder_;
    MediaPlayer& player_;
    SentenceStarter& starter_;
    std::function<bool()> originalFirst_;
    RoundStage stage_ = RoundStage::Idle;
    RoundSound sound_ = RoundSound::None;
    int sentence_ = 0; // the sentence the round is on
    QString take_;
    double limitSeconds_ = 0;
    QElapsedTimer clock_; // since the recording started
    // The original's last position seen, and whether practice began it again after its end.
    double originalPosition_ = 0;
    bool originalPlayedThrough_ = false;
    bool ownMove_ = false;
    QTimer timer_;
};

} // namespace lumeport
