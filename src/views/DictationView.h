#pragma once
// View 3, the dictation drill: the current sentence is heard, the learner types it and presses
// Enter, and only the letters are compared. The first wrong letter is selected with an error
// sound; a right answer moves on to the next sentence, which plays. The English line above
// the box shows the sentence's letter mask unless revealed, the Chinese line its translation
// unless closed: each has a setting (its check image) and a toggle for the moment (its label,
// or F8 and F9 from any view). A sentence checked right is graded in the study record: Good
// when nothing was shown or wrong before, Again otherwise.

#include "SentencePlace.h"

#include <QObject>
#include <QString>
#include <utility>

namespace lumeport {

class Form1;
class SentenceDisplay;
class SoundPlayer;
class StudySession;
class Transport;

// What Enter makes of an answer: passed when its letters are the sentence's letters; otherwise
// the character to select (0-based offset in the answer), or -1 when the answer stops short and
// nothing is selected.
struct DictationCheck {
    bool passed = false;
    int select = -1;
    bool operator==(const DictationCheck&) const = default;
};
DictationCheck CheckDictation(const QString& english, const QString& answer);

// The sentence with every letter a..z of either case shown as "_".
QString MaskOf(const QString& english);

class DictationView : public QObject, public SentencePlace {
    Q_OBJECT
public:
    DictationView(Form1& form, SoundPlayer& sounds, Transport& transport, SentenceDisplay& display);

    // RefreshDictation: the mask, the two lines and the rows under them.
    void ShowSentence() override;

    void RevealEnglish(); // Label21's release, F8
    void RevealChinese(); // Label22's release, F9
    void ToggleEnglish(); // Image20
    void ToggleChinese(); // Image19
    // The window's keys: F8 and F9 in every view, Up and Down in this one.
    void KeyDown(int key);
    // Where a sentence checked right is graded; without one nothing is graded.
    void SetStudy(StudySession& study) { study_ = &study; }
    // Whether the current sentence had a hint or a wrong check: its grade would be Again.
    bool hinted() const { return hinted_; }

    bool showEnglish() const { return showEnglish_; }
    bool showChinese() const { return showChinese_; }
    double lineWidth() const { return lineWidth_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void wireControls();
    void layOutRows();
    // A key typed into the answer box; true when it is swallowed.
    bool typed(int key, bool producesText);
    void checkAnswer();
    void gradeCurrent();
    void followSentence();
    QString english() const;
    QString chinese() const;

    Form1& form_;
    SoundPlayer& sounds_;
    Transport& transport_;
    SentenceDisplay& display_;
    // The English shown instead of its mask, the Chinese shown instead of "已关闭": off and on
    // at every start, never stored.
    bool showEnglish_ = false;
    bool showChinese_ = true;
    double lineWidth_ = 0; // DictationLineWidth
    StudySession* study_ = nullptr;
    // The sentence the hint is kept for, and whether it was helped or checked wrong.
    std::pair<QString, int> hintLesson_;
    int hintSentence_ = 0;
    bool hinted_ = false;
};

} // namespace lumeport
