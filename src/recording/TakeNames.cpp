/*
 * Builds a take's file name from its sentence and take numbers, and reads the take number back
 * only from a name that exactly this format would produce for the given sentence.
 */
#include "TakeNames.h"

namespace lumeport {

namespace {

// A whole number as TakeFileName writes it: 1 and up, no sign, no leading zero, no overflow.
std::optional<int> plainNumber(QStringView digits) {
    if (digits.isEmpty() || digits.front() == u'0') return std::nullopt;
    for (QChar c : digits)
        if (c < u'0' || c > u'9') return std::nullopt;
    bool ok = false;
    // Digits alone can still overflow int: toInt then reports failure and the name is refused.
    const int value = digits.toInt(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

} // namespace

QString TakeFileName(int sentence, int take) {
    return QStringLiteral("%1-%2.wav").arg(sentence).arg(take);
}

std::optional<int> TakeNumberOf(const QString& fileName, int sentence) {
    const QString prefix = QString::number(sentence) + u'-';
    const QString suffix = QStringLiteral(".wav");
    // A name no longer than prefix plus suffix leaves no digits between them, as with "3-.wav" for
    // sentence 3.
    if (sentence < 1 || !fileName.startsWith(prefix) || !fileName.endsWith(suffix) ||
        fileName.size() <= prefix.size() + suffix.size())
        return std::nullopt;
    return plainNumber(QStringView(fileName).sliced(prefix.size(), fileName.size() - prefix.size() -
                                                                       suffix.size()));
}

} // namespace lumeport
