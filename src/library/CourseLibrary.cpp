#include "CourseLibrary.h"

#include "CourseCatalogue.h"
#include "CoursePaths.h"
#include "DocumentText.h"
#include "LessonChoice.h"

#include <QDir>
#include <algorithm>
#include <optional>
#include <thread>

namespace lumeport {

namespace {
const QString CatalogueSuffix = QStringLiteral(".dat");
} // namespace

bool ComesBefore(const QString& a, const QString& b) {
    const bool aOwn = a == TheCourse, bOwn = b == TheCourse;
    if (aOwn != bOwn) return aOwn;
    const int folded = a.compare(b, Qt::CaseInsensitive);
    return folded != 0 ? folded < 0 : a < b;
}

QStringList CatalogueCourseNames(const QString& programDir) {
    const QDir folder(ProgramPath(programDir, {"SETTING", "BookList"}));
    QStringList names;
    for (const QString& file : folder.entryList(QDir::Files | QDir::Hidden)) {
        if (!file.endsWith(CatalogueSuffix, Qt::CaseInsensitive)) continue;
        QString name = file.chopped(CatalogueSuffix.size());
        // A course copied from a disk that ignores letter case is still the program's own.
        if (name.compare(TheCourse, Qt::CaseInsensitive) == 0) name = TheCourse;
        if (!name.isEmpty() && !names.contains(name)) names << name;
    }
    std::sort(names.begin(), names.end(), ComesBefore);
    return names;
}

CourseLibrary::CourseLibrary(std::vector<Course> courses)
    : courses_(std::move(courses)) {}

// A large library's catalogues are read on every core at once: they stand between the start
// of the program and its first sentence.
CourseLibrary CourseLibrary::Read(const QString& programDir) {
    const QStringList names = CatalogueCourseNames(programDir);
    std::vector<std::optional<Course>> read(static_cast<size_t>(names.size()));
    const auto readEvery = [&](size_t first, size_t step) {
        for (size_t i = first; i < read.size(); i += step) {
            const DocumentRead text = readDocument(CataloguePath(programDir, names[qsizetype(i)]));
            if (text.ok) read[i] = Course{names[qsizetype(i)], CatalogueTitles(text.text)};
        }
    };
    const size_t helpers = read.size() < 8 ? 0 : std::min(3u, std::thread::hardware_concurrency());
    std::vector<std::thread> threads;
    for (size_t t = 1; t < helpers; ++t)
        threads.emplace_back(readEvery, t, helpers);
    readEvery(0, std::max<size_t>(helpers, 1));
    for (std::thread& thread : threads)
        thread.join();
    std::vector<Course> courses;
    for (std::optional<Course>& course : read)
        if (course) courses.push_back(std::move(*course));
    return CourseLibrary(std::move(courses));
}

const Course* CourseLibrary::find(const QString& name) const {
    const auto it = std::find_if(courses_.begin(), courses_.end(),
                                 [&](const Course& c) { return c.name == name; });
    return it == courses_.end() ? nullptr : &*it;
}

int CourseLibrary::lessonCount(const QString& name) const {
    const Course* course = find(name);
    return course ? static_cast<int>(course->titles.size()) : 0;
}

LessonPlace CourseLibrary::firstLesson() const {
    for (const Course& course : courses_)
        if (!course.titles.isEmpty()) return {course.name, 1};
    return {};
}

} // namespace lumeport
