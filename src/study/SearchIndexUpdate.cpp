// The library-wide update of the search index: what changed on disk since the last one.
#include "CoursePaths.h"
#include "DocumentText.h"
#include "SearchDatabase.h"
#include "SearchIndex.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFileInfo>
#include <map>
#include <optional>
#include <set>
#include <utility>

namespace lumeport {

namespace {

// How long one batch of lessons holds the index for writing before it lets others write.
constexpr qint64 kBatchMs = 200;

using LessonKey = std::pair<QString, int>;

struct ScriptOnDisk {
    LessonPlace lesson;
    QString path;
    ScriptSignature signature;
};

// The script of every lesson the library lists, where there is one.
std::vector<ScriptOnDisk> scriptsOf(const QString& programDir, const CourseLibrary& library) {
    std::vector<ScriptOnDisk> scripts;
    for (const Course& course : library.courses()) {
        for (int n = 1; n <= course.titles.size(); ++n) {
            QString path = LessonScriptPath(programDir, course.name, n);
            const ScriptSignature signature = scriptSignature(path);
            if (signature.size >= 0)
                scripts.push_back({{course.name, n}, std::move(path), signature});
        }
    }
    return scripts;
}

// A run of writes committed every kBatchMs, so a cancelled or failed update keeps what it did
// and the interface thread's own writes never wait long.
class WriteBatches {
public:
    explicit WriteBatches(SearchDatabase& db)
        : db_(db) {}

    bool next() {
        if (transaction_ && clock_.elapsed() < kBatchMs) return true;
        if (!finish()) return false;
        transaction_.emplace(db_);
        clock_.start();
        return transaction_->isOpen();
    }
    bool finish() {
        const bool committed = !transaction_ || transaction_->commit();
        transaction_.reset();
        return committed;
    }

private:
    SearchDatabase& db_;
    std::optional<SearchDatabase::WriteTransaction> transaction_;
    QElapsedTimer clock_;
};

// Indexes the script, or drops its lesson when it cannot be read.
bool readScript(SearchIndex& index, const ScriptOnDisk& script, UpdateSummary& summary) {
    const DocumentRead read = readDocument(script.path);
    if (!read.ok) {
        ++summary.lessonsRemoved;
        return index.removeLesson(script.lesson);
    }
    ++summary.lessonsRead;
    return index.indexLesson(script.lesson, SentenceTable::FromScriptText(read.text),
                             script.signature);
}

} // namespace

ScriptSignature scriptSignature(const QString& scriptPath) {
    const QFileInfo file(scriptPath);
    if (!file.isFile()) return {};
    return {file.size(), file.lastModified().toMSecsSinceEpoch()};
}

UpdateSummary SearchIndex::update(const QString& programDir, const CourseLibrary& library,
                                  const UpdateProgress& progress) {
    UpdateSummary summary;
    const auto stored = statements_ ? storedLessons() : std::nullopt;
    if (!stored) return {.ok = false};
    const std::vector<ScriptOnDisk> scripts = scriptsOf(programDir, library);
    WriteBatches batches(*db_);

    // 1. Lessons whose script is gone, or no longer in the library, leave the index.
    std::set<LessonKey> present;
    for (const ScriptOnDisk& script : scripts)
        present.emplace(script.lesson.course, script.lesson.lesson);
    std::map<LessonKey, ScriptSignature> indexed;
    for (const StoredLesson& lesson : *stored) {
        const LessonKey key{lesson.course, lesson.lesson};
        indexed.emplace(key, lesson.signature);
        if (present.count(key)) continue;
        summary.ok = batches.next() && removeLesson({lesson.course, lesson.lesson});
        if (!summary.ok) return summary;
        ++summary.lessonsRemoved;
    }

    // 2. Scripts that are new or changed since they were indexed are read.
    const int total = static_cast<int>(scripts.size());
    for (int done = 0; done < total; ++done) {
        summary.cancelled = progress.cancel && progress.cancel->load();
        if (summary.cancelled) break;
        const ScriptOnDisk& script = scripts[size_t(done)];
        const auto known = indexed.find({script.lesson.course, script.lesson.lesson});
        if (known != indexed.end() && known->second == script.signature) {
            ++summary.lessonsKept;
        } else {
            summary.ok = batches.next() && readScript(*this, script, summary);
            if (!summary.ok) return summary;
        }
        if (progress.report) progress.report(done + 1, total);
    }
    summary.ok = batches.finish() && removeEmptyCourses();
    return summary;
}

} // namespace lumeport
