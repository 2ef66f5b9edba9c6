#pragma once
// The fingerprint of a sentence's English that tells a changed or re-imported lesson's sentence
// from the one the learner graded. It is stored with every card, so it must never change: a new
// function would make every card look like a new sentence.

#include <QString>
#include <QtGlobal>

namespace lumeport {

// FNV-1a (64 bits) of the UTF-8 of the English with its runs of white space made single spaces
// and its ends trimmed: re-spacing a line is not a new sentence. The bits as a signed integer,
// the way SQLite stores integers.
qint64 englishHash(const QString& english);

} // namespace lumeport
