#pragma once
// Ids for an exported deck that come out the same at every export, so that importing a new
// export updates the notes the learner already has (and keeps their reviews) instead of
// adding every note twice. Each is derived from what makes the thing what it is: a sentence's
// course, lesson, number and English; a word's headword; a note type's or deck's name.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace lumeport {

// SHA-1 of the parts, kept apart so that ("ab", "c") and ("a", "bc") differ.
QByteArray IdentityDigest(const QStringList& parts);

// A positive id below 2^53, which the flashcard program's screens (JavaScript) hold exactly.
// Ids there double as creation times in milliseconds, so this one reads as a time between
// 2001 and 2033 rather than some century far off.
qint64 StableId(const QByteArray& digest);

// The note's guid in the flashcard program's own form: 64 bits written in base 91.
QString StableGuid(const QByteArray& digest);

// Sixteen hexadecimal digits of the digest: a media file name that stays the same.
QString StableName(const QByteArray& digest);

// The duplicate-finding checksum of a note's first field (its plain text): the first 32 bits
// of its SHA-1.
qint64 FieldChecksum(const QString& plainText);

} // namespace lumeport
