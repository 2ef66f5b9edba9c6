#pragma once
// Every course of the ProgramDir: each catalogue SETTING/BookList/<course>.dat is a course, the
// program's own course first, then the others in name order. A course has as many lessons as
// its catalogue has titles.

#include "LessonChoice.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace lumeport {

struct Course {
    QString name; // the catalogue's file name without ".dat": the folder name under Book/, Sound/
    QStringList titles;
};

class CourseLibrary {
public:
    CourseLibrary() = default;
    explicit CourseLibrary(std::vector<Course> courses);
    // Reads every catalogue. One that cannot be read is no course; the others still are.
    static CourseLibrary Read(const QString& programDir);

    const std::vector<Course>& courses() const { return courses_; }
    bool empty() const { return courses_.empty(); }
    const Course* find(const QString& name) const;
    // The number of lessons of the course; 0 when it has no catalogue.
    int lessonCount(const QString& name) const;
    // The first lesson of the first course that has one; nothing in an empty library.
    LessonPlace firstLesson() const;

private:
    std::vector<Course> courses_;
};

// The course names the catalogues give, in the library's order.
QStringList CatalogueCourseNames(const QString& programDir);
// The library's order: the program's own course first, then by name regardless of letter case.
bool ComesBefore(const QString& a, const QString& b);

} // namespace lumeport
