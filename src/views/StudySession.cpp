/*
 * Wraps the study record for the window and opens it lazily: each public call goes through
 * record(), which runs Open() once, and Open() keeps the record only when it reports itself
 * available. A notice is shown whether or not the record is kept. Grades and previews use the
 * session's replaceable clock. headwords_ caches the notebook's headwords after opening and is
 * kept in step with each successful notebook change, and successful edits emit changed() and, for
 * notebook membership, notebookChanged().
 */
#include "StudySession.h"

#include "FormState.h"
#include "IntervalText.h"
#include "Notices.h"

#include <cmath>

namespace lumeport {

namespace {

Instant systemNow() {
    return std::chrono::time_point_cast<std::chrono::milliseconds>(
        std::chrono::system_clock::now());
}

// A time that cannot be parsed, or is non-finite or negative, becomes zero milliseconds; a parsed
// 2.5 seconds becomes 2500.
std::chrono::milliseconds millisecondsOf(const QString& timeText) {
    const std::optional<double> seconds = SecondsFromTimeText(timeText);
    if (!seconds || !std::isfinite(*seconds) || *seconds < 0) return {};
    return std::chrono::milliseconds(std::llround(*seconds * 1000));
}

std::array<QString, 4> captionsOf(const std::array<std::chrono::seconds, 4>& intervals) {
    std::array<QString, 4> captions;
    for (size_t k = 0; k < intervals.size(); ++k)
        captions[k] = intervalText(intervals[k]);
    return captions;
}

} // namespace

// An index with no entry yields a sentence with empty text and default times, which GradeSentence
// then refuses.
StudySentence StudySentenceOf(const FormState& state, int i) {
    StudySentence sentence;
    sentence.course = state.Lesson.CourseName;
    sentence.lesson = state.Lesson.LessonNo;
    sentence.sentence = i;
    if (const SentenceEntry* entry = state.Sentences.find(i)) {
        sentence.english = entry->EnglishText;
        sentence.chinese = entry->ChineseText;
        sentence.start = millisecondsOf(entry->StartTime);
        // The end is never earlier than the start, so an entry whose end parses to zero or falls
        // before its start spans nothing.
        sentence.end = std::max(sentence.start, millisecondsOf(entry->EndTime));
    }
    return sentence;
}

StudySession::StudySession(QString programDir, Notices& notices)
    : programDir_(std::move(programDir))
    , notices_(notices)
    , clock_(systemNow) {}

StudySession::~StudySession() = default;

// opened_ is set before the attempt, so an unavailable record is never retried and its notice is
// shown at most once per session.
void StudySession::Open() {
    if (opened_) return;
    opened_ = true;
    auto record = std::make_unique<StudyRecord>(programDir_, StudyAccess::ReadWrite,
                                                QDateTime::currentDateTime());
    const QString notice = record->notice();
    // The notice is read before the move, because record is empty afterwards; an unavailable
    // record is discarded and record_ stays null.
    if (record->available()) record_ = std::move(record);
    // Runs after record_ is settled, so the cache is empty exactly when there is no record.
    reloadHeadwords();
    if (!notice.isEmpty()) tellOnce(notice);
}

StudyRecord* StudySession::record() {
    Open();
    return record_.get();
}

void StudySession::tellOnce(const QString& text) {
    notices_.Warn(QStringLiteral("学习记录"), text);
}

void StudySession::reloadHeadwords() {
    headwords_ = record_ ? record_->notebookHeadwords() : QSet<QString>();
}

std::optional<SchedulerCard> StudySession::GradeSentence(const StudySentence& sentence,
                                                         Rating rating) {
    StudyRecord* r = record();
    if (!r || sentence.english.isEmpty()) return std::nullopt;
    std::optional<SchedulerCard> card = r->gradeSentence(sentence, rating, Now());
    if (card) emit changed();
    return card;
}

std::optional<SchedulerCard> StudySession::GradeCard(CardId card, Rating rating) {
    StudyRecord* r = record();
    if (!r) return std::nullopt;
    std::optional<SchedulerCard> after = r->grade(card, rating, Now());
    if (after) emit changed();
    return after;
}

std::array<QString, 4> StudySession::IntervalCaptions(const StudySentence& sentence) {
    StudyRecord* r = record();
    if (!r) return {};
    return captionsOf(r->previewIntervals(sentence, Now()));
}

std::array<QString, 4> StudySession::IntervalCaptions(CardId card) {
    StudyRecord* r = record();
    if (!r) return {};
    return captionsOf(r->previewIntervals(card, Now()));
}

bool StudySession::MeetWord(const DictionaryWord& word, const StudySentence& where) {
    StudyRecord* r = record();
    if (!r || word.headword.isEmpty()) return false;
    // Checked before meetWord and the insert below, since afterwards the headword would always be
    // present and notebookChanged would fire on every repeat meeting.
    const bool isNew = !headwords_.contains(word.headword);
    if (!r->meetWord(word, where, Now())) return false;
    headwords_.insert(word.headword);
    emit changed();
    if (isNew) emit notebookChanged();
    return true;
}

bool StudySession::RemoveWord(const QString& headword) {
    StudyRecord* r = record();
    if (!r || !r->removeFromNotebook(headword)) return false;
    headwords_.remove(headword);
    emit changed();
    emit notebookChanged();
    return true;
}

bool StudySession::RestoreWord(const NotebookEntry& entry) {
    StudyRecord* r = record();
    if (!r || entry.meetings.empty()) return false;
    // The entry is re-met at its front meeting's sentence and time rather than at Now(), so the
    // restored entry keeps that meeting's moment.
    const Meeting& last = entry.meetings.front();
    if (!r->meetWord(entry.word, last.sentence, last.at)) return false;
    headwords_.insert(entry.word.headword);
    emit changed();
    emit notebookChanged();
    return true;
}

double StudySession::DesiredRetention() {
    StudyRecord* r = record();
    // Without a record, the default of a value-initialised SchedulerSettings is reported.
    return r ? r->desiredRetention() : SchedulerSettings{}.desiredRetention;
}

bool StudySession::SetDesiredRetention(double retention) {
    StudyRecord* r = record();
    if (!r || !r->setDesiredRetention(retention)) return false;
    emit changed();
    return true;
}

bool StudySession::InNotebook(const QString& headword) {
    return NotebookHeadwords().contains(headword);
}

const QSet<QString>& StudySession::NotebookHeadwords() {
    // Opening first guarantees the cache has been loaded from the record before it is read.
    Open();
    return headwords_;
}

} // namespace lumeport
