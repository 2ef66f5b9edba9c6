#include "SentenceStarter.h"

#include "Form1.h"
#include "MediaPlayer.h"
#include "TransportState.h"
#include "ViewFocus.h"

#include <cmath>

namespace lumeport {

SentenceStarter::SentenceStarter(Form1& form, MediaPlayer& lessonPlayer, SentenceDisplay& display)
    : form_(form)
    , player_(lessonPlayer)
    , display_(display) {}

void SentenceStarter::AddListener(SentenceStartListener& listener) {
    listeners_.push_back(&listener);
}

// Following the lesson switches the continuous tracker on; following one sentence switches the
// sentence tracker on and the continuous one off.
void SentenceStarter::setTrackers(Follow follow) {
    if (follow == Follow::Lesson) {
        form_.Timer2->start();
        return;
    }
    form_.Timer1->start();
    form_.Timer2->stop();
}

void SentenceStarter::Start(int i, Follow follow,
                            std::initializer_list<SentenceDisplay::Place> centre,
                            FullTextUnderline underline) {
    FormState& s = form_.state;
    if (!s.Sentences.contains(i)) return;
    s.CurrentSentence = i;
    display_.SelectSentence();
    display_.ShowCurrentSentence();
    setTrackers(follow);
    if (std::isfinite(s.SentenceStartSeconds)) player_.SetPosition(s.SentenceStartSeconds);
    player_.Play();
    SetButtonState(form_, ButtonState::Playing);
    UpdateProgressBar(form_, player_.Position());
    if (underline == FullTextUnderline::Redraw) display_.UnderlineSentenceInFullText();
    for (SentenceDisplay::Place place : centre)
        display_.Center(place);
    for (SentenceStartListener* listener : listeners_)
        listener->SentenceStarted(i, follow);
}

void SentenceStarter::PlayCurrent(Follow follow) {
    const FormState& s = form_.state;
    setTrackers(follow);
    if (std::isfinite(s.SentenceStartSeconds)) player_.SetPosition(s.SentenceStartSeconds);
    player_.Play();
    SetButtonState(form_, ButtonState::Playing);
    for (SentenceStartListener* listener : listeners_)
        listener->SentenceStarted(s.CurrentSentence, follow);
}

void SentenceStarter::Resume(Follow follow) {
    setTrackers(follow);
    player_.Play();
    SetButtonState(form_, ButtonState::Playing);
}

void SentenceStarter::Refocus(lumeport::Refocus how) {
    RefocusView(form_, display_.viewMode(), how);
}

void SentenceStarter::TellLearnerTookOver() {
    for (SentenceStartListener* listener : listeners_)
        listener->LearnerTookOver();
}

} // namespace lumeport
