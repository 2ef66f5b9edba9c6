#include "SearchText.h"

#include <QChar>
#include <QList>
#include <QStringList>

namespace lumeport {

namespace {

struct CodeRange {
    char32_t first, last;
};
// Kana, the Han ideographs with their extensions and compatibility forms, and the iteration
// and closing marks that stand for a character.
constexpr CodeRange kSingleCharacterWords[] = {
    {0x3005, 0x3007}, {0x3040, 0x30FA}, {0x30FC, 0x30FF}, {0x31F0, 0x31FF},
    {0x3400, 0x4DBF}, {0x4E00, 0x9FFF}, {0xF900, 0xFAFF}, {0x20000, 0x3FFFF},
};

// What kind of words a space-separated piece of the learner's text holds.
enum class Script { None, Spaced, Unspaced };

bool separatesPieces(char32_t c) {
    return QChar::isSpace(c) || QChar::category(c) == QChar::Other_Control;
}

// Anything but punctuation, symbols and spaces may be part of a word.
bool isWordCharacter(char32_t c) {
    switch (QChar::category(c)) {
    case QChar::Punctuation_Connector:
    case QChar::Punctuation_Dash:
    case QChar::Punctuation_Open:
    case QChar::Punctuation_Close:
    case QChar::Punctuation_InitialQuote:
    case QChar::Punctuation_FinalQuote:
    case QChar::Punctuation_Other:
    case QChar::Symbol_Math:
    case QChar::Symbol_Currency:
    case QChar::Symbol_Modifier:
    case QChar::Symbol_Other:
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
    case QChar::Other_Control:
        return false;
    default:
        return true;
    }
}

struct Piece {
    qsizetype begin, end; // code points [begin, end)
    Script script;
};

Script scriptOf(const QList<uint>& text, qsizetype begin, qsizetype end) {
    Script script = Script::None;
    for (qsizetype i = begin; i < end; ++i) {
        if (isSingleCharacterWord(text[i])) return Script::Unspaced;
        if (isWordCharacter(text[i])) script = Script::Spaced;
    }
    return script;
}

QList<Piece> piecesOf(const QList<uint>& text) {
    QList<Piece> pieces;
    qsizetype i = 0;
    while (i < text.size()) {
        if (separatesPieces(text[i])) {
            ++i;
            continue;
        }
        const qsizetype begin = i;
        while (i < text.size() && !separatesPieces(text[i]))
            ++i;
        pieces.append({begin, i, scriptOf(text, begin, i)});
    }
    return pieces;
}

// Pieces of one script in a row make one phrase; a piece of punctuation alone joins the phrase
// it stands in. A phrase is always a stretch of the learner's text as it was typed, so a
// sentence saying that text holds the phrase, whichever characters the index counts as words.
QList<Piece> phrasesOf(const QList<Piece>& pieces) {
    QList<Piece> phrases;
    for (const Piece& piece : pieces) {
        if (!phrases.isEmpty() &&
            (piece.script == Script::None || phrases.last().script == Script::None ||
             phrases.last().script == piece.script)) {
            Piece& last = phrases.last();
            last.end = piece.end;
            if (last.script == Script::None) last.script = piece.script;
        } else {
            phrases.append(piece);
        }
    }
    return phrases;
}

// The phrase as a quoted string of the search syntax; separators become plain spaces.
QString quoted(const QList<uint>& text, const Piece& phrase) {
    QString inner;
    for (qsizetype i = phrase.begin; i < phrase.end; ++i) {
        const char32_t c = text[i];
        if (separatesPieces(c))
            inner += u' ';
        else if (c == u'"')
            inner += QStringLiteral("\"\"");
        else
            inner += QString::fromUcs4(&c, 1);
    }
    return u'"' + inner + u'"';
}

bool endsWithWordAndStar(const QList<uint>& text, const Piece& phrase) {
    const qsizetype n = phrase.end - phrase.begin;
    return n >= 2 && text[phrase.end - 1] == u'*' && isWordCharacter(text[phrase.end - 2]);
}

} // namespace

bool isSingleCharacterWord(char32_t c) {
    for (const CodeRange& range : kSingleCharacterWords)
        if (c >= range.first && c <= range.last) return true;
    return false;
}

QString searchExpression(const QString& learnerText) {
    const QList<uint> text = learnerText.toUcs4();
    const QList<Piece> phrases = phrasesOf(piecesOf(text));
    QStringList parts;
    for (const Piece& phrase : phrases) {
        QString part = quoted(text, phrase);
        if (&phrase == &phrases.last() && phrase.script == Script::Spaced &&
            endsWithWordAndStar(text, phrase))
            part += QStringLiteral(" *");
        parts.append(part);
    }
    return parts.join(u' ');
}

} // namespace lumeport
