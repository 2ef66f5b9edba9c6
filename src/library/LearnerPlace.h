#pragma once
// The lesson the learner last chose, in any course: SETTING/place.json beside the settings
// file, which keeps only lessons of the program's own course. The place file also notes the
// settings file's node it was written with: a settings file changed since (by hand, or by an
// older version of the program) tells the newer truth, and the place file is passed over.

#include "DocumentText.h"
#include "LessonChoice.h"

#include <optional>

namespace lumeport {

QString PlaceFilePath(const QString& programDir);

struct SavedPlace {
    LessonPlace place;
    int settingsNode = 0; // the settings file's node when the place was written
};

// The place the file holds; nothing when it is missing or names no lesson.
std::optional<SavedPlace> ReadPlaceFile(const QString& path);
FileResult WritePlaceFile(const QString& path, const SavedPlace& saved);

} // namespace lumeport
