#pragma once
// Saving what the learner changes in a sentence into the lesson script: its note, its times.

#include "DocumentText.h"
#include "SentenceTable.h"

namespace lumeport {

// Gives sentence i the annotation `note` in the script text and the table only; false when
// there is no sentence i. Only record i changes: every other character of `scriptText` stays
// as it was read, so a hand-edited script loses nothing.
bool Annotate(QString& scriptText, SentenceTable& table, int i, const QString& note);

// Annotate, then writes the whole script to `scriptPath` as a rich-text document. The text and
// the table take the new record whether or not the file could be written, so the note is not
// lost while the lesson stays loaded (the next write-back saves it with its own); a failed
// write leaves the file as it was and says why.
FileResult WriteAnnotation(QString& scriptText, SentenceTable& table, int i, const QString& note,
                           const QString& scriptPath);

// Gives sentence i new start and end times (fields 3 and 4 of its record, nothing else) in the
// script text and the table; false when there is no sentence i or its record holds no times.
bool Retime(QString& scriptText, SentenceTable& table, int i, double start, double end);

// Retime, then writes the whole script as WriteAnnotation does.
FileResult WriteTimes(QString& scriptText, SentenceTable& table, int i, double start, double end,
                      const QString& scriptPath);

} // namespace lumeport
