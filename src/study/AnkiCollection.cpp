/*
 * Builds a new Anki collection file in the version 11 layout. It opens or creates the SQLite file,
 * creates the tables, and then, inside one transaction, writes the single col row and each note
 * with its one new card. The col row carries JSON for the collection options, the note types, the
 * decks and the deck options. CollectionWriter owns the connection, and each of its steps returns
 * an empty string or a message naming the file and SQLite's error. WriteAnkiCollection runs the
 * steps in order and stops at the first message, so the commit runs only when every insert
 * succeeded.
 */
#include "AnkiCollection.h"

#include "AnkiFieldText.h"
#include "AnkiIds.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <memory>
#include <sqlite3.h>
#include <variant>

namespace lumeport {

namespace {

// The tables and indexes of the layout the importer reads (its version 11).
constexpr const char* kSchema = R"(
create table col (id integer primary key, crt integer not null, mod integer not null,
  scm integer not null, ver integer not null, dty integer not null, usn integer not null,
  ls integer not null, conf text not null, models text not null, decks text not null,
  dconf text not null, tags text not null);
create table notes (id integer primary key, guid text not null, mid integer not null,
  mod integer not null, usn integer not null, tags text not null, flds text not null,
  sfld integer not null, csum integer not null, flags integer not null, data text not null);
create table cards (id integer primary key, nid integer not null, did integer not null,
  ord integer not null, mod integer not null, usn integer not null, type integer not null,
  queue integer not null, due integer not null, ivl integer not null, factor integer not null,
  reps integer not null, lapses integer not null, left integer not null, odue integer not null,
  odid integer not null, flags integer not null, data text not null);
create table revlog (id integer primary key, cid integer not null, usn integer not null,
  ease integer not null, ivl integer not null, lastIvl integer not null,
  factor integer not null, time integer not null, type integer not null);
create table graves (usn integer not null, oid integer not null, type integer not null);
create index ix_notes_usn on notes (usn);
create index ix_cards_usn on cards (usn);
create index ix_revlog_usn on revlog (usn);
create index ix_cards_nid on cards (nid);
create index ix_cards_sched on cards (did, queue, due);
create index ix_revlog_cid on revlog (cid);
create index ix_notes_csum on notes (csum);
)";

// Written into col.ver, and must agree with the layout kSchema creates.
constexpr int kLayoutVersion = 11;
// Id 1 is used for a "Default" deck that is written beside the export's own deck.
constexpr qint64 kDefaultDeck = 1;
// Id of the single options group: each deck's conf points to it, and deckOptionsJson stores the
// group under this key.
constexpr qint64 kDefaultOptions = 1;
// Every note carries this tag, so the learner finds what came from here.
const QString kTags = QStringLiteral(" lumeport ");

// Lets the unique_ptr close the connection on every return path, including the early returns after
// a failed open or prepare.
struct DatabaseCloser {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
// Finalizes a statement when insert returns, whether the statement succeeded or failed.
struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Database = std::unique_ptr<sqlite3, DatabaseCloser>;
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// A value bound to a statement's next parameter.
using Value = std::variant<qint64, QString>;

// Each method returns an empty string on success, else the text from failure(). open must come
// first, because the other methods use db_.
class CollectionWriter {
public:
    explicit CollectionWriter(const QString& path)
        : path_(path) {}
    QString open();
    QString execute(const char* sql);
    QString insert(const char* sql, std::initializer_list<Value> values);

private:
    // sqlite3_errmsg reports the connection's most recent error, so this must be called straight
    // after the failing call, before any other call on db_.
    QString failure() const {
        return QStringLiteral("Cannot write %1: %2")
            .arg(QDir::toNativeSeparators(path_), QString::fromUtf8(sqlite3_errmsg(db_.get())));
    }

