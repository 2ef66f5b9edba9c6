#pragma once
// lumeport-course compare ORIGINAL TAKE: a learner's take of a sentence against the original,
// both audio files of any format FFmpeg reads, scored as the sentence card scores a take.

#include "SpeechScores.h"

#include <QByteArray>
#include <QStringList>

namespace lumeport {

// {"intonation":…,"rhythm":…,"voiced_original":…,"voiced_take":…} and a newline; a score is
// null when a side holds too little voiced speech to judge it.
QByteArray CompareJsonLine(const SpeechScores& scores);

// Runs the verb on its arguments (those after "compare"); returns the exit code: 0 compared,
// 2 when a file cannot be read (the message names it), 1 when the arguments are wrong.
int RunCompare(const QStringList& arguments);

} // namespace lumeport
