#pragma once
// The display of the current sentence in every place that shows it. The places are added once,
// in the order the display draws them (core/Program.cpp): the sentence list, the translation
// rows, the subtitle bar, the dictation panel, the sentence card, the full text. The playback
// layer reaches the study views only through this.

#include "SentencePlace.h"
#include "ViewMode.h"

#include <vector>

namespace lumeport {

class EventLog;
class Form1;

class SentenceDisplay {
public:
    // The places a caller centres by name.
    enum class Place { Other, SentenceList, Translation, FullText };

    explicit SentenceDisplay(Form1& form);

    // Assembly: each place once, in drawing order, and who knows the view chosen.
    void Add(SentencePlace& view, Place place = Place::Other);
    void SetViewModes(const ViewModeSource& modes);
    // The study view the learner has chosen (the play view until the switcher is known).
    ViewMode viewMode() const;

    // No sentence is current: CurrentSentence 0 and no times or note, so that a lesson without
    // sentences never seeks to, stops at or saves into another lesson's sentence.
    void ForgetCurrentSentence();
    // Cuts the current sentence's times and note out of its record, then marks its rows.
    void SelectSentence();
    // Draws the current sentence in every place.
    void ShowCurrentSentence();
    // After an advance: the sentence list and the translation rows keep its row in view.
    void KeepCurrentSentenceInView();
    void UnderlineSentenceInFullText();
    void CenterSentenceInList() { Center(Place::SentenceList); }
    void CenterSentenceInTranslation() { Center(Place::Translation); }
    void CenterSentenceInFullText() { Center(Place::FullText); }
    void Center(Place place);

    // What blind listening hides, shared by every place; none until one is set.
    void SetVeil(SentenceVeil& veil);
    // The sentences hidden or shown changed: each place paints its text again.
    void RefreshVeils();
    // The notebook's words, marked in every place that shows word tiles.
    void SetWordMarks(const WordMarks& marks);
    // Words came into or left the notebook: each place paints its words again.
    void RefreshMarks();
    // Where a sentence becoming current is written down.
    void SetEventLog(EventLog& log) { log_ = &log; }

private:
    struct Entry {
        SentencePlace* view;
        Place place;
    };

    Form1& form_;
    std::vector<Entry> views_;
    const ViewModeSource* modes_ = nullptr;
    SentenceVeil* veil_ = nullptr;
    const WordMarks* marks_ = nullptr;
    EventLog* log_ = nullptr;
};

} // namespace lumeport
