/*
 * Folds each UTF-8 byte of the normalized English into one 64-bit running hash.
 */
#include "SentenceHash.h"

#include <QByteArray>
#include <cstdint>

namespace lumeport {

qint64 englishHash(const QString& english) {
    constexpr std::uint64_t kOffsetBasis = 0xcbf29ce484222325ULL;
    constexpr std::uint64_t kPrime = 0x100000001b3ULL;
    std::uint64_t hash = kOffsetBasis;
    // simplified() runs before encoding, so "a  b " and "a b" hash alike.
    for (const char byte : english.simplified().toUtf8()) {
        hash ^= static_cast<unsigned char>(byte);
        hash *= kPrime;
    }
    return static_cast<qint64>(hash);
}

} // namespace lumeport
