#pragma once
// The text of a flashcard's field as the flashcard program keeps it: HTML, the fields of a
// note joined by "\x1f". Whatever a sentence, note or meaning holds (quotes, "<", "&", line
// breaks, emoji, even "\x1f"), the learner sees exactly that text and a field never splits.

#include <QString>
#include <QStringList>

namespace lumeport {

// What separates the fields of a note.
inline constexpr QChar kFieldSeparator = QChar(0x1f);

// The field's HTML for plain text: "&", "<", ">", '"' as entities, "[" as a character
// reference (so no text is taken for a sound or formula tag), "\n" as <br>, and every other
// control character, the field separator among them, as a character reference. Tabs stay.
QString FieldHtml(const QString& text);

// The sentence's HTML with each whole-word occurrence of any of `words` in bold, letter case
// ignored; the longer word wins where two would match at the same place.
QString FieldHtmlWithWordsInBold(const QString& sentence, const QStringList& words);

// The plain text of field HTML: <br> as "\n", other tags dropped, entities and character
// references decoded. FieldText(FieldHtml(t)) == t for any valid text.
QString FieldText(const QString& html);

// The field that plays a media file of the package.
QString SoundField(const QString& mediaName);

} // namespace lumeport
