#pragma once
// The lesson-script text of imported sentences, as the course's own scripts are written, so
// that every view reads an imported lesson as it reads the built-in course.

#include "ImportedSentence.h"
#include "LessonScript.h"

#include <QString>
#include <vector>

namespace lumeport {

// "*" record "*" record ... "*", each record EnglishField#Chinese#Start#End###### (nine "#",
// the note empty) with the English cut into word tokens ("^tok^tok^...^", "^" when there is
// no English). "*", "#" and "^" in the text are written as "＊", "＃" and "＾", as the notes
// store them.
QString LessonScriptFromSentences(const std::vector<ImportedSentence>& sentences);

} // namespace lumeport
