#pragma once
// The practice engine: hear each sentence several times, slower or faster, with a silence after
// each play to say it back, and move on by itself. A state machine over the lesson player and a
// timer: it follows every sentence start (SentenceStartListener), and the trackers ask it what a
// sentence's end brings (SentenceEndPolicy). At the settings' defaults it answers "as usual"
// every time, and playback is what it always was.
//
// Per sentence: play 1, the silence after it, play 2, ..., the last play, the silence after it;
// then on through the lesson (the play view), or a pause at the sentence's end (the views that
// pause there) unless auto-advance starts the next sentence. Any move of the learner's (play,
// pause, a jump, another sentence) ends a silence at once.

#include "BlindListening.h"
#include "PracticeSettings.h"
#include "SentenceEndPolicy.h"
#include "SentenceStarter.h"
#include "SentenceVeil.h"

#include <QObject>
#include <QTimer>
#include <functional>

namespace lumeport {

class EventLog;
class MediaPlayer;
class SentenceTracker;
struct FormState;

class PracticeEngine : public QObject,
                       public SentenceEndPolicy,
                       public SentenceStartListener,
                       public SentenceVeil {
    Q_OBJECT
public:
    PracticeEngine(const FormState& state, MediaPlayer& lessonPlayer, SentenceStarter& starter,
                   SentenceTracker& tracker, BlindListening& blind, EventLog& log);

    const PracticeSettings& settings() const { return settings_; }
    // Takes the settings (the start of a run).
    void SetSettings(const PracticeSettings& settings);
    // The learner changed the settings (the keys, the menu): taken, and told to be kept.
    void ChangeSettings(const PracticeSettings& settings);

    // The keys: F2, F3, F4, F5, F6, F10.
    void Slower();
    void Faster();
    void NormalSpeed();
    void StepRepeatCount();
    void StepGapFactor();
    void ToggleBlind();
    // A click on the subtitle bar or Enter: the current sentence's text shows.
    void RevealCurrent() override;
    bool Veiled(int sentence) const override { return blind_.Veiled(sentence); }

    // Which play of the current sentence this is, from 1.
    int play() const { return play_; }
    bool inGap() const { return gap_.isActive(); }
    double gapLength() const { return gapLength_; }
    // The silence is over: the next play, or on to what comes after the last.
    void GapOver();

    // A lesson was loaded; its first sentence plays.
    void LessonLoaded();

    AtSentenceEnd SentenceEnded(Follow follow) override;
    void SentenceStarted(int sentence, Follow follow) override;
    void LearnerTookOver() override;

signals:
    void playChanged(int play, int of); // `of` 0: until the learner moves on
    void speedChanged(double speed);
    void gapStarted(double seconds);
    void gapEnded();
    void settingsChanged(const PracticeSettings& settings);

private:
    // The settings as they are with one change made, applied as ChangeSettings does.
    void change(const std::function<void(PracticeSettings&)>& edit);
    enum class AfterGap { Replay, MoveOn };
    void followSentence(int sentence);
    void startGap(double seconds, AfterGap then, Follow follow);
    void endGap();
    void replay(Follow follow);
    AtSentenceEnd moveOn(Follow follow);
    void moveOnAfterGap(Follow follow);
    void startNext();
    void applySpeed();
    void announcePlay();

    double sentenceLength() const;
    bool hasNextSentence() const;

    const FormState& state_;
    MediaPlayer& player_;
    SentenceStarter& starter_;
    SentenceTracker& tracker_;
    BlindListening& blind_;
    EventLog& log_;
    PracticeSettings settings_;

    int sentence_ = 0; // the sentence the plays are counted for
    int play_ = 1;
    bool done_ = false; // its plays are over: its end goes as usual
    bool replaying_ = false;
    QTimer gap_;
    double gapLength_ = 0;
    AfterGap afterGap_ = AfterGap::Replay;
    Follow gapFollow_ = Follow::Lesson;
};

} // namespace lumeport
