#pragma once
// How the library's search reads text. Chinese and Japanese are written without spaces, so each
// of their characters is a word of its own: a search for one or two characters then finds every
// sentence that holds them, as a longer search does. The learner's text becomes a search
// expression of quoted phrases, so nothing they type is ever read as search syntax.

#include <QString>

namespace lumeport {

// A character of a script written without spaces (Han ideographs, kana): indexed and searched
// one character at a time.
bool isSingleCharacterWord(char32_t c);

// The full-text expression for what the learner typed: every run of text in one script (Latin
// words, or Chinese with whatever Latin it holds) between spaces is one phrase, matched in
// order whatever the case and the punctuation; all the phrases must match. A trailing "*" after
// a word asks for words that start with it. Empty when the text is only spaces.
QString searchExpression(const QString& learnerText);

} // namespace lumeport
