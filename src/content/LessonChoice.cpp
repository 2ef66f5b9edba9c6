#include "LessonChoice.h"

#include <algorithm>

namespace lumeport {

int SettingsNodeOf(const LessonPlace& place) {
    return place.course == TheCourse && place.lesson > 0 ? place.lesson + 1 : 0;
}

void SelectLessonFromNode(LessonIdentity& lesson) {
    if (!IsLessonNode(lesson.LessonNodeIndex)) return;
    lesson.LessonNo = lesson.LessonNodeIndex - 1;
    lesson.CourseName = TheCourse;
}

void ChooseLesson(LessonIdentity& lesson, const LessonPlace& place, int treeNode) {
    lesson.LessonNodeIndex = treeNode;
    lesson.CourseName = place.course;
    lesson.LessonNo = place.lesson;
    lesson.SavedPlace = place;
    if (const int node = SettingsNodeOf(place)) lesson.SavedNodeIndex = node;
}

int NextLessonInCourse(int lessonNo, int lessonCount) {
    if (lessonCount < 1) return std::max(lessonNo + 1, 1);
    return lessonNo >= lessonCount ? std::max(lessonNo, 1) : std::max(lessonNo + 1, 1);
}

int PreviousLessonInCourse(int lessonNo) {
    return std::max(lessonNo - 1, 1);
}

} // namespace lumeport
