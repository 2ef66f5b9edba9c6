/*
 * Drives one speaking round: Press steps from Idle to Recording and then through two plays, and a
 * precise 30 ms timer, running in every stage but Idle, enforces the recording limit and notices
 * the end of each play. The round's own calls into the starter, the voice recording and the player
 * run inside own(), which sets ownMove_ so the callbacks they cause (SentenceStarted,
 * LearnerTookOver, the voice button) are not taken for the learner's move; such a callback outside
 * own() ends the round. The original plays through the sentence starter, so practice may start it
 * again, and a restart near its end counts as its end.
 */
#include "SpeakingRound.h"

#include "Form1.h"
#include "MediaPlayer.h"
#include "VoiceRecording.h"
#include "WaveRecorder.h"

#include <cmath>

namespace lumeport {

namespace {

constexpr int kTickMilliseconds = 30;
// A sentence without times is given the time of a long one.
constexpr double kUnknownSentenceSeconds = 5;
// Practice plays a sentence again right at its end; a start that close to the end is that.
constexpr double kNearTheEndSeconds = 0.3;

} // namespace

SpeakingRound::SpeakingRound(Form1& form, VoiceRecording& voice, WaveRecorder& recorder,
                             MediaPlayer& lessonPlayer, SentenceStarter& starter)
    : form_(form)
    , voice_(voice)
    , recorder_(recorder)
    , player_(lessonPlayer)
    , starter_(starter)
    , originalFirst_([] { return false; }) {
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(kTickMilliseconds);
    connect(&timer_, &QTimer::timeout, this, &SpeakingRound::Tick);
    connect(&voice, &VoiceRecording::buttonPressed, this, [this] {
        // A press of a recording-bar button that the round did not make itself is the learner's
        // move.
        if (!ownMove_) End();
    });
}

void SpeakingRound::SetOriginalFirst(std::function<bool()> originalFirst) {
    originalFirst_ = std::move(originalFirst);
}

double SpeakingRound::RecordingLimit(double sentenceSeconds) {
    const bool known = std::isfinite(sentenceSeconds) && sentenceSeconds > 0;
    // Example: a 4 s sentence gives 1.5 × 4 + 1 = 7 s; an unknown or non-positive length gives 8.5
    // s.
    return 1.5 * (known ? sentenceSeconds : kUnknownSentenceSeconds) + 1;
}

void SpeakingRound::own(const std::function<void()>& move) {
    const bool outer = ownMove_;
    ownMove_ = true;
    move();
    // Restoring the outer value instead of false keeps a nested own() from clearing the flag
    // before the outermost move is done.
    ownMove_ = outer;
}

void SpeakingRound::setStage(RoundStage stage) {
    // Setting the same stage again neither restarts the timer nor emits stageChanged.
    if (stage_ == stage) return;
    stage_ = stage;
    if (stage == RoundStage::Idle) {
        // Clearing the sound keeps finish and Tick from acting on a sound that is no longer
        // playing.
        sound_ = RoundSound::None;
        timer_.stop();
    } else {
        timer_.start();
    }
    emit stageChanged(stage);
}

void SpeakingRound::Press() {
    switch (stage_) {
    case RoundStage::Idle:
        return startRecording();
    case RoundStage::Recording:
        return stopRecording();
    default:
        return finish(true);
    }
}

void SpeakingRound::End() {
    if (stage_ != RoundStage::Idle) finish(false);
}

// The lesson rests while the learner speaks, and practice's plans for the sentence are off.
void SpeakingRound::quietLesson() {
    own([this] {
        // The starter hears first that the learner took over, so practice drops its plans before
        // the timers stop and the player pauses.
        starter_.TellLearnerTookOver();
        form_.Timer2->stop();
        form_.Timer1->stop();
        player_.Pause();
    });
}

void SpeakingRound::startRecording() {
    const FormState& s = form_.state;
    // With no current sentence a press starts nothing.
    if (!s.Sentences.contains(s.CurrentSentence)) return;
    sentence_ = s.CurrentSentence;
    take_.clear();
    // Non-finite times give a NaN length, which RecordingLimit treats as unknown.
    limitSeconds_ = RecordingLimit(s.SentenceEndSeconds - s.SentenceStartSeconds);
    quietLesson();
    own([this] { voice_.StartRecording(); });
    clock_.start();
    setStage(RoundStage::Recording);
}

void SpeakingRound::stopRecording() {
    std::optional<TakeFile> take;
    own([&] { take = voice_.StopRecording(); });
    // If stopping yields no take, the round goes back to Idle with nothing to play.
    if (!take) return setStage(RoundStage::Idle);
    take_ = take->path;
    setStage(RoundStage::PlayingFirst);
    // The order is asked at each stop, so a settings change takes effect on the next round; until
    // SetOriginalFirst is called it is take first.
    play(originalFirst_() ? RoundSound::Original : RoundSound::Take);
}

void SpeakingRound::play(RoundSound sound) {
    sound_ = sound;
    if (sound == RoundSound::Take) return own([this] { voice_.PlayTake(take_); });
    // Resetting the last seen position to the start keeps an earlier play's position from looking
    // near the end.
    originalPosition_ = form_.state.SentenceStartSeconds;
    originalPlayedThrough_ = false;
    own([this] { starter_.PlayCurrent(Follow::Sentence); });
}

bool SpeakingRound::soundOver() const {
    if (sound_ == RoundSound::Take) return !recorder_.IsPlaying();
    // The original is over once practice started it again after its end, once the player stops, or
    // once the position passes the sentence's end.
    return originalPlayedThrough_ || !player_.IsPlaying() ||
           player_.Position() >= form_.state.SentenceEndSeconds;
}

// After the original, the lesson rests: practice may have begun it again.
void SpeakingRound::playNext() {
    if (sound_ == RoundSound::Original) quietLesson();
    // After the second play the round ends; after the first the other sound plays, e.g. take, then
    // original, then Idle.
    if (stage_ == RoundStage::PlayingSecond) return setStage(RoundStage::Idle);
    setStage(RoundStage::PlayingSecond);
    play(sound_ == RoundSound::Take ? RoundSound::Original : RoundSound::Take);
}

void SpeakingRound::Tick() {
    if (stage_ == RoundStage::Recording) {
        // The limit is in seconds and the clock in milliseconds: 7 s ends the recording at 7000
        // ms.
        if (clock_.elapsed() >= limitSeconds_ * 1000) stopRecording();
        return;
    }
    if (stage_ == RoundStage::Idle) return;
    // The position is kept for SentenceStarted's test of a restart near the end.
    if (sound_ == RoundSound::Original) originalPosition_ = player_.Position();
    if (soundOver()) playNext();
}

// Ended by the learner's own move, the round leaves the lesson player to that move; ended by
// its key, it stops what it plays.
void SpeakingRound::finish(bool stopOriginal) {
    // Stopping inside own() keeps the voice button signal from re-entering End.
    if (stage_ == RoundStage::Recording) own([this] { voice_.StopRecording(); });
    if (sound_ == RoundSound::Take) recorder_.Stop();
    // When the learner ended the round, the lesson player is left to the learner's move.
    if (sound_ == RoundSound::Original && stopOriginal) quietLesson();
    setStage(RoundStage::Idle);
}

void SpeakingRound::SentenceSelected() {
    // Selecting the same sentence again does not end the round.
    if (stage_ != RoundStage::Idle && form_.state.CurrentSentence != sentence_) End();
}

void SpeakingRound::SentenceStarted(int sentence, Follow) {
    if (ownMove_ || stage_ == RoundStage::Idle) return;
    // Example: the sentence ends at 10.0 s and the original was last seen at 9.8 s, at least 9.7,
    // so this start is practice's replay.
    const bool againAtItsEnd =
        sound_ == RoundSound::Original && sentence == sentence_ &&
        originalPosition_ >= form_.state.SentenceEndSeconds - kNearTheEndSeconds;
    if (againAtItsEnd) {
        originalPlayedThrough_ = true;
        return;
    }
    End();
}

void SpeakingRound::LearnerTookOver() {
    // A takeover the round caused itself, as in quietLesson, does not end it.
    if (!ownMove_) End();
}

} // namespace lumeport
