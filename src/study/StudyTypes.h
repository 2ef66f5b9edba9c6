#pragma once
// What the study record holds, as its callers see it: sentences with their place and text,
// dictionary words, cards with their schedule, logged reviews and the notebook's entries.

#include "Fsrs.h"

#include <QDate>
#include <QString>
#include <QtGlobal>
#include <chrono>
#include <vector>

namespace lumeport {

using CardId = qint64;

// The program opens its record to read and write; tools that only report open it to read,
// and then never move, create or change anything.
enum class StudyAccess { ReadWrite, ReadOnly };

// A sentence of a lesson as it stood when the learner met it: its place, its text and where it
// lies in the lesson's media.
struct StudySentence {
    QString course;
    int lesson = 0;
    int sentence = 0; // 1-based, as the lesson numbers its sentences
    QString english;  // the sentence's English text; it identifies the sentence with its place
    QString chinese;
    std::chrono::milliseconds start{0};
    std::chrono::milliseconds end{0};

    bool operator==(const StudySentence&) const = default;
};

// A word as the dictionary gives it. Forms are already merged: the lookup maps "running" and
// "runs" to the headword "run" before the word reaches the record.
struct DictionaryWord {
    QString headword;
    QString pronunciation;
    QString meaning;

    bool operator==(const DictionaryWord&) const = default;
};

enum class CardKind { Sentence, Word };

struct StudyCard {
    CardId id = 0;
    CardKind kind = CardKind::Sentence;
    // A sentence card's sentence; for a word card, the sentence the word was last met in.
    StudySentence sentence;
    DictionaryWord word; // a word card's word
    SchedulerCard schedule;
};

// The parts of a card's schedule a review changes, as they stood before or after it.
struct ScheduleSnapshot {
    CardState state = CardState::New;
    double stability = 0;
    double difficulty = 0;
    int scheduledDays = 0;
    Instant due;
};

struct LoggedReview {
    CardId card = 0;
    Rating rating = Rating::Good;
    Instant at;
    int elapsedDays = 0;
    ScheduleSnapshot before;
    ScheduleSnapshot after;
};

struct Meeting {
    StudySentence sentence;
    Instant at;
};

struct NotebookEntry {
    CardId card = 0;
    DictionaryWord word;
    Instant added;
    Instant nextDue;
    std::vector<Meeting> meetings; // newest first

    int timesMet() const { return static_cast<int>(meetings.size()); }
};

struct DayCount {
    QDate day;
    int count = 0;

    bool operator==(const DayCount&) const = default;
};

struct DueCounts {
    int sentences = 0;
    int words = 0;

    bool operator==(const DueCounts&) const = default;
};

} // namespace lumeport
