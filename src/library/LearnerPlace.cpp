/*
 * Reads and writes the learner's place file in the SETTING folder as a JSON object holding course,
 * lesson and settings node. Reading answers nothing for a place that is not a lesson.
 */
#include "LearnerPlace.h"

#include "CoursePaths.h"
#include "JsonStateFile.h"

namespace lumeport {

namespace {
const QString CourseKey = QStringLiteral("course");
const QString LessonKey = QStringLiteral("lesson");
const QString SettingsNodeKey = QStringLiteral("settingsNode");
} // namespace

QString PlaceFilePath(const QString& programDir) {
    return ProgramPath(programDir, {"SETTING", "place.json"});
}

std::optional<SavedPlace> ReadPlaceFile(const QString& path) {
    // Keys absent from the object read as an empty string and 0 through QJsonValue's defaults,
    // which leaves the lesson check to reject such a place.
    const QJsonObject object = ReadJsonStateFile(path);
    const SavedPlace saved{{object.value(CourseKey).toString(), object.value(LessonKey).toInt()},
                           object.value(SettingsNodeKey).toInt()};
    if (!saved.place.isLesson()) return std::nullopt;
    return saved;
}

FileResult WritePlaceFile(const QString& path, const SavedPlace& saved) {
    // The three keys written here are the ones ReadPlaceFile reads back, so a written place reads
    // back unchanged.
    return WriteJsonStateFile(path, {{CourseKey, saved.place.course},
                                     {LessonKey, saved.place.lesson},
                                     {SettingsNodeKey, saved.settingsNode}});
}

} // namespace lumeport
