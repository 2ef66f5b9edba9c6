// The notebook: the words the learner looked up, where each was met, and their cards.
#include "SqlDatabase.h"
#include "StudyRecord.h"
#include "StudyRows.h"

#include <QHash>

namespace lumeport {

namespace {

// Looking the same word up again in the same sentence soon after is still the one meeting: the
// learner clicked twice, or came back to it while listening.
constexpr std::chrono::hours kSameMeeting{1};

// Upserts on the unique headword. A word already stored keeps its id and added_at, gets the new
// pronunciation and meaning, and has `removed` cleared, so meeting a word that was taken out
// brings it back. Returns the row id from RETURNING, or nothing when no row came back.
std::optional<qint64> storeWord(SqlDatabase& db, const DictionaryWord& word, Instant now) {
    SqlQuery row(db,
                 "INSERT INTO words (headword, pronunciation, meaning, added_at)"
                 " VALUES (?1, ?2, ?3, ?4) ON CONFLICT (headword) DO UPDATE SET"
                 " pronunciation = excluded.pronunciation, meaning = excluded.meaning,"
                 " removed = 0 RETURNING id",
                 {word.headword, word.pronunciation, word.meaning, millisecondsOf(now)});
    if (!row.next()) return std::nullopt;
    return row.integer(0);
}

// Checks only the word's latest meeting. Example: the last meeting was at 10:00 in sentence 7. A
// look-up at 10:40 in sentence 7 is the same meeting. At 11:00 the gap equals the hour, which is
// not less, so it is a new meeting. A `now` earlier than the last meeting also counts as a new
// meeting.
bool isSameMeeting(SqlDatabase& db, qint64 word, qint64 sentence, Instant now) {
    SqlQuery last(db,
                  "SELECT sentence_id, met_at FROM meetings WHERE word_id = ?1"
                  " ORDER BY met_at DESC, id DESC LIMIT 1",
                  {word});
    return last.next() && last.integer(0) == sentence &&
           now - instantOf(last.integer(1)) < kSameMeeting && now >= instantOf(last.integer(1));
}

bool storeMeeting(SqlDatabase& db, qint64 word, qint64 sentence, Instant now) {
    // A repeat look-up inserts nothing but still reports success, so meetWord goes on to ensure
    // the card and bring the dictionary text up to date.
    if (isSameMeeting(db, word, sentence, now)) return true;
    SqlQuery add(db, "INSERT INTO meetings (word_id, sentence_id, met_at) VALUES (?1, ?2, ?3)",
                 {word, sentence, millisecondsOf(now)});
    return add.run();
}

} // namespace

std::optional<CardId> StudyRecord::meetWord(const DictionaryWord& word, const StudySentence& where,
                                            Instant now) {
    // The comma operator records the error through failed() and then returns nothing. The same
    // pattern is used throughout.
    if (!db_) return failed({}), std::nullopt;
    if (word.headword.trimmed().isEmpty())
        return lastError_ = QStringLiteral("a word without a headword"), std::nullopt;
    // The word, its sentence, the meeting and the card are committed together. If any step fails,
    // commit is never reached.
    SqlTransaction transaction(*db_);
    if (!transaction.began()) return failed(QStringLiteral("cannot store the word")), std::nullopt;
    const std::optional<qint64> wordRow = storeWord(*db_, word, now);
    const std::optional<qint64> sentenceRow = storeSentence(*db_, where);
    // The meeting is stored only when both rows exist. ensureCard either makes a new card due
    // `now` or reactivates the word's existing card with its schedule unchanged.
    const std::optional<CardId> card =
        wordRow && sentenceRow && storeMeeting(*db_, *wordRow, *sentenceRow, now)
            ? ensureCard(*db_, CardOwner::Word, *wordRow, now)
            : std::nullopt;
    if (!card || !transaction.commit())
        return failed(QStringLiteral("cannot store the word")), std::nullopt;
    return card;
}

bool StudyRecord::removeFromNotebook(const QString& headword) {
    if (!db_) return failed({});
    SqlTransaction transaction(*db_);
    if (!transaction.began()) return failed(QStringLiteral("cannot take the word out"));
    // The card update matches the headword whether or not the word was removed. Headwords are
    // unique, so it touches at most one word's card.
    SqlQuery word(*db_, "UPDATE words SET removed = 1 WHERE headword = ?1 AND removed = 0",
                  {headword});
    SqlQuery card(*db_,
                  "UPDATE cards SET active = 0 WHERE word_id = (SELECT id FROM words"
                  " WHERE headword = ?1)",
                  {headword});
    // Both statements are prepared first and run here in order: the word, then its card.
    // Committing only after both have run keeps the notebook and the card's active flag
    // consistent.
    if (!word.run() || !card.run() || !transaction.commit())
        return failed(QStringLiteral("cannot take the word out of the notebook"));
    return true;
}

// Works in two passes. The first pass fills the entries newest-added first and maps each word id
// to its index. The second pass walks all meetings newest first and appends each one to its word's
// entry, so each entry's meetings are also newest first. The inner join with cards leaves out any
// word that has no card.
std::vector<NotebookEntry> StudyRecord::notebook() const {
    std::vector<NotebookEntry> entries;
    if (!db_) return entries;
    QHash<qint64, std::size_t> entryOfWord;
    SqlQuery words(*db_, "SELECT w.id, c.id, w.headword, w.pronunciation, w.meaning, w.added_at,"
                         " c.due_at FROM words w JOIN cards c ON c.word_id = w.id"
                         " WHERE w.removed = 0 ORDER BY w.added_at DESC, w.id DESC");
    while (words.next()) {
        entryOfWord.insert(words.integer(0), entries.size());
        entries.push_back({words.integer(1),
                           {words.text(2), words.text(3), words.text(4)},
                           instantOf(words.integer(5)),
                           instantOf(words.integer(6)),
                           {}});
    }
    SqlQuery meetings(*db_, "SELECT m.word_id, m.met_at, s.course, s.lesson, s.sentence, s.english,"
                            " s.chinese, s.start_ms, s.end_ms FROM meetings m"
                            " JOIN sentences s ON s.id = m.sentence_id"
                            " ORDER BY m.met_at DESC, m.id DESC");
    while (meetings.next()) {
        const auto entry = entryOfWord.constFind(meetings.integer(0));
        if (entry == entryOfWord.cend()) continue; // a word taken out of the notebook
        entries[*entry].meetings.push_back(
            {{meetings.text(2), int(meetings.integer(3)), int(meetings.integer(4)),
              meetings.text(5), meetings.text(6), std::chrono::milliseconds{meetings.integer(7)},
              std::chrono::milliseconds{meetings.integer(8)}},
             instantOf(meetings.integer(1))});
    }
    return entries;
}

QSet<QString> StudyRecord::notebookHeadwords() const {
    QSet<QString> headwords;
    if (!db_) return headwords;
    // Only words not taken out of the notebook are returned.
    SqlQuery row(*db_, "SELECT headword FROM words WHERE removed = 0");
    while (row.next())
        headwords.insert(row.text(0));
    return headwords;
}

bool StudyRecord::inNotebook(const QString& headword) const {
    if (!db_) return false;
    SqlQuery row(*db_, "SELECT 1 FROM words WHERE headword = ?1 AND removed = 0", {headword});
    return row.next();
}

} // namespace lumeport
