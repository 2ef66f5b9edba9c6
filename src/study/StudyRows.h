#pragma once
// How cards, sentences and reviews lie in the record's rows: the columns every card query
// selects and the writes that grades and meetings share. Callers hold the transaction.

#include "SqlDatabase.h"
#include "StudyTypes.h"

#include <QByteArray>
#include <optional>
#include <vector>

namespace lumeport {

inline qint64 millisecondsOf(Instant moment) {
    return moment.time_since_epoch().count();
}

inline Instant instantOf(qint64 milliseconds) {
    return Instant{std::chrono::milliseconds{milliseconds}};
}

// The cards that `tail` picks and orders. `tail` is a WHERE clause and an ORDER BY over the
// aliases c (the card), s (its sentence, or the one its word was last met in) and w (its word).
std::vector<StudyCard> selectCards(SqlDatabase& db, const QByteArray& tail,
                                   const std::vector<SqlValue>& values = {});

// The card's schedule, when it is an active card.
std::optional<SchedulerCard> activeSchedule(SqlDatabase& db, CardId card);

// The row of a sentence with this place and English, made or brought up to date (the Chinese
// and the times may change without the sentence changing).
std::optional<qint64> storeSentence(SqlDatabase& db, const StudySentence& sentence);

enum class CardOwner { Sentence, Word };
// The card of a sentence or word row, made new and due `now` when there is none yet, made
// active again when there is.
std::optional<CardId> ensureCard(SqlDatabase& db, CardOwner owner, qint64 ownerRow, Instant now);

// Stores the schedule after a review and logs the review.
bool storeReview(SqlDatabase& db, CardId card, Rating rating, const SchedulerCard& before,
                 const SchedulerCard& after);

} // namespace lumeport
