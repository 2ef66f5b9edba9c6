#pragma once
// The program's state while it runs. It lives in the window that owns it, as the controls do;
// nothing here outlives a run but what start-up and shut-down store in the state files.

#include "LessonChoice.h"
#include "SentenceTable.h"

#include <QString>
#include <limits>

namespace lumeport {

struct FormState {
    QString ProgramDir;
    // 1440 / dpi / 15, set once at start: computed in double, stored rounded to single
    // precision, and used in double arithmetic with the twips.
    double ScaleRatio = 1;
    int RunCount = 0;

    LessonIdentity Lesson;
    QString ScriptText;
    SentenceTable Sentences;

    // Lesson-wide values of the loaded lesson, in seconds. A time that does not read as a
    // number is NaN, which never compares as passed.
    double LessonStart = 0;
    double LessonLength = std::numeric_limits<double>::quiet_NaN();
    double RowWrapWidth = 0;

    // The current sentence: its index and its record's times and note, cut out of the record
    // whenever a sentence becomes current.
    int CurrentSentence = 0;
    QString SentenceStart, SentenceEnd, SentenceNote;
    double SentenceStartSeconds = std::numeric_limits<double>::quiet_NaN();
    double SentenceEndSeconds = std::numeric_limits<double>::quiet_NaN();
    // The current sentence's English with every letter shown as "_", made by the dictation
    // view's refresh and shown by the card and F8.
    QString MaskedSentence;

    // The press point inside whichever thumb is being dragged, in twips.
    double DragAnchorX = 0, DragAnchorY = 0;
    QString ClickedWord;
    // The sentence the clicked word stands in (the full text's words are of any sentence).
    int ClickedSentence = 0;
    int VolumePercent = 50;
};

} // namespace lumeport
