#pragma once
// Which lesson the learner has chosen. A lesson is known by its course and number (its place);
// the settings file keeps the lesson of the program's own course as a node of the course tree,
// where node 1 is the course and node n + 1 is lesson n.

#include <QString>

namespace lumeport {

inline constexpr int FirstLessonNode = 2;
inline const QString TheCourse = QStringLiteral("Wandervale");

// A lesson of a course; lesson 0 stands for the course itself, an empty course for nothing.
struct LessonPlace {
    QString course;
    int lesson = 0;

    bool isLesson() const { return !course.isEmpty() && lesson > 0; }
    bool operator==(const LessonPlace&) const = default;
};

struct LessonIdentity {
    int LessonNodeIndex = 0;
    QString CourseName; // empty until a valid node is chosen
    int LessonNo = 0;
    // The settings file's node: the lesson of the program's own course last chosen.
    int SavedNodeIndex = 0;
    // The lesson last chosen in any course, kept in a state file of its own.
    LessonPlace SavedPlace;
    QString LoadedCourseName;
    int LoadedLessonNo = 0;
    QString CatalogueName;

    LessonPlace place() const { return {CourseName, LessonNo}; }
    LessonPlace loadedPlace() const { return {LoadedCourseName, LoadedLessonNo}; }
};

// A settings-file node: 2 and on are the lessons of the program's own course.
inline bool IsLessonNode(int nodeIndex) {
    return nodeIndex >= FirstLessonNode;
}
// The settings-file node of a lesson of the program's own course; 0 for any other place.
int SettingsNodeOf(const LessonPlace& place);

// Sets CourseName and LessonNo from LessonNodeIndex read as a settings-file node; any other
// index changes nothing.
void SelectLessonFromNode(LessonIdentity& lesson);
// The learner's choice of a lesson: it becomes the current one and the one both state files
// keep (the settings file only follows lessons of the program's own course).
void ChooseLesson(LessonIdentity& lesson, const LessonPlace& place, int treeNode);

// The lesson the next-lesson button goes to in a course of `lessonCount` lessons: one on, but
// never past the last lesson and never back from a lesson beyond it. A course whose catalogue
// lists no lessons has no last lesson.
int NextLessonInCourse(int lessonNo, int lessonCount);
// The lesson the previous-lesson button goes to; lesson 1 stays the first.
int PreviousLessonInCourse(int lessonNo);

} // namespace lumeport