    QString path_;
    Database db_;
};

// raw is adopted before the status is checked, because SQLite can hand back a handle even when
// opening fails. That handle then supplies the error message and is still closed.
QString CollectionWriter::open() {
    sqlite3* raw = nullptr;
    const int status = sqlite3_open_v2(QFile::encodeName(path_).constData(), &raw,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    db_.reset(raw);
    if (status != SQLITE_OK) return failure();
    // The file is thrown away whole when anything fails, so it needs no journal.
    return execute("pragma journal_mode = off; pragma synchronous = off;");
}

QString CollectionWriter::execute(const char* sql) {
    return sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK ? QString()
                                                                                : failure();
}

// Values bind in order to parameters 1, 2, …, so their count and kinds must match the '?' marks in
// sql. A qint64 binds as an integer and a QString as UTF-8 text. Success means one step that
// reaches SQLITE_DONE.
QString CollectionWriter::insert(const char* sql, std::initializer_list<Value> values) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db_.get(), sql, -1, &raw, nullptr) != SQLITE_OK) return failure();
    Statement statement(raw);
    int index = 1;
    for (const Value& value : values) {
        if (const qint64* number = std::get_if<qint64>(&value)) {
            sqlite3_bind_int64(raw, index++, *number);
        } else {
            const QByteArray text = std::get<QString>(value).toUtf8();
            // SQLITE_TRANSIENT makes SQLite copy the bytes, since text is destroyed at the end of
            // each loop pass, before the step runs.
            sqlite3_bind_text(raw, index++, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        }
    }
    return sqlite3_step(raw) == SQLITE_DONE ? QString() : failure();
}

// Compact form, with no whitespace, since the result is stored as column text.
QByteArray compact(const QJsonObject& object) {
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// Per-day counters start at [0, 0]. dyn 0 marks an ordinary deck rather than a filtered one, and
// conf links it to the single options group.
QJsonObject deckJson(qint64 id, const QString& name, qint64 modified) {
    const QJsonArray today{0, 0};
    return {{"id", id},
            {"name", name},
            {"mod", modified},
            {"usn", 0},
            {"lrnToday", today},
            {"revToday", today},
            {"newToday", today},
            {"timeToday", today},
            {"collapsed", false},
            {"browserCollapsed", false},
            {"desc", ""},
            {"dyn", 0},
            {"conf", kDefaultOptions},
            {"extendNew", 0},
            {"extendRev", 0}};
}

// Keyed by each deck's id as a string: the stock "Default" deck and the export's deck, both
// stamped with the export's time.
QByteArray decksJson(const AnkiCollectionContent& content) {
    const qint64 id = AnkiDeckId(content.deckName);
    return compact(
        {{QString::number(kDefaultDeck),
          deckJson(kDefaultDeck, QStringLiteral("Default"), content.modifiedSeconds)},
         {QString::number(id), deckJson(id, content.deckName, content.modifiedSeconds)}});
}

// The importer's stock study options; the learner's own options are never touched.
QByteArray deckOptionsJson() {
    const QJsonObject options{{"id", kDefaultOptions},
                              {"name", "Default"},
                              {"mod", 0},
                              {"usn", 0},
                              {"maxTaken", 60},
                              {"autoplay", true},
                              {"timer", 0},
                              {"replayq", true},
                              {"dyn", false},
                              {"new", QJsonObject{{"bury", false},
                                                  {"delays", QJsonArray{1.0, 10.0}},
                                                  {"initialFactor", 2500},
                                                  {"ints", QJsonArray{1, 4, 0}},
                                                  {"order", 1},
                                                  {"perDay", 20}}},
                              {"rev", QJsonObject{{"bury", false},
                                                  {"ease4", 1.3},
                                                  {"ivlFct", 1.0},
                                                  {"maxIvl", 36500},
                                                  {"perDay", 200},
                                                  {"hardFactor", 1.2}}},
                              {"lapse", QJsonObject{{"delays", QJsonArray{10.0}},
                                                    {"leechAction", 1},
                                                    {"leechFails", 8},
                                                    {"minInt", 1},
                                                    {"mult", 0.0}}}};
    return compact({{QString::number(kDefaultOptions), options}});
}

// The export's deck is made current and active. nextPos is one past the notes because writeNote
// gives them dues 1 to n; for example, 3 notes take dues 1, 2 and 3, so nextPos is 4.
QByteArray collectionOptionsJson(const AnkiCollectionContent& content) {
    const qint64 deck = AnkiDeckId(content.deckName);
    return compact({{"activeDecks", QJsonArray{deck}},
                    {"curDeck", deck},
                    {"curModel", SentenceNoteType().id()},
                    {"newSpread", 0},
                    {"collapseTime", 1200},
                    {"timeLim", 0},
                    {"estTimes", true},
                    {"dueCounts", true},
                    {"nextPos", qint64(content.notes.size()) + 1},
                    {"sortType", "noteFld"},
                    {"sortBackwards", false},
                    {"addToCur", true}});
}

// Both note types are always written, keyed by their ids and tied to the export's deck, even when
// the notes use only one of them.
QByteArray noteTypesJson(const AnkiCollectionContent& content) {
    const qint64 deck = AnkiDeckId(content.deckName);
    QJsonObject types;
    for (const AnkiNoteType* type : {&SentenceNoteType(), &WordNoteType()})
        types.insert(QString::number(type->id()), NoteTypeJson(*type, deck));
    return compact(types);
}

// crt is the local midnight of the export's day in seconds, while mod and scm are in milliseconds
// (now * 1000). The remaining '?' marks take ver, then the collection options, note types, decks
// and deck options, in the schema's column order.
QString writeCollectionRow(CollectionWriter& db, const AnkiCollectionContent& content) {
    const qint64 now = content.modifiedSeconds;
    const qint64 dayStart =
        QDateTime::fromSecsSinceEpoch(now).date().startOfDay().toSecsSinceEpoch();
    return db.insert("insert into col values (1, ?, ?, ?, ?, 0, 0, 0, ?, ?, ?, ?, '{}')",
                     {dayStart, now * 1000, now * 1000, qint64(kLayoutVersion),
                      QString::fromUtf8(collectionOptionsJson(content)),
                      QString::fromUtf8(noteTypesJson(content)),
                      QString::fromUtf8(decksJson(content)), QString::fromUtf8(deckOptionsJson())});
}

// sfld holds the first field's text as FieldText gives it, and csum is that text's checksum. flds
// is every field joined by kFieldSeparator.
QString writeNote(CollectionWriter& db, const AnkiNoteRow& note, qint64 deck, qint64 due,
                  qint64 modified) {
    const QString sortText = FieldText(note.fields.value(0));
    QString problem =
        db.insert("insert into notes values (?, ?, ?, ?, 0, ?, ?, ?, ?, 0, '')",
                  {note.id, note.guid, note.type->id(), modified, kTags,
                   note.fields.join(kFieldSeparator), sortText, FieldChecksum(sortText)});
    // The card is written only when its note went in, so a card never refers to a missing note.
    if (!problem.isEmpty()) return problem;
    // A new card (type and queue 0) due in the order the notes came.
    return db.insert("insert into cards values (?, ?, ?, 0, ?, 0, 0, 0, ?, 0, 0, 0, 0, 0, 0, 0, "
                     "0, '')",
                     {note.cardId, note.id, deck, modified, due});
}

} // namespace

// The digest covers the fixed word "deck" and the name, so a given name yields the same id at
// every export.
qint64 AnkiDeckId(const QString& deckName) {
    return StableId(IdentityDigest({QStringLiteral("deck"), deckName}));
}

// Each step runs only while problem is empty. On any failure the remaining notes and the commit
// are skipped, and the connection closes when db goes out of scope.
QString WriteAnkiCollection(const QString& path, const AnkiCollectionContent& content) {
    CollectionWriter db(path);
    QString problem = db.open();
    if (problem.isEmpty()) problem = db.execute(kSchema);
    if (problem.isEmpty()) problem = db.execute("begin");
    if (problem.isEmpty()) problem = writeCollectionRow(db, content);
    const qint64 deck = AnkiDeckId(content.deckName);
    // Cards become due 1, 2, 3 … in the order of content.notes; collectionOptionsJson's nextPos
    // follows on from the last of them.
    qint64 due = 1;
    for (auto note = content.notes.begin(); problem.isEmpty() && note != content.notes.end();
         ++note)
        problem = writeNote(db, *note, deck, due++, content.modifiedSeconds);
    if (problem.isEmpty()) problem = db.execute("commit");
    return problem;
}

} // namespace lumeport
