#include "SentenceTracker.h"

#include "Form1.h"
#include "MediaPlayer.h"
#include "SentenceDisplay.h"
#include "SentenceEndPolicy.h"
#include "TransportState.h"

#include <algorithm>
#include <cmath>

namespace lumeport {

SentenceTracker::SentenceTracker(Form1& form, MediaPlayer& lessonPlayer, SentenceDisplay& display)
    : form_(form)
    , player_(lessonPlayer)
    , display_(display) {
    connect(form.Timer1, &QTimer::timeout, this, &SentenceTracker::OnTimer1);
    connect(form.Timer2, &QTimer::timeout, this, &SentenceTracker::OnTimer2);
}

void SentenceTracker::AdvanceSentence() {
    FormState& s = form_.state;
    if (s.CurrentSentence < s.Sentences.SentenceCount()) {
        ++s.CurrentSentence;
        display_.SelectSentence();
    }
    display_.ShowCurrentSentence();
    display_.KeepCurrentSentenceInView();
    display_.UnderlineSentenceInFullText();
    form_.WordPicture->setVisible(false);
}

namespace {

bool handledByPolicy(SentenceEndPolicy* policy, Follow follow) {
    return policy && policy->SentenceEnded(follow) == AtSentenceEnd::Handled;
}

} // namespace

void SentenceTracker::SetPace(double speed) {
    constexpr int kTickMs = 10; // the trackers' period at the recording's pace
    const int interval = speed > 1 ? std::max(1, int(std::lround(kTickMs / speed))) : kTickMs;
    form_.Timer1->setInterval(interval);
    form_.Timer2->setInterval(interval);
}

void SentenceTracker::EndLesson() {
    form_.Timer2->stop();
    player_.Pause();
    SetButtonState(form_, ButtonState::LessonEnded);
}

void SentenceTracker::PauseAtSentenceEnd() {
    const FormState& s = form_.state;
    player_.Pause();
    form_.Timer1->stop();
    const bool last = s.CurrentSentence == s.Sentences.SentenceCount();
    SetButtonState(form_, last ? ButtonState::LastSentenceDone : ButtonState::Paused);
}

void SentenceTracker::StopTracking() {
    form_.Timer1->stop();
    form_.Timer2->stop();
}

// Practice hears of a sentence's end before the lesson's end, which is the last sentence's.
void SentenceTracker::ContinuousTick() {
    const FormState& s = form_.state;
    if (player_.Position() > s.SentenceEndSeconds && handledByPolicy(policy_, Follow::Lesson)) {
        UpdateProgressBar(form_, player_.Position());
        return;
    }
    if (player_.Position() - s.LessonStart > s.LessonLength) EndLesson();
    UpdateProgressBar(form_, player_.Position());
    if (player_.Position() > s.SentenceEndSeconds) AdvanceSentence();
}

void SentenceTracker::SentenceTick() {
    const FormState& s = form_.state;
    if (player_.Position() > s.SentenceEndSeconds && !handledByPolicy(policy_, Follow::Sentence))
        PauseAtSentenceEnd();
    UpdateProgressBar(form_, player_.Position());
}

void SentenceTracker::OnTimer1() {
    if (!form_.Timer2->isActive()) SentenceTick(); // otherwise Timer2's period runs it first
}

void SentenceTracker::OnTimer2() {
    if (form_.Timer1->isActive()) SentenceTick();
    ContinuousTick();
}

} // namespace lumeport
