#include "PracticeEngine.h"

#include "EventLog.h"
#include "FormState.h"
#include "MediaPlayer.h"
#include "SentenceTracker.h"

#include <QJsonObject>
#include <cmath>

namespace lumeport {

PracticeEngine::PracticeEngine(const FormState& state, MediaPlayer& lessonPlayer,
                               SentenceStarter& starter, SentenceTracker& tracker,
                               BlindListening& blind, EventLog& log)
    : state_(state)
    , player_(lessonPlayer)
    , starter_(starter)
    , tracker_(tracker)
    , blind_(blind)
    , log_(log) {
    gap_.setSingleShot(true);
    gap_.setTimerType(Qt::PreciseTimer);
    connect(&gap_, &QTimer::timeout, this, &PracticeEngine::GapOver);
}

// ---- Settings and keys

void PracticeEngine::SetSettings(const PracticeSettings& settings) {
    settings_ = settings;
    blind_.SetOn(settings.blind);
    applySpeed();
    announcePlay();
}

void PracticeEngine::ChangeSettings(const PracticeSettings& settings) {
    if (settings == settings_) return;
    SetSettings(settings);
    emit settingsChanged(settings_);
}

void PracticeEngine::change(const std::function<void(PracticeSettings&)>& edit) {
    PracticeSettings s = settings_;
    edit(s);
    ChangeSettings(s);
}

void PracticeEngine::Slower() {
    change([](PracticeSettings& s) { s.speed = SlowerSpeed(s.speed); });
}

void PracticeEngine::Faster() {
    change([](PracticeSettings& s) { s.speed = FasterSpeed(s.speed); });
}

void PracticeEngine::NormalSpeed() {
    change([](PracticeSettings& s) { s.speed = 1.0; });
}

void PracticeEngine::StepRepeatCount() {
    change([](PracticeSettings& s) { s.repeatCount = NextRepeatCount(s.repeatCount); });
}

void PracticeEngine::StepGapFactor() {
    change([](PracticeSettings& s) { s.gapFactor = NextGapFactor(s.gapFactor); });
}

void PracticeEngine::ToggleBlind() {
    change([](PracticeSettings& s) { s.blind = !s.blind; });
}

void PracticeEngine::RevealCurrent() {
    if (!blind_.Veiled(state_.CurrentSentence)) return;
    blind_.Reveal(state_.CurrentSentence);
    log_.Record("reveal");
}

// ---- Following the sentences

void PracticeEngine::LessonLoaded() {
    endGap();
    blind_.ForgetRevealed();
    followSentence(state_.CurrentSentence);
}

void PracticeEngine::SentenceStarted(int sentence, Follow) {
    if (replaying_) return;
    endGap();
    followSentence(sentence);
}

void PracticeEngine::LearnerTookOver() {
    endGap();
}

void PracticeEngine::followSentence(int sentence) {
    sentence_ = sentence;
    play_ = 1;
    done_ = false;
    applySpeed();
    announcePlay();
}

AtSentenceEnd PracticeEngine::SentenceEnded(Follow follow) {
    if (state_.CurrentSentence != sentence_) followSentence(state_.CurrentSentence);
    if (done_ || inGap()) return done_ ? AtSentenceEnd::AsUsual : AtSentenceEnd::Handled;
    const bool last = settings_.lastPlay(play_);
    if (last && blind_.Veiled(sentence_)) {
        blind_.Reveal(sentence_);
        log_.Record("reveal");
    }
    if (settings_.playsAsAlways()) {
        done_ = true;
        return AtSentenceEnd::AsUsual;
    }
    const double gap = settings_.gapAfter(sentenceLength());
    if (gap > 0) {
        startGap(gap, last ? AfterGap::MoveOn : AfterGap::Replay, follow);
        return AtSentenceEnd::Handled;
    }
    if (!last) {
        replay(follow);
        return AtSentenceEnd::Handled;
    }
    return moveOn(follow);
}

void PracticeEngine::replay(Follow follow) {
    ++play_;
    applySpeed();
    log_.Record("repeat", {{"play", play_},
                           {"of", settings_.repeatCount == PracticeSettings::UntilMovedOn
                                      ? QJsonValue()
                                      : QJsonValue(settings_.repeatCount)}});
    announcePlay();
    replaying_ = true;
    starter_.PlayCurrent(follow);
    replaying_ = false;
}

// After the last play: on through the lesson, or the usual pause, or the next sentence.
AtSentenceEnd PracticeEngine::moveOn(Follow follow) {
    done_ = true;
    if (follow == Follow::Sentence && settings_.autoAdvance && hasNextSentence()) {
        startNext();
        return AtSentenceEnd::Handled;
    }
    if (follow == Follow::Lesson && hasNextSentence()) {
        // The next sentence begins now, as the tracker moves on to it.
        play_ = 1;
        applySpeed();
    }
    return AtSentenceEnd::AsUsual;
}

void PracticeEngine::moveOnAfterGap(Follow follow) {
    done_ = true;
    if (follow == Follow::Lesson) {
        if (!hasNextSentence()) return tracker_.EndLesson();
        tracker_.AdvanceSentence();
        followSentence(state_.CurrentSentence);
        starter_.Resume(Follow::Lesson);
        return;
    }
    if (settings_.autoAdvance && hasNextSentence()) return startNext();
    tracker_.PauseAtSentenceEnd();
}

void PracticeEngine::startNext() {
    starter_.Start(state_.CurrentSentence + 1, Follow::Sentence,
                   {SentenceDisplay::Place::SentenceList, SentenceDisplay::Place::Translation,
                    SentenceDisplay::Place::FullText});
    // As the next-sentence button does: the dictation box is emptied for the new sentence.
    starter_.Refocus(Refocus::ClearingDictation);
}

// ---- The silence after a play

void PracticeEngine::startGap(double seconds, AfterGap then, Follow follow) {
    afterGap_ = then;
    gapFollow_ = follow;
    gapLength_ = seconds;
    player_.Pause();
    tracker_.StopTracking(); // nothing moves while the learner speaks
    gap_.start(static_cast<int>(std::lround(seconds * 1000)));
    log_.Record("gap", {{"seconds", std::round(seconds * 1000) / 1000}});
    emit gapStarted(seconds);
}

void PracticeEngine::GapOver() {
    if (!gap_.isActive() && gapLength_ == 0) return;
    endGap();
    if (afterGap_ == AfterGap::Replay)
        replay(gapFollow_);
    else
        moveOnAfterGap(gapFollow_);
}

void PracticeEngine::endGap() {
    const bool was = gap_.isActive() || gapLength_ > 0;
    gap_.stop();
    gapLength_ = 0;
    if (was) emit gapEnded();
}

// ---- Speed and the counter

void PracticeEngine::applySpeed() {
    const double speed = settings_.speedOfPlay(play_);
    if (std::abs(player_.Speed() - speed) < 1e-9) return;
    player_.SetSpeed(speed);
    tracker_.SetPace(speed);
    log_.Record("speed", {{"speed", speed}});
    emit speedChanged(speed);
}

void PracticeEngine::announcePlay() {
    emit playChanged(play_, settings_.repeatCount);
}

double PracticeEngine::sentenceLength() const {
    return state_.SentenceEndSeconds - state_.SentenceStartSeconds;
}

bool PracticeEngine::hasNextSentence() const {
    return state_.CurrentSentence < state_.Sentences.SentenceCount();
}

} // namespace lumeport
