#pragma once
// The cues of one file put in order on the media's time line: sorted, every cue given an end
// after its start, and cues that share their times made one.

#include "SubtitleCue.h"

#include <optional>
#include <vector>

namespace lumeport {

// The media's length in whole milliseconds, when it is a length at all.
std::optional<qint64> MediaEndMs(std::optional<double> mediaSeconds);

// The end of a cue that nothing follows: the media's end when that is later, else 5 s on.
qint64 EndOfLastCue(qint64 startMs, std::optional<qint64> mediaEndMs);

// The cues sorted by start, keeping the file's order among equal starts. A cue whose end is
// not after its start ends where the next later cue starts (the last as EndOfLastCue says);
// times before 0 are 0. Cues with the same start and end, such as an English and a Chinese
// event of an ASS file, become one cue with the lines of each in order; a line the merge
// would repeat (the same text drawn twice, as shadow or outline events do) is kept once.
std::vector<SubtitleCue> OrderedCues(std::vector<SubtitleCue> cues,
                                     std::optional<qint64> mediaEndMs);

} // namespace lumeport
