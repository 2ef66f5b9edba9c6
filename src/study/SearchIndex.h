#pragma once
// The full-text index of every sentence of the library, English and Chinese, kept in its own
// cache file SETTING/search.db: a learner searches the whole library for a phrase and gets the
// sentences that say it, each with what it takes to play it alone.
//
// One SearchIndex is one connection and belongs to the thread that made it. The library-wide
// update runs on a worker thread with an index of its own while the interface thread keeps
// searching with another; each sees the other's work as it is committed.

#include "CourseLibrary.h"
#include "LessonChoice.h"
#include "SentenceTable.h"

#include <QString>
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace lumeport {

class SearchDatabase;

struct SearchHit {
    LessonPlace lesson;
    int sentence = 0; // 1-based, as the sentence table counts
    QString english;
    QString chinese;
    std::optional<double> startTime; // seconds; none when the script's time does not parse
    std::optional<double> endTime;
};

struct SearchResults {
    // The first hits in the library's order: course as the library orders them, then lesson,
    // then sentence.
    std::vector<SearchHit> hits;
    int total = 0; // every sentence that matches, however many hits were kept
};

// What a lesson script was when it was indexed: a script with another size or time is read
// again.
struct ScriptSignature {
    qint64 size = -1;
    qint64 modifiedMs = 0; // since the epoch, UTC
    bool operator==(const ScriptSignature&) const = default;
};
// The signature of the script file now; size -1 when there is no such file.
ScriptSignature scriptSignature(const QString& scriptPath);

struct UpdateProgress {
    std::function<void(int done, int total)> report; // after each lesson; may be empty
    const std::atomic<bool>* cancel = nullptr;       // stops before the next lesson
};

struct UpdateSummary {
    int lessonsRead = 0;    // new or changed scripts indexed
    int lessonsKept = 0;    // unchanged since the last update
    int lessonsRemoved = 0; // no longer in the library or without a script
    bool cancelled = false;
    bool ok = true; // false when the index could not be written
};

class SearchIndex {
public:
    static constexpr int kDefaultHitLimit = 500;

    // SETTING/search.db under the ProgramDir.
    static QString pathIn(const QString& programDir);

    explicit SearchIndex(const QString& databasePath);
    ~SearchIndex();
    SearchIndex(const SearchIndex&) = delete;
    SearchIndex& operator=(const SearchIndex&) = delete;

    // False when no index could be made at the path; every call then finds and does nothing.
    bool isAvailable() const;
    // True once after the index started again empty (its file was damaged, or no room was left
    // to put a new course in its place among the others): time to update the whole library.
    bool takeResetNotice();

    // Sentences that hold every phrase of the learner's text (see searchExpression).
    SearchResults search(const QString& learnerText, int limit = kDefaultHitLimit);

    // Replaces the lesson's sentences in the index.
    bool indexLesson(const LessonPlace& lesson, const SentenceTable& sentences,
                     const ScriptSignature& signature = {});
    // Reads the lesson's script and indexes it, as after an import or an edit of the script; a
    // lesson without a readable script leaves the index.
    bool indexLessonScript(const QString& programDir, const LessonPlace& lesson);
    bool removeLesson(const LessonPlace& lesson);

    // Brings the whole index in line with the library: reads only the scripts that are new or
    // changed since they were indexed and drops the lessons that are gone.
    UpdateSummary update(const QString& programDir, const CourseLibrary& library,
                         const UpdateProgress& progress = {});

private:
    struct Statements;
    struct StoredLesson {
        QString course;
        int lesson;
        ScriptSignature signature;
    };
    using CourseKeys = std::map<qint64, QString>; // key to name; keys rise in library order

    bool prepareStatements();
    // Starts the index again when the result code says the file is damaged; always false.
    bool failed(int resultCode);
    // Runs the writes as one transaction (a savepoint inside an open one).
    bool writeAll(const std::function<bool()>& writes);
    // Read on every search: another connection may have added courses since.
    std::optional<CourseKeys> courseKeys();
    // The course's key, 0 when it has none (and `create` is false) or on failure.
    qint64 courseKey(const QString& course, bool create);
    std::optional<std::vector<StoredLesson>> storedLessons();
    bool removeEmptyCourses();
    bool replaceLesson(qint64 courseKey, int lesson, const SentenceTable& sentences,
                       const ScriptSignature& signature);
    bool collectHits(const QString& expression, int limit, SearchResults& results);

    std::unique_ptr<SearchDatabase> db_;
    std::unique_ptr<Statements> statements_;
    bool outOfCourseKeys_ = false;
};

} // namespace lumeport
