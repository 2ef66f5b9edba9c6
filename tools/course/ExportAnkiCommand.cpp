#include "ExportAnkiCommand.h"

#include "CourseLibrary.h"
#include "CoursePaths.h"
#include "DocumentText.h"
#include "LessonMediaFinder.h"
#include "LessonScript.h"
#include "ProgramDirArgument.h"
#include "ScriptJson.h"
#include "SentenceTable.h"
#include "ToolOutput.h"

#include <QDir>
#include <QFileInfo>
#include <csignal>
#include <optional>

namespace lumeport {

namespace {

const QString Usage = QStringLiteral(
    "usage: lumeport-course export-anki [PROGRAMDIR] OUT.apkg [--course NAME] [--all]");

const QString kDeckName = QStringLiteral("Lumeport");

struct ExportArguments {
    QString programDir;
    QString output;
    QString course; // empty: every course
    bool all = false;
};

std::optional<ExportArguments> argumentsOf(QStringList args) {
    ExportArguments request;
    const qsizetype courseAt = args.indexOf(QStringLiteral("--course"));
    if (courseAt >= 0) {
        if (courseAt + 1 >= args.size()) return std::nullopt;
        request.course = args[courseAt + 1];
        args.remove(courseAt, 2);
    }
    request.all = args.removeAll(QStringLiteral("--all")) > 0;
    for (const QString& arg : args)
        if (arg.startsWith(QStringLiteral("--"))) return std::nullopt;
    if (!ProgramDirArgument(args, 1, 1) || args.size() != 2) return std::nullopt;
    request.programDir = args[0];
    request.output = args[1];
    return request;
}

// Ctrl+C or a termination stops the export between two clips; it then removes what it made.
std::atomic_bool stopRequested = false;
static_assert(std::atomic_bool::is_always_lock_free, "set from a signal handler");

void requestStop(int) {
    stopRequested = true;
}

class StopOnSignal {
public:
    StopOnSignal()
        : interrupt_(std::signal(SIGINT, requestStop))
        , terminate_(std::signal(SIGTERM, requestStop)) {}
    ~StopOnSignal() {
        std::signal(SIGINT, interrupt_);
        std::signal(SIGTERM, terminate_);
    }
    StopOnSignal(const StopOnSignal&) = delete;
    StopOnSignal& operator=(const StopOnSignal&) = delete;

private:
    void (*interrupt_)(int);
    void (*terminate_)(int);
};

// The courses the export covers, in the library's order; an error when the one named is none.
std::optional<std::vector<Course>> coursesOf(const QString& programDir, const QString& named,
                                             QString* error) {
    const CourseLibrary library = CourseLibrary::Read(programDir);
    if (named.isEmpty()) return library.courses();
    if (const Course* course = library.find(named)) return std::vector<Course>{*course};
    *error = QStringLiteral("%1: no course %2").arg(QDir::toNativeSeparators(programDir), named);
    return std::nullopt;
}

// Every sentence of every lesson of the courses. A lesson whose media is missing gives its
// sentences without sound, and a warning.
QString addEveryLesson(const QString& programDir, const std::vector<Course>& courses,
                       AnkiExport* deck) {
    for (const Course& course : courses) {
        for (int lesson = 1; lesson <= course.titles.size(); ++lesson) {
            LessonSentences read = ReadLessonSentences(programDir, course.name, lesson);
            if (!read.ok) return read.error;
            if (!read.missingMedia.isEmpty())
                PrintError(QStringLiteral("warning: no media %1: its sentences go without sound")
                               .arg(read.missingMedia));
            std::move(read.sentences.begin(), read.sentences.end(),
                      std::back_inserter(deck->sentences));
        }
    }
    return {};
}

// What the study record (SETTING/study.db) gives an export: the sentences the learner failed
// and the notebook's words, of the courses given. The record is not read yet, so this part
// of an export holds nothing.
QString addFromStudyRecord([[maybe_unused]] const QString& programDir,
                           [[maybe_unused]] const std::vector<Course>& courses,
                           [[maybe_unused]] AnkiExport* deck) {
    return {};
}

} // namespace

LessonSentences ReadLessonSentences(const QString& programDir, const QString& course, int lesson) {
    const DocumentRead script = readDocument(LessonScriptPath(programDir, course, lesson));
    if (!script.ok) return {false, script.error, {}, {}};
    LessonSentences result{true, {}, {}, {}};
    const FoundLessonMedia media = FindLessonMedia(programDir, course, lesson);
    QString mediaPath = media.path;
    if (!mediaPath.isEmpty() && !QFileInfo(mediaPath).isFile()) {
        result.missingMedia =
            QDir::toNativeSeparators(media.named.isEmpty() ? mediaPath : media.named);
        mediaPath.clear();
    }
    const SentenceTable table = SentenceTable::FromScriptText(script.text);
    for (int n = 1; n <= table.SentenceCount(); ++n) {
        const SentenceEntry& e = table[n];
        const std::optional<double> start = SecondsFromTimeText(e.StartTime);
        const std::optional<double> end = SecondsFromTimeText(e.EndTime);
        const bool timed = start && end;
        result.sentences.push_back({course, lesson, n, e.EnglishText, e.ChineseText,
                                    AnnotationAsTyped(e.NoteText), timed ? mediaPath : QString(),
                                    timed ? *start : 0.0, timed ? *end : 0.0});
    }
    return result;
}

QString WordRecordingPath(const QString& programDir, const QString& headword) {
    // The headword comes from the dictionary file: it may name no file below the ProgramDir.
    if (headword.isEmpty() || headword.contains(u'/') || headword.contains(u'\\') ||
        headword.contains(QLatin1String("..")) || headword.contains(QChar(0)))
        return {};
    const QString path =
        ProgramPath(programDir, {QStringLiteral("Word"), headword.left(1), headword + ".wav"});
    const QString root = QDir(programDir).absolutePath() + u'/';
    return QDir::cleanPath(QDir(programDir).absoluteFilePath(path)).startsWith(root) ? path
                                                                                     : QString();
}

QByteArray AnkiExportJsonLine(const AnkiExportResult& result, const QString& file) {
    return "{\"sentences\":" + QByteArray::number(result.sentences) +
           ",\"words\":" + QByteArray::number(result.words) +
           ",\"clips\":" + QByteArray::number(result.clips) + ",\"file\":" + JsonString(file) +
           "}\n";
}

int RunExportAnki(const QStringList& arguments) {
    const std::optional<ExportArguments> request = argumentsOf(arguments);
    if (!request) {
        PrintError(Usage);
        return Unusable;
    }
    if (!QFileInfo(request->programDir).isDir()) {
        PrintError(request->programDir + QStringLiteral(": not a directory"));
        return Unusable;
    }
    QString problem;
    const std::optional<std::vector<Course>> courses =
        coursesOf(request->programDir, request->course, &problem);
    AnkiExport deck;
    deck.outputPath = request->output;
    deck.deckName = request->course.isEmpty() ? kDeckName : kDeckName + "::" + request->course;
    if (courses)
        problem = request->all ? addEveryLesson(request->programDir, *courses, &deck)
                               : addFromStudyRecord(request->programDir, *courses, &deck);
    if (!problem.isEmpty()) {
        PrintError(problem);
        return Unusable;
    }
    const StopOnSignal stopOnSignal;
    const AnkiExportResult result = WriteAnkiPackage(deck, {{}, &stopRequested});
    for (const QString& warning : result.warnings)
        PrintError(QStringLiteral("warning: ") + warning);
    if (!result.ok) {
        PrintError(result.error);
        return Unusable;
    }
    PrintOut(AnkiExportJsonLine(result, request->output));
    return Clean;
}

} // namespace lumeport
