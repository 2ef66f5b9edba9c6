#pragma once
// What a learner's deck for the flashcard program holds, gathered from their ProgramDir: the
// words of their notebook, each with the sentence it was last met in and its recording, and the
// sentences they graded (or every sentence of their courses), each read from its lesson script
// as it stands now, with the note typed on it and its stretch of the lesson's media.

#include "AnkiPackage.h"

#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <vector>

namespace lumeport {

struct AnkiDeckScope {
    QString course;             // empty: every course
    bool everySentence = false; // every sentence of the courses, not only the graded ones
};

// The headword the dictionary gives a word as it stands in a sentence ("cities" → "city"),
// empty when the dictionary does not know it.
using HeadwordLookup = std::function<QString(const QString& word)>;

struct AnkiDeck {
    bool ok = false;
    QString error;        // names what could not be read, when not ok
    AnkiExport request;   // the deck's name and notes; the output path is the caller's
    QStringList warnings; // sentences left out, lessons without sound
};

// The deck of the scope. The study record is opened to read only, so another thread may do
// this while the window keeps its own record open. A course that the library lacks, a record
// that cannot be read or, for every sentence, a script that cannot be read is an error; a
// graded sentence whose lesson no longer says it is left out with a warning. `cancel` stops
// between two lessons (the deck is then not ok, with no error).
AnkiDeck MakeAnkiDeck(const QString& programDir, const AnkiDeckScope& scope,
                      const HeadwordLookup& headwordOf = {},
                      const std::atomic_bool* cancel = nullptr);

struct LessonSentences {
    bool ok = false;
    QString error; // names the script, when it cannot be read
    std::vector<AnkiSentence> sentences;
    QString missingMedia; // the media file the course's rule names, when it is not there
};

// Every sentence of a lesson, with the lesson's media found by its course's rule. Sentences
// whose times do not read go without a clip.
LessonSentences ReadLessonSentences(const QString& programDir, const QString& course, int lesson);

// The word as it stands in the sentence when that is not the headword itself ("cities" for
// "city"), found through the lookup; empty when the headword stands there as it is, or no word
// of the sentence leads to it.
QString WordFormIn(const QString& sentence, const QString& headword,
                   const HeadwordLookup& headwordOf);

} // namespace lumeport
