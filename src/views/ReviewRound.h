#pragma once
// A review round: the cards due when it starts, the longest overdue first, one at a time. A
// sentence card is heard with its text hidden; a word card shows its sentence with the word
// blanked. The learner asks for the answer (the sentence's text, or the word with its
// pronunciation, meaning and recording), may hear it again as often as they like, and grades
// it; the next card follows. Cards that fall due again while the round runs (a card failed
// comes back in minutes) join it at its end.

#include "StudyTypes.h"

#include <QObject>
#include <QString>
#include <array>
#include <vector>

namespace lumeport {

class MediaPlayer;
class SentenceClipPlayer;
class StudySession;

class ReviewRound : public QObject {
    Q_OBJECT
public:
    ReviewRound(StudySession& study, SentenceClipPlayer& clips, MediaPlayer& wordPlayer,
                QString programDir);

    // Takes the cards due now and shows the first. False when none is due.
    bool Start();
    // Ends the round where it stands; the grades given stay.
    void End();
    bool running() const { return next_ < cards_.size(); }

    // The card shown; nothing between rounds.
    const StudyCard* card() const { return running() ? &cards_[next_] : nullptr; }
    bool answerShown() const { return answerShown_; }
    // The card's place in the round, from 1, and the round's length so far.
    int number() const { return static_cast<int>(next_) + 1; }
    int length() const { return static_cast<int>(cards_.size()); }
    // Cards graded in the round running or last ended.
    int graded() const { return graded_; }

    // The first press shows the answer; every press after it plays the sentence, or the
    // word's recording, again.
    void ShowOrReplay();
    // Grade 1 (Again) to 4 (Easy) for the card shown, once its answer is shown.
    bool Grade(int grade);
    // The grade buttons' intervals for the card shown.
    std::array<QString, 4> Intervals() const;
    // What could not be played or stored, in the learner's words; empty when all went well.
    const QString& problem() const { return problem_; }
    // Silences the round's sound (the learner left the tab).
    void Silence();

signals:
    // Another card, its answer, a problem or the round's end.
    void changed();

private:
    void present();
    void playSentence();
    void playWord();
    void takeNewlyDue();

    StudySession& study_;
    SentenceClipPlayer& clips_;
    MediaPlayer& wordPlayer_;
    QString programDir_;
    std::vector<StudyCard> cards_;
    size_t next_ = 0;
    bool answerShown_ = false;
    int graded_ = 0;
    QString problem_;
};

} // namespace lumeport
