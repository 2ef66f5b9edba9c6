#include "CourseNames.h"

#include <QRegularExpression>

namespace lumeport {

namespace {

// Names Windows keeps for devices, with or without an extension.
bool reservedByWindows(const QString& name) {
    static const QRegularExpression reserved(
        QStringLiteral("^(CON|PRN|AUX|NUL|COM[1-9]|LPT[1-9])(\\..*)?$"),
        QRegularExpression::CaseInsensitiveOption);
    return reserved.match(name).hasMatch();
}

bool hasControlCharacter(const QString& name) {
    return std::any_of(name.begin(), name.end(),
                       [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F; });
}

} // namespace

std::optional<QString> CourseNameProblem(const QString& name) {
    static const QString separatorsAndMarks = QStringLiteral("/\\<>:\"|?*^");
    if (name.trimmed().isEmpty()) return QStringLiteral("a course needs a name");
    if (name == "." || name == "..")
        return QStringLiteral("\"%1\" names a folder, not a course").arg(name);
    if (hasControlCharacter(name))
        return QStringLiteral("a course name cannot hold control characters");
    for (QChar c : separatorsAndMarks)
        if (name.contains(c)) return QStringLiteral("a course name cannot hold \"%1\"").arg(c);
    if (name.endsWith(u'.') || name.endsWith(u' '))
        return QStringLiteral("a course name cannot end with a dot or a space");
    if (name.startsWith(u' ')) return QStringLiteral("a course name cannot begin with a space");
    if (reservedByWindows(name))
        return QStringLiteral("\"%1\" is a name Windows keeps for a device").arg(name);
    if (name.size() > 100)
        return QStringLiteral("a course name can be at most 100 characters long");
    return std::nullopt;
}

} // namespace lumeport
