#include "StudySchema.h"

#include "SqlDatabase.h"

#include <QByteArray>
#include <QSet>
#include <QStringList>
#include <array>

namespace lumeport {

namespace {

// The first release: cards for sentences and words, every review, the notebook's meetings and
// the learner's settings. Times are UTC milliseconds; a sentence is known by its place and a
// hash of its English, so a changed lesson never grades the wrong sentence.
constexpr const char* kFirstRelease = R"sql(
CREATE TABLE settings (
  key TEXT PRIMARY KEY,
  value NOT NULL
) WITHOUT ROWID;

CREATE TABLE sentences (
  id INTEGER PRIMARY KEY,
  course TEXT NOT NULL,
  lesson INTEGER NOT NULL,
  sentence INTEGER NOT NULL,
  english_hash INTEGER NOT NULL,
  english TEXT NOT NULL,
  chinese TEXT NOT NULL,
  start_ms INTEGER NOT NULL,
  end_ms INTEGER NOT NULL,
  UNIQUE (course, lesson, sentence, english_hash)
);

CREATE TABLE words (
  id INTEGER PRIMARY KEY,
  headword TEXT NOT NULL UNIQUE,
  pronunciation TEXT NOT NULL,
  meaning TEXT NOT NULL,
  added_at INTEGER NOT NULL,
  removed INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE meetings (
  id INTEGER PRIMARY KEY,
  word_id INTEGER NOT NULL REFERENCES words(id),
  sentence_id INTEGER NOT NULL REFERENCES sentences(id),
  met_at INTEGER NOT NULL
);
CREATE INDEX meetings_by_word ON meetings(word_id, met_at);

-- A card is a sentence's or a word's. A card of a sentence whose English changed stays for its
-- reviews but is no longer active: never due again.
CREATE TABLE cards (
  id INTEGER PRIMARY KEY,
  sentence_id INTEGER UNIQUE REFERENCES sentences(id),
  word_id INTEGER UNIQUE REFERENCES words(id),
  active INTEGER NOT NULL DEFAULT 1,
  created_at INTEGER NOT NULL,
  due_at INTEGER NOT NULL,
  stability REAL NOT NULL,
  difficulty REAL NOT NULL,
  elapsed_days INTEGER NOT NULL,
  scheduled_days INTEGER NOT NULL,
  learning_step INTEGER NOT NULL,
  reps INTEGER NOT NULL,
  lapses INTEGER NOT NULL,
  state INTEGER NOT NULL,
  last_review_at INTEGER,
  CHECK ((sentence_id IS NULL) <> (word_id IS NULL))
);
CREATE INDEX cards_by_due ON cards(active, due_at);

CREATE TABLE reviews (
  id INTEGER PRIMARY KEY,
  card_id INTEGER NOT NULL REFERENCES cards(id),
  rating INTEGER NOT NULL CHECK (rating BETWEEN 1 AND 4),
  reviewed_at INTEGER NOT NULL,
  elapsed_days INTEGER NOT NULL,
  state_before INTEGER NOT NULL,
  stability_before REAL NOT NULL,
  difficulty_before REAL NOT NULL,
  scheduled_days_before INTEGER NOT NULL,
  due_before INTEGER NOT NULL,
  state_after INTEGER NOT NULL,
  stability_after REAL NOT NULL,
  difficulty_after REAL NOT NULL,
  scheduled_days_after INTEGER NOT NULL,
  due_after INTEGER NOT NULL
);
CREATE INDEX reviews_by_time ON reviews(reviewed_at);
CREATE INDEX reviews_by_card ON reviews(card_id, reviewed_at);
)sql";

// The learner's spoken takes of a sentence and their scores.
constexpr const char* kSpokenTakes = R"sql(
CREATE TABLE takes (
  id INTEGER PRIMARY KEY,
  sentence_id INTEGER NOT NULL REFERENCES sentences(id),
  take INTEGER NOT NULL,
  path TEXT NOT NULL,
  recorded_at INTEGER NOT NULL,
  intonation REAL,
  rhythm REAL,
  voiced_share_take REAL,
  voiced_share_lesson REAL,
  UNIQUE (sentence_id, take)
);
)sql";

// Step n brings a database from version n - 1 to version n.
constexpr std::array<const char*, kStudySchemaVersion> kSteps{kFirstRelease, kSpokenTakes};

bool setVersion(SqlDatabase& db, int version) {
    return db.exec(QByteArray("PRAGMA user_version = " + QByteArray::number(version)).constData());
}

// Every table and index with the statement that made it; nothing when it cannot be read.
std::optional<QSet<QString>> schemaOf(SqlDatabase& db) {
    QSet<QString> schema;
    SqlQuery row(db, "SELECT type, name, tbl_name, coalesce(sql, '') FROM sqlite_schema");
    while (row.next())
        schema.insert(
            QStringList{row.text(0), row.text(1), row.text(2), row.text(3).simplified()}.join(
                u'|'));
    if (!row.ok()) return std::nullopt;
    return schema;
}

} // namespace

std::optional<int> studySchemaVersion(SqlDatabase& db) {
    SqlQuery query(db, "PRAGMA user_version");
    if (!query.next()) return std::nullopt;
    return int(query.integer(0));
}

bool hasStudySchema(SqlDatabase& db, int version) {
    const std::unique_ptr<SqlDatabase> made =
        SqlDatabase::open(QStringLiteral(":memory:"), SqlDatabase::Mode::ReadWriteCreate, nullptr);
    if (!made || !migrateStudySchema(*made, version)) return false;
    // Every table and index of the version, as it made them; what else the file holds (the
    // statistics an ANALYZE leaves, a view of the learner's own) is no concern of the record's.
    // A file at version 0 is an empty one about to become a record, so it holds nothing else.
    const std::optional<QSet<QString>> ours = schemaOf(*made);
    const std::optional<QSet<QString>> theirs = schemaOf(db);
    if (!ours || !theirs) return false;
    return version == 0 ? *theirs == *ours : theirs->contains(*ours);
}

bool migrateStudySchema(SqlDatabase& db, int target) {
    SqlTransaction transaction(db);
    const int from = studySchemaVersion(db).value_or(-1);
    if (!transaction.began() || from < 0 || target < 0 || target > kStudySchemaVersion)
        return false;
    for (int version = from + 1; version <= target; ++version)
        if (!db.exec(kSteps[std::size_t(version - 1)])) return false;
    return from >= target || (setVersion(db, target) && transaction.commit());
}

} // namespace lumeport
