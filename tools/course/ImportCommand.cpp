#include "ImportCommand.h"

#include "AudioDecoder.h"
#include "ProgramDirArgument.h"
#include "ScriptJson.h"
#include "ToolOutput.h"

namespace lumeport {

namespace {

const QString Usage = QStringLiteral(
    "usage: lumeport-course import [PROGRAMDIR] COURSE MEDIA SUBTITLE [SUBTITLE] [--title TEXT]");

// The request the arguments make, or nothing when they make none.
std::optional<ImportRequest> requestOf(QStringList args) {
    ImportRequest request;
    const qsizetype titleAt = args.indexOf(QStringLiteral("--title"));
    if (titleAt >= 0) {
        if (titleAt + 1 >= args.size()) return std::nullopt;
        request.title = args[titleAt + 1];
        args.remove(titleAt, 2);
    }
    if (!ProgramDirArgument(args, 3, 4) || args.size() < 4 || args.size() > 5) return std::nullopt;
    request.programDir = args[0];
    request.course = args[1];
    request.media = args[2];
    request.subtitles = args.mid(3);
    return request;
}

} // namespace

QByteArray ImportJsonLine(const ImportOutcome& o) {
    QByteArray warnings = "[";
    for (qsizetype i = 0; i < o.warnings.size(); ++i)
        warnings += (i ? "," : "") + JsonString(o.warnings[i]);
    warnings += "]";
    return "{\"course\":" + JsonString(o.place.course) +
           ",\"lesson\":" + QByteArray::number(o.place.lesson) +
           ",\"sentences\":" + QByteArray::number(o.sentences) +
           ",\"script\":" + JsonString(o.script) + ",\"media\":" + JsonString(o.media) +
           ",\"warnings\":" + warnings + "}\n";
}

int RunImport(const QStringList& arguments) {
    const std::optional<ImportRequest> request = requestOf(arguments);
    if (!request) {
        PrintError(Usage);
        return Unusable;
    }
    if (!IsProgramDir(request->programDir)) return Unusable;
    const ImportOutcome outcome = ImportLesson(
        *request, {[](const QString& media) { return MeasureMediaDuration(media); }, {}});
    for (const QString& warning : outcome.warnings)
        PrintError(QStringLiteral("warning: ") + warning);
    if (outcome.status != ImportStatus::Imported) {
        PrintError(outcome.error);
        return outcome.status == ImportStatus::NoUsableCue ? Problems : Unusable;
    }
    PrintOut(ImportJsonLine(outcome));
    return Clean;
}

} // namespace lumeport
