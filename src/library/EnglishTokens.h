#pragma once
// An English sentence cut into the word tokens of a lesson script: words, which the learner
// can click and look up, and everything between them, one token each.

#include <QString>
#include <QStringList>

namespace lumeport {

// The word tokens of an English sentence. A word is a run of letters and digits of any script
// ("café", "1990s"); an apostrophe (' or ’) or a hyphen between two letters stays inside it
// ("It's", "o'clock", "well-known", "rock'n'roll"). Every other character is a token of its
// own, except that a run of white space is one " " token. Tokens joined make the sentence
// again, with its white space runs as single spaces.
QStringList TokenizeEnglish(const QString& english);

} // namespace lumeport
