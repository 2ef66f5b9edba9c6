#pragma once
// The text of a lesson script: records between "*" marks, fields between "#" marks, and the
// English field's word tokens between "^" marks. Positions count UTF-16 units.

#include <QString>
#include <QStringList>
#include <optional>

namespace lumeport {

inline constexpr QChar RecordMark = u'*';
inline constexpr QChar FieldMark = u'#';
inline constexpr QChar TokenMark = u'^';

// Number of records: the "*" marks minus one. Text before the first and after the last "*"
// belongs to no record, so a hand-edited file's final newline does not count.
int CountSentences(const QString& scriptText);

// Records 1..count, each the text strictly between two neighbouring "*" marks.
QStringList CutRecords(const QString& scriptText);

// Field k (1..5) of a record: the text between the (k-1)-th and the k-th "#". A field whose
// closing "#" is missing is empty, so a record with too few "#" reads as empty fields.
QString RecordField(const QString& record, int k);

// The word tokens of an English field "^tok^tok^...^". A field that does not end with "^"
// yields the tokens up to its last "^".
QStringList WordTokens(const QString& englishField);

// A letter a..z of either case: what makes a token a word a learner can click.
bool IsAsciiLetter(QChar c);

// The English field with every "^" removed.
QString EnglishTextOf(const QString& englishField);

// "*" + record 1 + "*" + ... + record N + "*".
QString JoinRecords(const QStringList& records);

// The script text with record i (1-based, as CutRecords counts) replaced by `record`. Every
// character outside that record stays as it was, text before the first and after the last
// "*" included. A script without record i comes back unchanged.
QString ScriptWithRecord(const QString& scriptText, int i, const QString& record);

// The record with its annotation replaced: everything through the fourth "#", the note, then
// "#####". A record with fewer than four "#" is padded first so its English and Chinese stay.
// The format cannot hold "#" or "*" in a field, so they are stored as their full-width forms.
QString RecordWithAnnotation(const QString& record, const QString& note);
// Seconds as a script writes them: "." as the decimal point, at most three decimals, no
// trailing zeros ("12.5", "3", "83.125").
QString ScriptTimeText(double seconds);

// The record with its start and end times (fields 3 and 4) replaced and every other character
// kept; nothing when the record has no end-time field to replace.
std::optional<QString> RecordWithTimes(const QString& record, double start, double end);

// A stored annotation as the learner typed it: the full-width stand-ins back to "#" and "*".
QString AnnotationAsTyped(const QString& noteField);

} // namespace lumeport
