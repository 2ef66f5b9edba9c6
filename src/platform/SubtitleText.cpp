#include "SubtitleText.h"

#include <QStringDecoder>
#include <array>
#include <optional>
#include <uchardet/uchardet.h>

namespace lumeport {

namespace {

struct ByteOrderMark {
    QByteArrayView bytes;
    const char* encoding;
};

constexpr std::array kMarks{
    ByteOrderMark{"\xEF\xBB\xBF", "UTF-8"},
    ByteOrderMark{"\xFF\xFE", "UTF-16LE"},
    ByteOrderMark{"\xFE\xFF", "UTF-16BE"},
};

// uchardet's names for encodings of more than one byte a character. Its answer among these is
// trusted; any other answer is a single-byte code page, which it also gives for short Chinese.
constexpr std::array<QByteArrayView, 8> kMultiByteFamilies{
    "UTF-", "BIG5", "GB18030", "EUC-", "SHIFT_JIS", "ISO-2022-", "HZ-GB-", "UHC",
};

constexpr const char* kFallback = "GB18030";

bool decodesCleanly(const char* encoding, const QByteArray& bytes) {
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
    if (!decoder.isValid()) return false;
    const QString text = decoder.decode(bytes);
    return !decoder.hasError();
}

// English in UTF-16 has a zero byte in every other place: the high byte of each ASCII
// character. A quarter of the characters being ASCII is enough to tell, since subtitle files
// are full of digits, colons and line ends.
const char* utf16ByZeroBytes(const QByteArray& bytes) {
    qsizetype evenZeros = 0, oddZeros = 0;
    const qsizetype pairs = bytes.size() / 2;
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2) {
        evenZeros += bytes[i] == '\0';
        oddZeros += bytes[i + 1] == '\0';
    }
    if (pairs < 2) return nullptr;
    if (oddZeros * 4 >= pairs && evenZeros * 10 < oddZeros) return "UTF-16LE";
    if (evenZeros * 4 >= pairs && oddZeros * 10 < evenZeros) return "UTF-16BE";
    return nullptr;
}

QByteArray uchardetAnswer(const QByteArray& bytes) {
    uchardet_t detector = uchardet_new();
    if (!detector) return {};
    QByteArray name;
    if (uchardet_handle_data(detector, bytes.constData(), size_t(bytes.size())) == 0) {
        uchardet_data_end(detector);
        name = uchardet_get_charset(detector);
    }
    uchardet_delete(detector);
    return name;
}

bool isMultiByte(const QByteArray& uchardetName) {
    for (const QByteArrayView family : kMultiByteFamilies)
        if (uchardetName.startsWith(family)) return true;
    return false;
}

bool isAsciiLetter(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// Chinese text never puts a Han character inside a Latin word; an accented letter of a
// single-byte Western file read as GB18030 does ("Pokémon" becomes "Pok閙on").
bool hanInsideLatinWords(const QByteArray& bytes) {
    const QString text = QStringDecoder(kFallback).decode(bytes);
    for (qsizetype i = 1; i + 1 < text.size(); ++i)
        if (text[i].script() == QChar::Script_Han && isAsciiLetter(text[i - 1]) &&
            isAsciiLetter(text[i + 1]))
            return true;
    return false;
}

std::optional<QByteArray> detectedEncoding(const QByteArray& bytes) {
    const QByteArray name = uchardetAnswer(bytes);
    if (name.isEmpty() || !decodesCleanly(name.constData(), bytes)) return std::nullopt;
    // A few Chinese characters look like Latin-1 to the detector; their GB18030 reading wins
    // unless it makes Chinese of a Western word.
    if (!isMultiByte(name) && decodesCleanly(kFallback, bytes) && !hanInsideLatinWords(bytes))
        return std::nullopt;
    return name;
}

} // namespace

QByteArray SubtitleEncodingName(const QByteArray& bytes) {
    for (const ByteOrderMark& mark : kMarks)
        if (bytes.startsWith(mark.bytes)) return mark.encoding;
    if (const char* utf16 = utf16ByZeroBytes(bytes)) return utf16;
    if (decodesCleanly("UTF-8", bytes)) return "UTF-8";
    return detectedEncoding(bytes).value_or(kFallback);
}

QString DecodeSubtitleText(const QByteArray& bytes) {
    // The decoder drops one leading mark; a second one is a character of the text.
    QStringDecoder decoder(SubtitleEncodingName(bytes).constData(),
                           QStringConverter::Flag::Stateless);
    QString text = decoder.decode(bytes);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

} // namespace lumeport
