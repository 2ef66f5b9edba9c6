#include "EnglishTokens.h"

#include <gtest/gtest.h>

namespace lumeport {
namespace {

TEST(EnglishTokens, WordsKeepTheirApostrophesAndHyphens) {
    struct Case {
        const char16_t* english;
        QStringList tokens;
    };
    const Case cases[] = {
        {u"It's o'clock.", {"It's", " ", "o'clock", "."}},
        {u"A well-known rock'n'roll song",
         {"A", " ", "well-known", " ", "rock'n'roll", " ", "song"}},
        {u"Don’t", {QString::fromUtf16(u"Don’t")}},
        // Between two letters only: a leading or trailing mark, a digit beside it, a double one.
        {u"'90s students' 3-D x--y",
         {"'", "90s", " ", "students", "'", " ", "3", "-", "D", " ", "x", "-", "-", "y"}},
        {u"In 1999, 2.5 km", {"In", " ", "1999", ",", " ", "2", ".", "5", " ", "km"}},
        {u"\"Wait\" -- she said\t \u00A0 (quietly)!",
         {"\"", "Wait", "\"", " ", "-", "-", " ", "she", " ", "said", " ", "(", "quietly", ")",
          "!"}},
        // Letters of any script; a combining accent stays with its letter.
        {u"café naïve cafe\u0301 Straße",
         {QString::fromUtf16(u"café"), " ", QString::fromUtf16(u"naïve"), " ",
          QString::fromUtf16(u"cafe\u0301"), " ", QString::fromUtf16(u"Straße")}},
        {u"Hi \U0001F600!", {"Hi", " ", QString::fromUtf16(u"\U0001F600"), "!"}},
        {u"", {}},
    };
    for (const Case& c : cases) {
        const QString english = QString::fromUtf16(c.english);
        EXPECT_EQ(TokenizeEnglish(english), c.tokens) << english.toStdString();
    }
}

} // namespace
} // namespace lumeport
