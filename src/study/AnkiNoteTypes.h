#pragma once
// The two kinds of note an export makes, with their fields and their card: a sentence (the
// learner hears it and says or writes it; the answer shows the English, the Chinese, the
// learner's note and where it comes from) and a word (the word and its sound; the answer shows
// how it is said, what it means and the sentence it was met in).

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

namespace lumeport {

struct AnkiNoteType {
    QString name;
    QStringList fields; // in their order in the note
    QString cardName;
    QString front; // card templates
    QString back;
    // The fields of which any one, filled in, gives the card's front something to show.
    QList<int> frontFields;

    qint64 id() const;
};

namespace SentenceField {
enum : int { English, Chinese, Audio, Note, Source, Count };
}
namespace WordField {
enum : int { Word, Pronunciation, Meaning, Sentence, Audio, Count };
}

const AnkiNoteType& SentenceNoteType();
const AnkiNoteType& WordNoteType();

// The note type as the collection's "models" object holds it, new cards going to `deckId`.
QJsonObject NoteTypeJson(const AnkiNoteType& type, qint64 deckId);

} // namespace lumeport
