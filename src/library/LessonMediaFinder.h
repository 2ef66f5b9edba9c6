#pragma once
// The file a lesson plays, found in the ProgramDir by its course's rule. A course without a
// rule of its own plays <n>.mp3, and when that is missing the first <n>.<extension> of the
// other media kinds a learner brings (films, recordings), names matched regardless of case.

#include "MediaRules.h"

#include <QString>

namespace lumeport {

struct FoundLessonMedia {
    // The file to play; empty when the player keeps its file (a lesson outside every track
    // of a shared-track course).
    QString path;
    // The same file relative to the ProgramDir, spelt as the rule names it ("Sound/C/7.wmv"):
    // the names differ only in letter case.
    QString named;
    // The notice the learner gets because the file is missing; None when it is there or the
    // course's rule checks nothing.
    MissingMediaNotice notice = MissingMediaNotice::None;
};

FoundLessonMedia FindLessonMedia(const QString& programDir, const QString& course, int lessonNo);

} // namespace lumeport
