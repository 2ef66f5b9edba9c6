#pragma once
// The play view's list of the lesson's sentences: one row per sentence, the current one
// highlighted; a click on a row plays the lesson on from that sentence.

#include "SentencePlace.h"

#include <QObject>
#include <memory>

namespace lumeport {

class Form1;
class Label;
class SentenceStarter;
class ScrollControls;
class SentenceDisplay;

class SentenceList : public QObject, public SentencePlace {
    Q_OBJECT
public:
    SentenceList(Form1& form, SentenceStarter& starter, SentenceDisplay& display);
    ~SentenceList() override;

    // The rows of the loaded lesson, replacing the previous lesson's.
    void BuildRows();
    // Jumps to sentence i and plays on from it.
    void JumpToRow(int i);

    // The current sentence's row highlighted, kept in view, centred.
    void SentenceSelected() override;
    void VeilChanged() override { SentenceSelected(); }
    void KeepSentenceInView() override;
    void CenterSentence() override;

private:
    void addRow(int i);
    int indexOf(const Label& row) const;
    void fitContent();

    Form1& form_;
    SentenceStarter& starter_;
    SentenceDisplay& display_;
    std::unique_ptr<ScrollControls> scrolling_;
};

} // namespace lumeport
