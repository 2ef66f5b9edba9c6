#pragma once
// SubRip (.srt): numbered cues, each a "start --> end" line and its text, blank lines between.

#include "SubtitleCue.h"

namespace lumeport {

// The cues of a SubRip text. Files in the wild leave out the numbers or the blank lines, write
// "." for ",", add box coordinates after the end time or formatting tags in the text; all of
// that reads. A line that looks like a timing line but whose times do not read is an error.
SubtitleTrack ReadSubRip(const QString& text, const QString& file);

} // namespace lumeport
