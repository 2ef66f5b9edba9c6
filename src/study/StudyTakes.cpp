// The learner's spoken takes of a sentence: their files and the scores of each against the
// lesson's original.
#include "SentenceHash.h"
#include "SqlDatabase.h"
#include "StudyRecord.h"
#include "StudyRows.h"

#include <QDir>
#include <QFileInfo>
#include <cmath>

namespace lumeport {

namespace {

SqlValue scoreValue(const std::optional<int>& score) {
    return score ? SqlValue(double(*score)) : SqlValue(nullptr);
}

std::optional<int> scoreAt(const SqlQuery& row, int column) {
    if (row.isNull(column)) return std::nullopt;
    return int(std::lround(row.real(column)));
}

bool storeTake(SqlDatabase& db, qint64 sentence, const StoredTake& take) {
    SqlQuery store(db,
                   "INSERT INTO takes (sentence_id, take, path, recorded_at, intonation, rhythm,"
                   " voiced_share_take, voiced_share_lesson)"
                   " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)"
                   " ON CONFLICT (sentence_id, take) DO UPDATE SET path = excluded.path,"
                   " recorded_at = excluded.recorded_at, intonation = excluded.intonation,"
                   " rhythm = excluded.rhythm, voiced_share_take = excluded.voiced_share_take,"
                   " voiced_share_lesson = excluded.voiced_share_lesson",
                   {sentence, qint64(take.take), take.path, millisecondsOf(take.recordedAt),
                    scoreValue(take.intonation), scoreValue(take.rhythm), take.voicedTake,
                    take.voicedOriginal});
    return store.run();
}

bool fileIsThere(const QString& path, const QString& programDir) {
    return QFileInfo::exists(QFileInfo(path).isAbsolute() ? path : QDir(programDir).filePath(path));
}

} // namespace

bool StudyRecord::recordTake(const StudySentence& sentence, const StoredTake& take) {
    if (!db_) return failed({});
    SqlTransaction transaction(*db_);
    if (!transaction.began()) return failed(QStringLiteral("cannot begin storing the take"));
    const std::optional<qint64> row = storeSentence(*db_, sentence);
    if (!row || !storeTake(*db_, *row, take) || !transaction.commit())
        return failed(QStringLiteral("cannot store the take"));
    return true;
}

std::vector<StoredTake> StudyRecord::takesOf(const StudySentence& s) const {
    std::vector<StoredTake> takes;
    if (!db_) return takes;
    SqlQuery row(*db_,
                 "SELECT t.take, t.path, t.recorded_at, t.intonation, t.rhythm,"
                 " t.voiced_share_take, t.voiced_share_lesson"
                 " FROM takes t JOIN sentences s ON s.id = t.sentence_id"
                 " WHERE s.course = ?1 AND s.lesson = ?2 AND s.sentence = ?3"
                 " AND s.english_hash = ?4 ORDER BY t.take DESC",
                 {s.course, qint64(s.lesson), qint64(s.sentence), englishHash(s.english)});
    while (row.next())
        takes.push_back({int(row.integer(0)), row.text(1), instantOf(row.integer(2)),
                         scoreAt(row, 3), scoreAt(row, 4), row.real(5), row.real(6)});
    return takes;
}

std::optional<int> StudyRecord::forgetDeletedTakes(const StudySentence& s,
                                                   const QString& programDir) {
    if (!db_) return failed({}), std::nullopt;
    SqlTransaction transaction(*db_);
    if (!transaction.began())
        return failed(QStringLiteral("cannot begin forgetting takes")), std::nullopt;
    std::vector<qint64> gone;
    SqlQuery row(*db_,
                 "SELECT t.id, t.path FROM takes t JOIN sentences s ON s.id = t.sentence_id"
                 " WHERE s.course = ?1 AND s.lesson = ?2 AND s.sentence = ?3",
                 {s.course, qint64(s.lesson), qint64(s.sentence)});
    while (row.next())
        if (!fileIsThere(row.text(1), programDir)) gone.push_back(row.integer(0));
    bool forgotten = row.ok();
    for (qint64 id : gone)
        forgotten = forgotten && SqlQuery(*db_, "DELETE FROM takes WHERE id = ?1", {id}).run();
    if (!forgotten || !transaction.commit())
        return failed(QStringLiteral("cannot forget the deleted takes")), std::nullopt;
    return int(gone.size());
}

} // namespace lumeport
