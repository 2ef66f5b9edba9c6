#include "ExportAnkiCommand.h"

#include "AnkiDeck.h"
#include "CoursePaths.h"
#include "Dictionary.h"
#include "ProgramDirArgument.h"
#include "ScriptJson.h"
#include "ToolOutput.h"

#include <csignal>
#include <memory>
#include <optional>

namespace lumeport {

namespace {

const QString Usage = QStringLiteral(
    "usage: lumeport-course export-anki [PROGRAMDIR] OUT.apkg [--course NAME] [--all]");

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

// The headword of a word as it stands in a sentence, from the ProgramDir's dictionary, read
// the first time a notebook word needs it.
HeadwordLookup dictionaryOf(const QString& programDir) {
    auto dictionary = std::make_shared<std::optional<Dictionary>>();
    return [dictionary, programDir](const QString& word) {
        if (!*dictionary) dictionary->emplace().Load(ProgramPath(programDir, {"lib.dll"}));
        const WordLookupResult found = (*dictionary)->LookUp(word);
        return found.how == WordLookupResult::How::None ? QString() : found.headword;
    };
}

} // namespace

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
    if (!IsProgramDir(request->programDir)) return Unusable;
    const StopOnSignal stopOnSignal;
    AnkiDeck deck = MakeAnkiDeck(request->programDir, {request->course, request->all},
                                 dictionaryOf(request->programDir), &stopRequested);
    for (const QString& warning : deck.warnings)
        PrintError(QStringLiteral("warning: ") + warning);
    if (!deck.ok) {
        PrintError(deck.error.isEmpty() ? QStringLiteral("export stopped") : deck.error);
        return Unusable;
    }
    deck.request.outputPath = request->output;
    const AnkiExportResult result = WriteAnkiPackage(deck.request, {{}, &stopRequested});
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
