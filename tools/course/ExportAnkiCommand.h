#pragma once
// lumeport-course export-anki [PROGRAMDIR] OUT.apkg [--course NAME] [--all]
// A deck for the flashcard program: with --all every sentence of the course (of every course
// when none is named), otherwise what the study record holds, the failed sentences and the
// notebook's words.

#include "AnkiPackage.h"

#include <QByteArray>
#include <QStringList>
#include <vector>

namespace lumeport {

struct LessonSentences {
    bool ok = false;
    QString error; // names the script, when it cannot be read
    std::vector<AnkiSentence> sentences;
    QString missingMedia; // the media file the course's rule names, when it is not there
};

// Every sentence of a lesson, with the lesson's media found by its course's rule. Sentences
// whose times do not read go without a clip.
LessonSentences ReadLessonSentences(const QString& programDir, const QString& course, int lesson);

// Word/<first letter>/<headword>.wav below the ProgramDir; empty for a headword that could
// lead outside it. The file need not exist.
QString WordRecordingPath(const QString& programDir, const QString& headword);

// {"sentences":…,"words":…,"clips":…,"file":…} and a newline.
QByteArray AnkiExportJsonLine(const AnkiExportResult& result, const QString& file);

// Runs the verb on its arguments (those after "export-anki"); returns the exit code: 0
// written, 2 when something cannot be read or written, the export was stopped, or the
// arguments are wrong.
int RunExportAnki(const QStringList& arguments);

} // namespace lumeport
