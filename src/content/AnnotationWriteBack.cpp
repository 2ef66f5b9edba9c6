#include "AnnotationWriteBack.h"

#include "LessonScript.h"

namespace lumeport {

bool Annotate(QString& scriptText, SentenceTable& table, int i, const QString& note) {
    if (!table.contains(i)) return false;
    const QString record = RecordWithAnnotation(table[i].Record, note);
    scriptText = ScriptWithRecord(scriptText, i, record);
    table.SetRecord(i, record);
    return true;
}

FileResult WriteAnnotation(QString& scriptText, SentenceTable& table, int i, const QString& note,
                           const QString& scriptPath) {
    if (!Annotate(scriptText, table, i, note))
        return {false, QStringLiteral("there is no sentence %1 to annotate").arg(i)};
    return writeDocument(scriptPath, scriptText);
}

bool Retime(QString& scriptText, SentenceTable& table, int i, double start, double end) {
    if (!table.contains(i)) return false;
    const std::optional<QString> record = RecordWithTimes(table[i].Record, start, end);
    if (!record) return false;
    scriptText = ScriptWithRecord(scriptText, i, *record);
    table.SetRecord(i, *record);
    return true;
}

FileResult WriteTimes(QString& scriptText, SentenceTable& table, int i, double start, double end,
                      const QString& scriptPath) {
    if (!Retime(scriptText, table, i, start, end))
        return {false, QStringLiteral("sentence %1 has no times to move").arg(i)};
    return writeDocument(scriptPath, scriptText);
}

} // namespace lumeport
