#pragma once
// A place that shows the current sentence (CurrentSentence of the window's state): the sentence
// list, the subtitle bar and each study view. The sentence display calls every place's steps in
// the order the places were added; each place does only the steps it has.

#include "SentenceVeil.h"
#include "WordMarks.h"

namespace lumeport {

class SentencePlace {
public:
    virtual ~SentencePlace() = default;

    void setVeil(SentenceVeil* veil) { veil_ = veil; }
    void setWordMarks(const WordMarks* marks) { marks_ = marks; }

    // The sentence became current and its record's times and note are cut out: mark its row,
    // take its note.
    virtual void SentenceSelected() {}
    // Draw the sentence.
    virtual void ShowSentence() {}
    // After an advance: scroll so that the sentence's row is not below the view.
    virtual void KeepSentenceInView() {}
    // Mark the sentence in the running text.
    virtual void UnderlineSentence() {}
    // Scroll so that the sentence stands at mid-height.
    virtual void CenterSentence() {}
    // Blind listening hid or revealed sentences: paint their text as it now is.
    virtual void VeilChanged() {}
    // Words came into or left the notebook: paint the marked words as they now are.
    virtual void MarksChanged() {}

protected:
    // Whether blind listening hides sentence i's text here.
    bool veiled(int i) const { return veil_ && veil_->Veiled(i); }
    // The notebook's marks, or none.
    const WordMarks* wordMarks() const { return marks_; }
    void revealCurrent() const {
        if (veil_) veil_->RevealCurrent();
    }

private:
    SentenceVeil* veil_ = nullptr;
    const WordMarks* marks_ = nullptr;
};

} // namespace lumeport
