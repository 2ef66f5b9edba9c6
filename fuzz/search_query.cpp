// What a learner types into the library's search box. Whatever it holds, it becomes a search
// the full-text index accepts, never a syntax error; and a sentence that says exactly that text,
// in its English or in its Chinese, is among what the search finds, unless the text holds no
// word the index keeps at all.

#include "FuzzSupport.h"
#include "SearchText.h"
#include "SearchTokenizer.h"

#include <sqlite3.h>

using namespace lumeport;

namespace {

// An index in memory with the program's tokenizer, and its list of the words it holds.
class Index {
public:
    Index() {
        sqlite3_open(":memory:", &db_);
        FUZZ_CHECK(registerSearchTokenizer(db_), QStringLiteral("no full-text search"));
    }

    void holdOnly(const QByteArray& text) {
        // A fresh index now and then, so what deleted sentences leave behind stays small.
        if (inputs_++ % kInputsPerIndex == 0)
            exec("DROP TABLE IF EXISTS word; DROP TABLE IF EXISTS sentence;"
                 "CREATE VIRTUAL TABLE sentence USING fts5(english, chinese, "
                 "tokenize = 'lumeport_words');"
                 "CREATE VIRTUAL TABLE word USING fts5vocab(sentence, 'row');");
        exec("DELETE FROM sentence");
        sqlite3_stmt* insert = prepare("INSERT INTO sentence VALUES (?1, ''), ('', ?1)");
        sqlite3_bind_text(insert, 1, text.constData(), int(text.size()), SQLITE_STATIC);
        FUZZ_CHECK(sqlite3_step(insert) == SQLITE_DONE, error());
        sqlite3_finalize(insert);
    }

    int words() { return count("SELECT count(*) FROM word", {}); }

    // Sentences that match, or -1 with the index's complaint when the search was refused.
    int matches(const QByteArray& expression) {
        return count("SELECT count(*) FROM sentence WHERE sentence MATCH ?1", expression);
    }

    QString error() const { return QString::fromUtf8(sqlite3_errmsg(db_)); }

private:
    void exec(const char* sql) {
        FUZZ_CHECK(sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK, error());
    }
    sqlite3_stmt* prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        FUZZ_CHECK(sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr) == SQLITE_OK, error());
        return statement;
    }
    int count(const char* sql, const QByteArray& parameter) {
        sqlite3_stmt* statement = prepare(sql);
        sqlite3_bind_text(statement, 1, parameter.constData(), int(parameter.size()),
                          SQLITE_STATIC);
        const int n = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int(statement, 0) : -1;
        sqlite3_finalize(statement);
        return n;
    }

    static constexpr int kInputsPerIndex = 256;
    sqlite3* db_ = nullptr;
    int inputs_ = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Index index;
    const QString text = fuzz::utf8Text(data, size);
    const QString expression = searchExpression(text);
    index.holdOnly(text.toUtf8());
    const int words = index.words();
    const QString seen =
        QStringLiteral("%1 searched as %2").arg(fuzz::shown(text), fuzz::shown(expression));
    if (expression.isEmpty()) {
        FUZZ_CHECK(words == 0, seen + QStringLiteral(" although the index holds its words"));
        return 0;
    }
    const int found = index.matches(expression.toUtf8());
    FUZZ_CHECK(found >= 0, seen + QStringLiteral(" was refused: ") + index.error());
    FUZZ_CHECK(found == (words > 0 ? 2 : 0),
               seen + QStringLiteral(" found %1 of the 2 sentences that say it").arg(found));
    return 0;
}
