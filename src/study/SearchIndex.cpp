/*
 * Keeps the sentences of every lesson in a full-text table. Each row id packs a course key, a
 * lesson and a sentence; course names map to keys in one table, and each lesson's script signature
 * sits in another. A fixed set of statements is prepared once per connection. If any of them
 * cannot be prepared, or a later result code reports damage, the database is reset and the
 * statements are prepared again. Writes pass through writeAll, which wraps them in one transaction
 * and retries once on an empty index when no course key is left between two neighbours. A search
 * reads the course map and the matching rows inside one read transaction and turns each row id
 * back into a lesson place.
 */
#include "SearchIndex.h"

#include "CoursePaths.h"
#include "DocumentText.h"
#include "SearchDatabase.h"
#include "SearchRowKey.h"
#include "SearchText.h"

#include <QDir>
#include <sqlite3.h>
#include <utility>

namespace lumeport {

namespace {

using Statement = SearchDatabase::Statement;

} // namespace

struct SearchIndex::Statements {
    explicit Statements(const SearchDatabase& db)
        : hits(db, "SELECT rowid, english, chinese, start_time, end_time FROM sentence "
                   "WHERE sentence MATCH ?1 ORDER BY rowid LIMIT ?2")
        , count(db, "SELECT count(*) FROM sentence WHERE sentence MATCH ?1")
        , removeRows(db, "DELETE FROM sentence WHERE rowid BETWEEN ?1 AND ?2")
        , addSentence(db, "INSERT INTO sentence(rowid, english, chinese, start_time, end_time) "
                          "VALUES (?1, ?2, ?3, ?4, ?5)")
        , keepLesson(db, "INSERT OR REPLACE INTO lesson VALUES (?1, ?2, ?3, ?4)")
        , dropLesson(db, "DELETE FROM lesson WHERE course_key = ?1 AND lesson = ?2")
        , findCourse(db, "SELECT key FROM course WHERE name = ?1")
        , addCourse(db, "INSERT INTO course(key, name) VALUES (?1, ?2)")
        , allCourses(db, "SELECT key, name FROM course")
        , allLessons(db, "SELECT name, lesson, script_size, script_modified_ms "
                         "FROM lesson JOIN course ON course.key = course_key")
        , dropEmptyCourses(db, "DELETE FROM course WHERE key NOT IN "
                               "(SELECT DISTINCT course_key FROM lesson)") {}

    // Callers use the statements without checking them one by one, so a single failed preparation
    // means there is no index.
    bool areReady() const {
        for (const Statement* s :
             {&hits, &count, &removeRows, &addSentence, &keepLesson, &dropLesson, &findCourse,
              &addCourse, &allCourses, &allLessons, &dropEmptyCourses})
            if (!s->isReady()) return false;
        return true;
    }

