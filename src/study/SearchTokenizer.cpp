#include "SearchTokenizer.h"

#include "SearchText.h"

#include <cstring>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace lumeport {

namespace {

// The standard tokenizer this one hands every run of spaced text to.
struct WordTokenizer {
    fts5_tokenizer unicode{};
    Fts5Tokenizer* instance = nullptr;
};

// A token callback's context for a run of the text, so token offsets point into the whole text.
struct RunContext {
    void* context;
    int (*deliver)(void*, int, const char*, int, int, int);
    int offset = 0; // where the run starts in the whole text
    // For a run read through a folded copy: byte i of the copy came from byte origin[i].
    const std::vector<int>* origin = nullptr;
};

int deliverInPlace(void* p, int flags, const char* token, int size, int start, int end) {
    const auto* run = static_cast<RunContext*>(p);
    if (run->origin) {
        start = (*run->origin)[size_t(start)];
        end = (*run->origin)[size_t(end)];
    } else {
        start += run->offset;
        end += run->offset;
    }
    return run->deliver(run->context, flags, token, size, start, end);
}

// The ASCII character whose full-width form (U+FF01..U+FF5E, as Chinese text often writes
// letters and digits) the bytes begin with, or 0.
char fullWidthAscii(const unsigned char* at, int left) {
    if (left < 3 || at[0] != 0xEF) return 0;
    if (at[1] == 0xBC && at[2] >= 0x81 && at[2] <= 0xBF) return char(at[2] - 0x81 + '!');
    if (at[1] == 0xBD && at[2] >= 0x80 && at[2] <= 0x9E) return char(at[2] - 0x80 + '`');
    return 0;
}

// The code point at `at` and its length in bytes; an invalid byte is a one-byte character that
// is never a single-character word.
char32_t decodeUtf8(const unsigned char* text, int size, int at, int& length) {
    const unsigned char lead = text[at];
    length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    if (at + length > size) length = 1;
    if (length == 1) return lead < 0x80 ? lead : 0xFFFD;
    char32_t c = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        if ((text[at + i] & 0xC0) != 0x80) {
            length = 1;
            return 0xFFFD;
        }
        c = (c << 6) | (text[at + i] & 0x3F);
    }
    return c;
}

int tokenizeRun(WordTokenizer* words, RunContext& run, int flags, const char* text, int begin,
                int end) {
    if (begin == end) return SQLITE_OK;
    const auto* bytes = reinterpret_cast<const unsigned char*>(text);
    if (!std::memchr(text + begin, 0xEF, size_t(end - begin))) {
        run.offset = begin;
        run.origin = nullptr;
        return words->unicode.xTokenize(words->instance, &run, flags, text + begin, end - begin,
                                        deliverInPlace);
    }
    // Full-width letters and digits are read as the ASCII ones, so "２０２０" is found as "2020".
    std::string folded;
    std::vector<int> origin;
    for (int at = begin; at < end;) {
        const char ascii = fullWidthAscii(bytes + at, end - at);
        const int length = ascii ? 3 : 1;
        folded += ascii ? ascii : text[at];
        origin.push_back(at);
        at += length;
    }
    origin.push_back(end);
    run.origin = &origin;
    return words->unicode.xTokenize(words->instance, &run, flags, folded.data(), int(folded.size()),
                                    deliverInPlace);
}

int tokenize(Fts5Tokenizer* self, void* context, int flags, const char* text, int size,
             int (*deliver)(void*, int, const char*, int, int, int)) {
    auto* words = reinterpret_cast<WordTokenizer*>(self);
    const auto* bytes = reinterpret_cast<const unsigned char*>(text);
    RunContext run{context, deliver};
    int runStart = 0;
    for (int at = 0; at < size;) {
        int length = 1;
        const char32_t c = decodeUtf8(bytes, size, at, length);
        if (isSingleCharacterWord(c)) {
            int rc = tokenizeRun(words, run, flags, text, runStart, at);
            if (rc == SQLITE_OK) rc = deliver(context, 0, text + at, length, at, at + length);
            if (rc != SQLITE_OK) return rc;
            runStart = at + length;
        }
        at += length;
    }
    return tokenizeRun(words, run, flags, text, runStart, size);
}

int create(void* api, const char**, int, Fts5Tokenizer** out) {
    auto* fts = static_cast<fts5_api*>(api);
    auto* words = new WordTokenizer;
    void* unicodeData = nullptr;
    const char* options[] = {"remove_diacritics", "2"};
    int rc = fts->xFindTokenizer(fts, "unicode61", &unicodeData, &words->unicode);
    if (rc == SQLITE_OK) rc = words->unicode.xCreate(unicodeData, options, 2, &words->instance);
    if (rc != SQLITE_OK) {
        delete words;
        return rc;
    }
    *out = reinterpret_cast<Fts5Tokenizer*>(words);
    return SQLITE_OK;
}

void destroy(Fts5Tokenizer* self) {
    auto* words = reinterpret_cast<WordTokenizer*>(self);
    words->unicode.xDelete(words->instance);
    delete words;
}

fts5_api* fullTextApi(sqlite3* db) {
    fts5_api* api = nullptr;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT fts5(?1)", -1, &statement, nullptr) != SQLITE_OK)
        return nullptr;
    sqlite3_bind_pointer(statement, 1, &api, "fts5_api_ptr", nullptr);
    sqlite3_step(statement);
    sqlite3_finalize(statement);
    return api;
}

} // namespace

bool registerSearchTokenizer(sqlite3* db) {
    fts5_api* api = fullTextApi(db);
    if (!api || api->iVersion < 2) return false;
    fts5_tokenizer tokenizer{create, destroy, tokenize};
    return api->xCreateTokenizer(api, kSearchTokenizerName, api, &tokenizer, nullptr) == SQLITE_OK;
}

} // namespace lumeport
