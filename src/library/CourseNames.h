#pragma once
// Whether a name the learner gives a course can be a folder of its own on every disk a course
// is copied to: one path piece, no control characters, nothing Windows refuses.

#include <QString>
#include <optional>

namespace lumeport {

// Why the name cannot be a course's, in words for the learner; nothing when it can.
std::optional<QString> CourseNameProblem(const QString& name);

} // namespace lumeport
