#include "SentenceDisplay.h"

#include "EventLog.h"
#include "Form1.h"
#include "SentenceTable.h"

#include <limits>

namespace lumeport {

namespace {

double seconds(const QString& text) {
    return SecondsFromTimeText(text).value_or(std::numeric_limits<double>::quiet_NaN());
}

// The times and the note as the sentence table reads the record: a field the record lacks is
// empty. Nothing is kept from the sentence before, whose end would pass at once and whose note
// would be saved into this sentence's record when the note box is left.
void takeTimesAndNote(FormState& s, const SentenceEntry& sentence) {
    s.SentenceStart = sentence.StartTime;
    s.SentenceEnd = sentence.EndTime;
    s.SentenceNote = sentence.NoteText;
    s.SentenceStartSeconds = seconds(s.SentenceStart);
    s.SentenceEndSeconds = seconds(s.SentenceEnd);
}

} // namespace

SentenceDisplay::SentenceDisplay(Form1& form)
    : form_(form) {}

void SentenceDisplay::Add(SentencePlace& view, Place place) {
    views_.push_back({&view, place});
    view.setVeil(veil_);
    view.setWordMarks(marks_);
}

void SentenceDisplay::SetVeil(SentenceVeil& veil) {
    veil_ = &veil;
    for (const Entry& e : views_)
        e.view->setVeil(veil_);
}

void SentenceDisplay::RefreshVeils() {
    for (const Entry& e : views_)
        e.view->VeilChanged();
}

void SentenceDisplay::SetWordMarks(const WordMarks& marks) {
    marks_ = &marks;
    for (const Entry& e : views_)
        e.view->setWordMarks(marks_);
}

void SentenceDisplay::RefreshMarks() {
    for (const Entry& e : views_)
        e.view->MarksChanged();
}

void SentenceDisplay::SetViewModes(const ViewModeSource& modes) {
    modes_ = &modes;
}

ViewMode SentenceDisplay::viewMode() const {
    return modes_ ? modes_->viewMode() : ViewMode::Play;
}

void SentenceDisplay::ForgetCurrentSentence() {
    FormState& s = form_.state;
    s.CurrentSentence = 0;
    s.SentenceStart.clear();
    s.SentenceEnd.clear();
    s.SentenceNote.clear();
    s.SentenceStartSeconds = s.SentenceEndSeconds = std::numeric_limits<double>::quiet_NaN();
    for (const Entry& e : views_)
        e.view->SentenceSelected();
}

void SentenceDisplay::SelectSentence() {
    FormState& s = form_.state;
    if (const SentenceEntry* sentence = s.Sentences.find(s.CurrentSentence))
        takeTimesAndNote(s, *sentence);
    for (const Entry& e : views_)
        e.view->SentenceSelected();
    if (log_ && s.CurrentSentence > 0) log_->Record("sentence");
}

void SentenceDisplay::ShowCurrentSentence() {
    for (const Entry& e : views_)
        e.view->ShowSentence();
}

void SentenceDisplay::KeepCurrentSentenceInView() {
    for (const Entry& e : views_)
        e.view->KeepSentenceInView();
}

void SentenceDisplay::UnderlineSentenceInFullText() {
    for (const Entry& e : views_)
        e.view->UnderlineSentence();
}

void SentenceDisplay::Center(Place place) {
    for (const Entry& e : views_)
        if (e.place == place) e.view->CenterSentence();
}

} // namespace lumeport
