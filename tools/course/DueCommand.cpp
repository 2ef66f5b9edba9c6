#include "DueCommand.h"

#include "ProgramDirArgument.h"
#include "ScriptJson.h"
#include "StudyRecord.h"
#include "ToolOutput.h"

#include <QDateTime>
#include <QLocale>
#include <optional>

namespace lumeport {

namespace {

const QString Usage = QStringLiteral("usage: lumeport-course due [PROGRAMDIR] [--at TIME]");

struct DueRequest {
    QString programDir;
    Instant at;
};

std::optional<Instant> instantFromText(const QString& text) {
    const QDateTime moment = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!moment.isValid()) return std::nullopt;
    return Instant{std::chrono::milliseconds{moment.toMSecsSinceEpoch()}};
}

std::optional<DueRequest> requestOf(QStringList args) {
    DueRequest request{
        {},
        Instant{std::chrono::milliseconds{QDateTime::currentDateTimeUtc().toMSecsSinceEpoch()}}};
    const qsizetype atAt = args.indexOf(QStringLiteral("--at"));
    if (atAt >= 0) {
        const std::optional<Instant> at =
            atAt + 1 < args.size() ? instantFromText(args[atAt + 1]) : std::nullopt;
        if (!at) return std::nullopt;
        request.at = *at;
        args.remove(atAt, 2);
    }
    if (!ProgramDirArgument(args, 0, 0) || args.size() != 1) return std::nullopt;
    request.programDir = args[0];
    return request;
}

QByteArray number(double value) {
    return QByteArray::number(value, 'g', QLocale::FloatingPointShortest);
}

QByteArray isoUtc(Instant moment) {
    return QDateTime::fromMSecsSinceEpoch(moment.time_since_epoch().count())
        .toUTC()
        .toString(Qt::ISODateWithMs)
        .toUtf8();
}

} // namespace

QByteArray DueJsonLine(const StudyCard& card) {
    const bool word = card.kind == CardKind::Word;
    const QByteArray what = word ? ",\"word\":" + JsonString(card.word.headword)
                                 : ",\"sentence\":" + QByteArray::number(card.sentence.sentence);
    return QByteArray("{\"kind\":") + (word ? "\"word\"" : "\"sentence\"") +
           ",\"course\":" + JsonString(card.sentence.course) +
           ",\"lesson\":" + QByteArray::number(card.sentence.lesson) + what + ",\"due\":\"" +
           isoUtc(card.schedule.due) + "\",\"stability\":" + number(card.schedule.stability) +
           ",\"difficulty\":" + number(card.schedule.difficulty) +
           ",\"reviews\":" + QByteArray::number(card.schedule.reps) + "}\n";
}

int RunDue(const QStringList& arguments) {
    const std::optional<DueRequest> request = requestOf(arguments);
    if (!request) {
        PrintError(Usage);
        return Unusable;
    }
    if (!IsProgramDir(request->programDir)) return Unusable;
    const StudyRecord record(request->programDir, StudyAccess::ReadOnly);
    if (!record.available()) {
        PrintError(record.notice());
        return Unusable;
    }
    for (const StudyCard& card : record.dueCards(request->at))
        PrintOut(DueJsonLine(card));
    return Clean;
}

} // namespace lumeport
