#pragma once
// LRC (.lrc): lyrics lines, each after one or more time stamps "[mm:ss.xx]", with ID tags such
// as "[ti:Title]" and "[offset:+500]". A line has no end of its own: it lasts until the next.

#include "SubtitleCue.h"

#include <optional>

namespace lumeport {

// The lines of an LRC text as cues. A line with several stamps is a cue at each; a line ends
// where the next later stamp begins (a stamp without text only ends the line before it); the
// last ends at `mediaEndMs` when that is later, else 5 s after it starts. "[offset:N]" moves
// every stamp N ms sooner (a stamp moved before 0 is at 0); "[ti:...]" is the title; enhanced
// word stamps "<mm:ss.xx>" are cleaned from the text. A tag that looks like a time stamp but
// does not read as one is an error.
SubtitleTrack ReadLrc(const QString& text, const QString& file, std::optional<qint64> mediaEndMs);

} // namespace lumeport
