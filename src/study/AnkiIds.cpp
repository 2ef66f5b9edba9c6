/*
 * Derives export ids from a SHA-1 of a thing's identity parts. StableId, StableGuid and StableName
 * all read the digest's first eight bytes as one big-endian number, then write it as a bounded
 * decimal, as base-91 digits or as hex. FieldChecksum hashes its own text and keeps four bytes.
 */
#include "AnkiIds.h"

#include <QCryptographicHash>

namespace lumeport {

namespace {

// 2001-09-09 in milliseconds, and a span of about 32 years after it.
constexpr quint64 kIdBase = 1'000'000'000'000;
// Ids therefore fall in [10^12, 2·10^12), far below 2^53.
constexpr quint64 kIdSpan = 1'000'000'000'000;

// The digits of the flashcard program's guids: printable ASCII without the space, the quotes
// and the backslash.
constexpr char kBase91[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"
                           "!#$%&()*+,-./:;<=>?@[]^_`{|}~";
static_assert(sizeof kBase91 - 1 == 91);

quint64 leadingBits(const QByteArray& digest, int bytes) {
    quint64 value = 0;
    for (int i = 0; i < bytes && i < digest.size(); ++i)
        value = (value << 8) | quint8(digest[i]);
    return value;
}

} // namespace

QByteArray IdentityDigest(const QStringList& parts) {
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (const QString& part : parts) {
        const QByteArray bytes = part.toUtf8();
        // The length prefix makes ("ab","c") hash as "2:ab1:c" and ("a","bc") as "1:a2:bc".
        hash.addData(QByteArray::number(bytes.size()) + ':');
        hash.addData(bytes);
    }
    return hash.result();
}

qint64 StableId(const QByteArray& digest) {
    return qint64(kIdBase + leadingBits(digest, 8) % kIdSpan);
}

QString StableGuid(const QByteArray& digest) {
    quint64 value = leadingBits(digest, 8);
    QString guid;
    // Lowest digit first. The do-while writes "a" for zero, and 64 bits need at most ten digits.
    do {
        guid += QLatin1Char(kBase91[value % 91]);
        value /= 91;
    } while (value > 0);
    return guid;
}

QString StableName(const QByteArray& digest) {
    return QString::fromLatin1(digest.left(8).toHex());
}

qint64 FieldChecksum(const QString& plainText) {
    const QByteArray digest =
        QCryptographicHash::hash(plainText.toUtf8(), QCryptographicHash::Sha1);
    return qint64(leadingBits(digest, 4));
}

} // namespace lumeport
