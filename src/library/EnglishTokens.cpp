#include "EnglishTokens.h"

namespace lumeport {

namespace {

// One character of the text: a code point and the UTF-16 units it takes.
struct CodePoint {
    char32_t code = 0;
    qsizetype units = 0;
};

CodePoint codePointAt(const QString& text, qsizetype i) {
    if (i >= text.size()) return {};
    if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
        return {QChar::surrogateToUcs4(text[i], text[i + 1]), 2};
    return {text[i].unicode(), 1};
}

bool isWordJoiner(char32_t code) {
    return code == U'\'' || code == U'’' || code == U'-' || code == U'‐';
}

// Where the word starting at `i` ends. Combining marks ("e" + U+0301) belong to the letter
// before them.
qsizetype wordEnd(const QString& text, qsizetype i) {
    bool afterLetter = false;
    while (i < text.size()) {
        const CodePoint c = codePointAt(text, i);
        if (QChar::isLetterOrNumber(c.code) || (i > 0 && QChar::isMark(c.code))) {
            if (!QChar::isMark(c.code)) afterLetter = QChar::isLetter(c.code);
            i += c.units;
            continue;
        }
        const CodePoint next = codePointAt(text, i + c.units);
        if (!afterLetter || !isWordJoiner(c.code) || !QChar::isLetter(next.code)) break;
        i += c.units;
    }
    return i;
}

qsizetype spaceEnd(const QString& text, qsizetype i) {
    while (i < text.size() && QChar::isSpace(codePointAt(text, i).code))
        i += codePointAt(text, i).units;
    return i;
}

} // namespace

QStringList TokenizeEnglish(const QString& english) {
    QStringList tokens;
    qsizetype i = 0;
    while (i < english.size()) {
        const CodePoint c = codePointAt(english, i);
        qsizetype end = i + c.units;
        if (QChar::isSpace(c.code)) {
            tokens.append(QStringLiteral(" "));
            i = spaceEnd(english, i);
            continue;
        }
        if (QChar::isLetterOrNumber(c.code)) end = wordEnd(english, i);
        tokens.append(english.mid(i, end - i));
        i = end;
    }
    return tokens;
}

} // namespace lumeport
