#pragma once
// The collection inside an exported deck: the SQLite database the flashcard program imports
// (its older layout, which every version since 2.1 reads), with the two note types, one deck
// and a new card for every note.

#include "AnkiNoteTypes.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace lumeport {

struct AnkiNoteRow {
    qint64 id = 0;
    QString guid;
    const AnkiNoteType* type = nullptr;
    QStringList fields; // HTML, in the note type's order
    qint64 cardId = 0;
};

struct AnkiCollectionContent {
    QString deckName;
    qint64 modifiedSeconds = 0;     // stamped on every note and card
    std::vector<AnkiNoteRow> notes; // their cards come new in this order
};

// Writes the collection to a new file at `path`. Empty when written, else why not.
QString WriteAnkiCollection(const QString& path, const AnkiCollectionContent& content);

// The deck's id, the same for the same name at every export.
qint64 AnkiDeckId(const QString& deckName);

} // namespace lumeport
