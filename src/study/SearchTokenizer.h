#pragma once
// The words the library's full-text index is made of: the standard Unicode words (letters and
// digits, letter case and accents folded away), except that every character of a script written
// without spaces is a word of its own (see isSingleCharacterWord). Sentences are indexed and
// searches are read by the same tokenizer, so both always agree on the words.

struct sqlite3;

namespace lumeport {

inline constexpr const char* kSearchTokenizerName = "lumeport_words";

// Makes the tokenizer known to the connection; false when the connection has no full-text
// search.
bool registerSearchTokenizer(sqlite3* db);

} // namespace lumeport
