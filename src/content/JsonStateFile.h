#pragma once
// The program's own small state files beyond the two the course format fixes (the learner's
// place in any course, practice settings): one JSON object each, UTF-8, written atomically.

#include "DocumentText.h"

#include <QJsonObject>
#include <QString>

namespace lumeport {

// The object the file holds; an empty object when the file is missing, unreadable or not a
// JSON object, so a damaged file only costs its settings.
QJsonObject ReadJsonStateFile(const QString& path);
// Replaces the file atomically, making its folder when needed.
FileResult WriteJsonStateFile(const QString& path, const QJsonObject& object);

} // namespace lumeport
