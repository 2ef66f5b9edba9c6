#pragma once
// The sentence card's grade row: how well the learner knows the current sentence, Again, Hard,
// Good or Easy (the buttons, or the keys 1 to 4 outside text boxes while the card is shown),
// each button showing when that grade would bring the sentence back ("10分钟", "3天"). A grade
// goes into the study record, and the row tells when the sentence comes back.

#include "SentencePlace.h"

#include <QObject>
#include <QString>
#include <array>

namespace lumeport {

class Form1;
class SentenceDisplay;
class StudySession;

// The grades' names as the buttons show them, Again to Easy.
inline const std::array<QString, 4> GradeNames{QStringLiteral("重来"), QStringLiteral("困难"),
                                               QStringLiteral("良好"), QStringLiteral("简单")};

class CardGrades : public QObject, public SentencePlace {
    Q_OBJECT
public:
    CardGrades(Form1& form, StudySession& study, const SentenceDisplay& display);

    // The buttons' intervals for the sentence now current.
    void ShowSentence() override;
    // Grade 1 (Again) to 4 (Easy) for the current sentence.
    void Grade(int grade);
    // The window's keys: 1 to 4 grade while the card is shown and no text box has the keys.
    void KeyDown(int key);

private:
    void refresh();

    Form1& form_;
    StudySession& study_;
    const SentenceDisplay& display_;
    // What the last grade gave, shown until the sentence changes.
    QString result_;
    int resultSentence_ = 0;
};

} // namespace lumeport
