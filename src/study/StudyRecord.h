#pragma once
// The learner's study record: the sentences they failed in dictation and the words they looked
// up, each a card the scheduler brings back on the day it is about to be forgotten; every review
// they gave; and the notebook of where each word was met. One SQLite database per ProgramDir,
// SETTING/study.db.
//
// Every change is one transaction: a program killed at any moment loses at most the grade being
// written. A record that cannot be read is set aside under a new name and a fresh one started
// (notice() says where it went); a record that cannot be written is unavailable, and then every
// change fails and every query answers empty, so the program works on without study features.
//
// Times come in as `now` from the caller; "today" and day boundaries are the learner's local days
// in the time zone the caller passes.
//
// One thread uses a record at a time; work on another thread (an export) opens its own.

#include "StudyTypes.h"

#include <QDateTime>
#include <QSet>
#include <QString>
#include <QTimeZone>
#include <array>
#include <chrono>
#include <memory>
#include <optional>
#include <vector>

namespace lumeport {

class SqlDatabase;

// A spoken take of a sentence as the record keeps it: its number among the sentence's takes,
// its file, when it was recorded, and what the comparison with the lesson's original gave.
struct StoredTake {
    int take = 0;
    QString path; // below the ProgramDir, as the caller gave it
    Instant recordedAt;
    std::optional<int> intonation; // 0..100; nothing when there was too little to judge
    std::optional<int> rhythm;
    double voicedTake = 0; // the share of each sound's speech that is voiced, 0..1
    double voicedOriginal = 0;

    bool operator==(const StoredTake&) const = default;
};

class StudyRecord {
public:
    // `now` names a damaged record that is set aside.
    explicit StudyRecord(const QString& programDir, StudyAccess access = StudyAccess::ReadWrite,
                         const QDateTime& now = QDateTime::currentDateTime());
    ~StudyRecord();
    StudyRecord(StudyRecord&&) noexcept;
    StudyRecord& operator=(StudyRecord&&) noexcept;

    bool available() const { return db_ != nullptr; }
    // For the learner: where a damaged record went, or why there is no record. Empty when the
    // record opened as it should.
    QString notice() const { return notice_; }
    // Why the last change failed.
    QString lastError() const { return lastError_; }
    QString path() const { return path_; }

    // The retention the scheduler aims for, kMinimumRetention..kMaximumRetention; 0.9 until the
    // learner changes it. A value outside is clamped.
    double desiredRetention() const { return settings_.desiredRetention; }
    bool setDesiredRetention(double retention);

    // Grades a sentence as the learner met it in a lesson. A sentence graded for the first time
    // becomes a card; a sentence whose English differs from the one graded at its place before
    // becomes a new card, and the old card stays in the log but is never due again. The card's
    // schedule after the grade, or nothing when it could not be stored.
    std::optional<SchedulerCard> gradeSentence(const StudySentence& sentence, Rating rating,
                                               Instant now);
    // Grades a card the review showed (a sentence with its stored text, or a word).
    std::optional<SchedulerCard> grade(CardId card, Rating rating, Instant now);

    // How long each grade, Again to Easy, would put the card away: the four buttons' intervals.
    // A sentence not yet in the record is previewed as a new card.
    std::array<std::chrono::seconds, 4> previewIntervals(const StudySentence& sentence,
                                                         Instant now) const;
    std::array<std::chrono::seconds, 4> previewIntervals(CardId card, Instant now) const;

    // The sentence's card when that sentence, with that English, has been graded.
    std::optional<StudyCard> sentenceCard(const StudySentence& sentence) const;

    // Notes that the learner looked the word up in `where`: the word enters the notebook with a
    // card due now, or, already there, has its dictionary text brought up to date and one more
    // meeting (a second look-up in the same sentence within the hour is the same meeting). The
    // word's card.
    std::optional<CardId> meetWord(const DictionaryWord& word, const StudySentence& where,
                                   Instant now);
    // Takes the word out of the notebook; its reviews stay, and meeting it again brings it back
    // with its schedule.
    bool removeFromNotebook(const QString& headword);
    // Newest word first.
    std::vector<NotebookEntry> notebook() const;
    // Every headword in the notebook, for marking the words of a lesson at a glance.
    QSet<QString> notebookHeadwords() const;
    bool inNotebook(const QString& headword) const;

    // Sentence and word cards due at `now`, the longest overdue first; the first `limit` of
    // them when a limit is given.
    std::vector<StudyCard> dueCards(Instant now, std::optional<int> limit = std::nullopt) const;
    // Cards due by the end of the learner's day.
    DueCounts dueToday(Instant now, const QTimeZone& zone) const;
    // Reviews given on each of the `days` local days up to and including today, oldest first.
    std::vector<DayCount> reviewsPerDay(Instant now, const QTimeZone& zone, int days = 365) const;
    // Cards falling due on each of `days` local days from today; today's count includes every
    // card already overdue.
    std::vector<DayCount> dueForecast(Instant now, const QTimeZone& zone, int days = 30) const;

    // The sentence cards of a course, or of every course when `course` is empty, ordered by
    // course, lesson and sentence (for export).
    std::vector<StudyCard> gradedSentences(const QString& course = {}) const;
    // Every review of the card, oldest first.
    std::vector<LoggedReview> reviewsOf(CardId card) const;

    // ---- The learner's spoken takes of a sentence and their scores (StudyTakes.cpp)

    // Keeps take `take.take` of the sentence, replacing one of that number kept before. False
    // when it could not be stored.
    bool recordTake(const StudySentence& sentence, const StoredTake& take);
    // The takes of the sentence (its place and English), the newest first.
    std::vector<StoredTake> takesOf(const StudySentence& sentence) const;
    // Forgets the takes of the sentence's place whose files are gone; relative paths are below
    // `programDir`. How many were forgotten, or nothing when the record could not be changed.
    std::optional<int> forgetDeletedTakes(const StudySentence& sentence, const QString& programDir);

private:
    std::optional<SchedulerCard> gradeInTransaction(CardId card, Rating rating, Instant now);
    bool failed(const QString& what);

    std::unique_ptr<SqlDatabase> db_;
    SchedulerSettings settings_;
    QString path_;
    QString notice_;
    QString lastError_;
};

} // namespace lumeport