    Statement hits, count;
    Statement removeRows, addSentence, keepLesson, dropLesson;
    Statement findCourse, addCourse, allCourses, allLessons, dropEmptyCourses;
};

QString SearchIndex::pathIn(const QString& programDir) {
    return ProgramPath(programDir, {QStringLiteral("SETTING"), QStringLiteral("search.db")});
}

SearchIndex::SearchIndex(const QString& databasePath)
    : db_(std::make_unique<SearchDatabase>(databasePath)) {
    // Tables the statements cannot be made for are damage like any other.
    if (!prepareStatements() && db_->reset()) prepareStatements();
}

SearchIndex::~SearchIndex() = default;

bool SearchIndex::isAvailable() const {
    return statements_ != nullptr;
}

bool SearchIndex::takeResetNotice() {
    return db_->takeResetNotice();
}

bool SearchIndex::prepareStatements() {
    // Dropped first, so no statement is left prepared on a connection that the caller may be about
    // to close.
    statements_.reset();
    if (!db_->isOpen()) return false;
    statements_ = std::make_unique<Statements>(*db_);
    if (!statements_->areReady()) statements_.reset();
    return statements_ != nullptr;
}

bool SearchIndex::failed(int resultCode) {
    if (!SearchDatabase::isDamage(resultCode)) return false;
    // The statements are finalized before reset() closes the connection and deletes the file.
    statements_.reset();
    if (db_->reset()) prepareStatements();
    return false;
}

bool SearchIndex::writeAll(const std::function<bool()>& writes) {
    // The second pass runs only on an index that was just reset after it ran out of course keys.
    for (int attempt = 0; attempt < 2; ++attempt) {
        int failure = SQLITE_OK;
        {
            SearchDatabase::WriteTransaction transaction(*db_);
            if (transaction.isOpen() && writes() && transaction.commit()) return true;
            // Taken before the rollback, which would hide it.
            failure = db_->lastFailure();
        }
        // exchange clears the flag, so a retry that fails for another reason goes through failed()
        // and is not reset a second time.
        if (!std::exchange(outOfCourseKeys_, false)) return failed(failure);
        // No key is left between two courses: start again empty, where every key is free; the
        // reset notice has the caller update the rest of the library.
        if (!db_->reset() || !prepareStatements()) return false;
    }
    // Reached only when both attempts ran out of course keys.
    return false;
}

std::optional<SearchIndex::CourseKeys> SearchIndex::courseKeys() {
    CourseKeys courses;
    Statement& all = statements_->allCourses;
    while (all.step())
        courses.emplace(all.integer(0), all.text(1));
    const int result = all.result();
    all.reset();
    if (result == SQLITE_DONE) return courses;
    failed(result);
    return std::nullopt;
}

qint64 SearchIndex::courseKey(const QString& course, bool create) {
    Statement& find = statements_->findCourse;
    find.bind(1, course);
    // 0 serves as "none" because course keys lie strictly above 0.
    const qint64 found = find.step() ? find.integer(0) : 0;
    find.reset();
    if (found || !create) return found;
    const auto courses = courseKeys();
    if (!courses) return 0;
    qint64 before = 0, after = kCourseKeyEnd;
    // Stops at the first stored course that sorts after the new name. With courses at 2^20 and
    // 2^21 and a name between them, before=2^20 and after=2^21 give 2^20+2^19; a name after both
    // gives 2^21+2^20.
    for (const auto& [key, name] : *courses) {
        if (ComesBefore(course, name)) {
            after = key;
            break;
        }
        before = key;
    }
    const qint64 key = courseKeyBetween(before, after);
    // A key of 0 makes the writes return false; writeAll then reads this flag to decide between a
    // reset and a plain failure.
    outOfCourseKeys_ = key == 0;
    return key && statements_->addCourse.bind(1, key).bind(2, course).run() ? key : 0;
}

std::optional<std::vector<SearchIndex::StoredLesson>> SearchIndex::storedLessons() {
    std::vector<StoredLesson> lessons;
    Statement& all = statements_->allLessons;
    while (all.step())
        lessons.push_back(
            {all.text(0), int(all.integer(1)), ScriptSignature{all.integer(2), all.integer(3)}});
    const int result = all.result();
    all.reset();
    if (result == SQLITE_DONE) return lessons;
    failed(result);
    return std::nullopt;
}

bool SearchIndex::removeEmptyCourses() {
    // A course whose last lesson left gives up its key, which frees room between its neighbours.
    return statements_->dropEmptyCourses.run();
}

SearchResults SearchIndex::search(const QString& learnerText, int limit) {
    const QString expression = searchExpression(learnerText);
    // An empty expression matches nothing, and without statements the index is unavailable.
    if (expression.isEmpty() || !statements_) return {};
    // One snapshot for the courses and the sentences, whatever other connections commit.
    if (!db_->execute("BEGIN")) return {};
    SearchResults results;
    // A negative limit becomes 0. No hit is then kept, and because 0 < 0 is false the count still
    // runs, so the result holds only the total.
    const bool found = collectHits(expression, std::max(limit, 0), results);
    // Ends the read snapshot; it runs whether or not collecting succeeded.
    db_->execute("COMMIT");
    return found ? results : SearchResults{};
}

// The first hits in row order, which is the library's order, and the count of them all.
bool SearchIndex::collectHits(const QString& expression, int limit, SearchResults& results) {
    const auto courses = courseKeys();
    if (!courses) return false;
    Statement& hits = statements_->hits;
    hits.bind(1, expression).bind(2, qint64(limit));
    while (hits.step()) {
        const qint64 row = hits.integer(0);
        const auto course = courses->find(courseKeyOfRow(row));
        // A row whose course key is not in the map read above is skipped.
        if (course == courses->end()) continue;
        results.hits.push_back({{course->second, int(lessonOfRow(row))},
                                int(sentenceOfRow(row)),
                                hits.text(1),
                                hits.text(2),
                                hits.real(3),
                                hits.real(4)});
    }
    int result = hits.result();
    hits.reset();
    if (result != SQLITE_DONE) return failed(result);
    results.total = static_cast<int>(results.hits.size());
    // Fewer than the limit: that was all of them, no need to count.
    if (results.total < limit) return true;
    Statement& count = statements_->count;
    const bool counted = count.bind(1, expression).step();
    result = count.result();
    if (counted) results.total = static_cast<int>(count.integer(0));
    count.reset();
    return counted || failed(result);
}

bool SearchIndex::replaceLesson(qint64 courseKey, int lesson, const SentenceTable& sentences,
                                const ScriptSignature& signature) {
    // Covers sentences 0 through kLargestRowPart of the lesson, so every old row goes, however
    // many there were.
    const SearchRowRange rows = lessonRows(courseKey, lesson);
    Statements& s = *statements_;
    if (!s.removeRows.bind(1, rows.first).bind(2, rows.last).run()) return false;
    // Sentences past kLargestRowPart would spill into the lesson bits of the row id; a table of
    // 70000 sentences keeps its first 65535.
    const int last = static_cast<int>(std::min<qint64>(sentences.SentenceCount(), kLargestRowPart));
    for (int i = 1; i <= last; ++i) {
        const SentenceEntry& e = sentences[i];
        s.addSentence.bind(1, searchRowKey(courseKey, lesson, i))
            .bind(2, e.EnglishText)
            .bind(3, e.ChineseText)
            .bind(4, SecondsFromTimeText(e.StartTime))
            .bind(5, SecondsFromTimeText(e.EndTime));
        if (!s.addSentence.run()) return false;
    }
    // INSERT OR REPLACE overwrites the lesson's earlier signature, which the update later compares
    // against the script on disk.
    return s.keepLesson.bind(1, courseKey)
        .bind(2, qint64(lesson))
        .bind(3, signature.size)
        .bind(4, signature.modifiedMs)
        .run();
}

bool SearchIndex::indexLesson(const LessonPlace& lesson, const SentenceTable& sentences,
                              const ScriptSignature& signature) {
    // A lesson number above kLargestRowPart would spill into the course bits of its row ids.
    if (!statements_ || !lesson.isLesson() || lesson.lesson > kLargestRowPart) return false;
    return writeAll([&] {
        const qint64 course = courseKey(lesson.course, true);
        return course && replaceLesson(course, lesson.lesson, sentences, signature);
    });
}

bool SearchIndex::removeLesson(const LessonPlace& lesson) {
    if (!statements_ || !lesson.isLesson() || lesson.lesson > kLargestRowPart) return false;
    return writeAll([&] {
        const qint64 course = courseKey(lesson.course, false);
        // A course with no key has nothing indexed, so there is nothing to remove and that counts
        // as success.
        if (!course) return true;
        const SearchRowRange rows = lessonRows(course, lesson.lesson);
        Statements& s = *statements_;
        return s.removeRows.bind(1, rows.first).bind(2, rows.last).run() &&
               s.dropLesson.bind(1, course).bind(2, qint64(lesson.lesson)).run();
    });
}

bool SearchIndex::indexLessonScript(const QString& programDir, const LessonPlace& lesson) {
    const QString path = LessonScriptPath(programDir, lesson.course, lesson.lesson);
    const ScriptSignature signature = scriptSignature(path);
    const DocumentRead script =
        signature.size >= 0 ? readDocument(path) : DocumentRead{false, {}, {}};
    // True only when the script is missing and its lesson leaves cleanly; a script that exists but
    // cannot be read still drops the lesson, yet reports false.
    if (!script.ok) return removeLesson(lesson) && signature.size < 0;
    return indexLesson(lesson, SentenceTable::FromScriptText(script.text), signature);
}

} // namespace lumeport
