// Opening the record, the learner's settings, grading and the grade buttons' preview.
#include "StudyRecord.h"

#include "SentenceHash.h"
#include "SqlDatabase.h"
#include "StudyDatabaseFile.h"
#include "StudyRows.h"

#include <algorithm>

namespace lumeport {

namespace {

constexpr const char* kRetentionKey = "desired_retention";

// Keeps any requested or stored retention within kMinimumRetention..kMaximumRetention.
double clampedRetention(double retention) {
    return std::clamp(retention, kMinimumRetention, kMaximumRetention);
}

double storedRetention(SqlDatabase& db) {
    SqlQuery row(db, "SELECT value FROM settings WHERE key = ?1", {QString(kRetentionKey)});
    // When no row is stored, the default from SchedulerSettings is used. A stored value is clamped
    // again on reading.
    return row.next() ? clampedRetention(row.real(0)) : SchedulerSettings{}.desiredRetention;
}

std::array<std::chrono::seconds, 4> intervalsFrom(const SchedulerCard& card, Instant now,
                                                  const SchedulerSettings& settings) {
    const std::array<SchedulerCard, 4> after = preview(card, now, settings);
    std::array<std::chrono::seconds, 4> intervals{};
    for (std::size_t i = 0; i < after.size(); ++i)
        intervals[i] = std::chrono::duration_cast<std::chrono::seconds>(after[i].due - now);
    return intervals;
}

} // namespace

StudyRecord::StudyRecord(const QString& programDir, StudyAccess access, const QDateTime& now) {
    OpenedStudyDatabase opened = openStudyDatabase(programDir, access, now);
    db_ = std::move(opened.db);
    path_ = opened.path;
    notice_ = opened.notice;
    // Without a database, the default settings stay in place.
    if (db_) settings_.desiredRetention = storedRetention(*db_);
}

StudyRecord::~StudyRecord() = default;
StudyRecord::StudyRecord(StudyRecord&&) noexcept = default;
StudyRecord& StudyRecord::operator=(StudyRecord&&) noexcept = default;

// Always returns false, so callers can `return failed(...)`. With a database, the message is
// `what` followed by the database's last failure. Without one, `what` is ignored and a fixed
// message is used, which is why callers pass {} in that case.
bool StudyRecord::failed(const QString& what) {
    lastError_ = db_ ? what + QStringLiteral(": ") + db_->lastFailure().message
                     : QStringLiteral("the study record is unavailable");
    return false;
}

// Stores the clamped value, for example 1.5 becomes kMaximumRetention. The in-memory setting
// changes only after the write succeeds, so memory and record agree.
bool StudyRecord::setDesiredRetention(double retention) {
    if (!db_) return failed({});
    const double clamped = clampedRetention(retention);
    SqlQuery store(*db_,
                   "INSERT INTO settings (key, value) VALUES (?1, ?2)"
                   " ON CONFLICT (key) DO UPDATE SET value = excluded.value",
                   {QString(kRetentionKey), clamped});
    if (!store.run()) return failed(QStringLiteral("cannot store the retention"));
    settings_.desiredRetention = clamped;
    return true;
}

// Expects a database and an open transaction held by the caller. An unknown or inactive card
// reports "no such card". On success, the card row holds the new schedule and the review is logged
// with its before and after snapshots.
std::optional<SchedulerCard> StudyRecord::gradeInTransaction(CardId card, Rating rating,
                                                             Instant now) {
    const std::optional<SchedulerCard> before = activeSchedule(*db_, card);
    if (!before) return failed(QStringLiteral("no such card to grade")), std::nullopt;
    const SchedulerCard after = review(*before, rating, now, settings_);
    if (!storeReview(*db_, card, rating, *before, after))
        return failed(QStringLiteral("cannot store the grade")), std::nullopt;
    return after;
}

std::optional<SchedulerCard> StudyRecord::grade(CardId card, Rating rating, Instant now) {
    if (!db_) return failed({}), std::nullopt;
    SqlTransaction transaction(*db_);
    if (!transaction.began()) return failed(QStringLiteral("cannot begin the grade")), std::nullopt;
    std::optional<SchedulerCard> after = gradeInTransaction(card, rating, now);
    // Commits only when the grade succeeded. On a failed grade, the error gradeInTransaction set
    // stays as lastError_.
    if (after && !transaction.commit())
        return failed(QStringLiteral("cannot store the grade")), std::nullopt;
    return after;
}

std::optional<SchedulerCard> StudyRecord::gradeSentence(const StudySentence& sentence,
                                                        Rating rating, Instant now) {
    if (!db_) return failed({}), std::nullopt;
    SqlTransaction transaction(*db_);
    if (!transaction.began()) return failed(QStringLiteral("cannot begin the grade")), std::nullopt;
    // The order matters. First the sentence row is stored, then the cards of other English at this
    // place are retired, then this sentence's card is ensured, and last it is graded. The retire
    // query excludes this English's hash, so the card about to be graded is never deactivated.
    const std::optional<qint64> row = storeSentence(*db_, sentence);
    // The cards of earlier English at this place are superseded by this one.
    SqlQuery retire(*db_,
                    "UPDATE cards SET active = 0 WHERE sentence_id IN"
                    " (SELECT id FROM sentences WHERE course = ?1 AND lesson = ?2"
                    "  AND sentence = ?3 AND english_hash <> ?4)",
                    {sentence.course, qint64(sentence.lesson), qint64(sentence.sentence),
                     englishHash(sentence.english)});
    const std::optional<CardId> card =
        row && retire.run() ? ensureCard(*db_, CardOwner::Sentence, *row, now) : std::nullopt;
    if (!card) return failed(QStringLiteral("cannot store the sentence")), std::nullopt;
    std::optional<SchedulerCard> after = gradeInTransaction(*card, rating, now);
    if (after && !transaction.commit())
        return failed(QStringLiteral("cannot store the grade")), std::nullopt;
    return after;
}

std::optional<StudyCard> StudyRecord::sentenceCard(const StudySentence& s) const {
    if (!db_) return std::nullopt;
    // Matches place and English hash, and only active cards. sentence_id is unique among cards, so
    // at most one card can match.
    const std::vector<StudyCard> cards =
        selectCards(*db_,
                    "WHERE c.active = 1 AND c.sentence_id = (SELECT id FROM sentences"
                    " WHERE course = ?1 AND lesson = ?2 AND sentence = ?3 AND english_hash = ?4)",
                    {s.course, qint64(s.lesson), qint64(s.sentence), englishHash(s.english)});
    if (cards.empty()) return std::nullopt;
    return cards.front();
}

std::array<std::chrono::seconds, 4> StudyRecord::previewIntervals(const StudySentence& sentence,
                                                                  Instant now) const {
    const std::optional<StudyCard> card = sentenceCard(sentence);
    // A sentence never graded, or with no database, is previewed as a new card due `now`.
    return intervalsFrom(card ? card->schedule : newCard(now), now, settings_);
}

std::array<std::chrono::seconds, 4> StudyRecord::previewIntervals(CardId card, Instant now) const {
    // An unknown or inactive card, or no database, is previewed as a new card.
    const std::optional<SchedulerCard> schedule = db_ ? activeSchedule(*db_, card) : std::nullopt;
    return intervalsFrom(schedule ? *schedule : newCard(now), now, settings_);
}

} // namespace lumeport
