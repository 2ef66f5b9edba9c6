/*
 * Turns imported sentences into lesson-script text. Each sentence becomes one record: its English
 * token field, its Chinese, its start and end times, then six more field marks. Record marks
 * separate the records and stand at both ends.
 */
#include "ImportedScript.h"

#include "EnglishTokens.h"
#include "LessonScript.h"
#include "SubtitleCleaning.h"

namespace lumeport {

namespace {

QString englishField(const QString& english) {
    // The field opens with a mark and each token adds one more after it, so English with no tokens
    // still gives a field of one mark.
    QString field(TokenMark);
    for (const QString& token : TokenizeEnglish(WithoutScriptMarks(english))) {
        field += token;
        field += TokenMark;
    }
    return field;
}

QString recordOf(const ImportedSentence& sentence) {
    return englishField(sentence.english) + FieldMark + WithoutScriptMarks(sentence.chinese) +
           FieldMark + ScriptTimeText(sentence.start) + FieldMark + ScriptTimeText(sentence.end) +
           QString(6, FieldMark);
}

} // namespace

QString LessonScriptFromSentences(const std::vector<ImportedSentence>& sentences) {
    QString script(RecordMark);
    for (const ImportedSentence& sentence : sentences) {
        script += recordOf(sentence);
        script += RecordMark;
    }
    return script;
}

} // namespace lumeport
