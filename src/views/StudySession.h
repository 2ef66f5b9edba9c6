#pragma once
// The learner's study record as the window uses it: the one record of the interface thread,
// opened once the window is up (a damaged or unopenable record is told once, and the program
// works on without study features), the clock grades are given at, and the notebook's
// headwords kept at hand for marking words in every sentence shown.
//
// Everything that changes the record goes through here, so the review tab, the card's grade
// row and the marks hear of it (changed()).

#include "StudyRecord.h"

#include <QObject>
#include <QSet>
#include <QString>
#include <QTimeZone>
#include <array>
#include <functional>
#include <memory>
#include <optional>

namespace lumeport {

class Notices;
struct FormState;

// Sentence `i` of the loaded lesson as the record knows it: course, lesson, index, text and
// times (a sentence without times spans nothing).
StudySentence StudySentenceOf(const FormState& state, int i);

class StudySession : public QObject {
    Q_OBJECT
public:
    using Clock = std::function<Instant()>;

    StudySession(QString programDir, Notices& notices);
    ~StudySession() override;

    // Opens the record when it is not open yet; a record that was set aside or cannot be
    // written is told to the learner, once.
    void Open();
    // The record, opened if need be; nothing when the program works without one.
    StudyRecord* record();
    bool available() { return record() != nullptr; }

    // The time grades are given at: the system clock, unless a test moves it.
    void SetClock(Clock clock) { clock_ = std::move(clock); }
    Instant Now() const { return clock_(); }
    // The learner's days are local days.
    QTimeZone Zone() const { return QTimeZone::systemTimeZone(); }

    std::optional<SchedulerCard> GradeSentence(const StudySentence& sentence, Rating rating);
    std::optional<SchedulerCard> GradeCard(CardId card, Rating rating);
    // What each grade, Again to Easy, would give, as its button shows it ("10分钟", "3天").
    std::array<QString, 4> IntervalCaptions(const StudySentence& sentence);
    std::array<QString, 4> IntervalCaptions(CardId card);

    // The word looked up in the popup goes into the notebook, met in `where`.
    bool MeetWord(const DictionaryWord& word, const StudySentence& where);
    bool RemoveWord(const QString& headword);
    // Undoes RemoveWord: the entry's word comes back with its schedule and its meetings, as
    // though met again where and when it was last met, which is that same meeting.
    bool RestoreWord(const NotebookEntry& entry);
    bool InNotebook(const QString& headword);
    // The share of cards the schedule aims to have remembered when they come due (0.80..0.95);
    // the default without a record. A new aim changes every interval from the next grade on.
    double DesiredRetention();
    bool SetDesiredRetention(double retention);
    // Every notebook headword; empty without a record.
    const QSet<QString>& NotebookHeadwords();

signals:
    // A grade was given or the notebook changed.
    void changed();
    // Words came into or left the notebook.
    void notebookChanged();

private:
    void tellOnce(const QString& text);
    void reloadHeadwords();

    QString programDir_;
    Notices& notices_;
    Clock clock_;
    std::unique_ptr<StudyRecord> record_;
    bool opened_ = false;
    QSet<QString> headwords_;
};

} // namespace lumeport
